#include "game/ui/FinishMenu.h"

#include "game/audio/LevelAudio.h"
#include "game/core/EndingData.h"
#include "game/core/LevelController.h"
#include "game/persistence/Localization.h"
#include "game/platform/BuildSettings.h"
#include "game/ui/EndingsLevelUI.h"
#include "game/ui/LevelUI.h"
#include "game/ui/SceneLoader.h"

namespace game {

namespace {

// A named ending says its name; a neighbour's bomb ends it with the war; the only
// other way out, with the end message up, is the poisoned dinner.
std::string ReignEndLine() {
  if (auto* endings = EndingsLevelUI::instance(); endings && endings->reached)
    return Localization::GetLocalized("ui_reignEnded_ending") + " " +
           Localization::GetLocalized(EndingData::TitleKey(*endings->reached));
  auto* ui = LevelUI::instance();
  if (ui && ui->nuclearWarScreen.shown) return Localization::GetLocalized("ui_reignEnded_neighboursWar");
  if (ui && ui->endMessage.shown) return Localization::GetLocalized("ui_reignEnded_poisoned");
  return "";
}

}  // namespace

FinishMenu* FinishMenu::instance() { return engine::Runtime::Current().FindObjectOfType<FinishMenu>(); }

void FinishMenu::Show(int days) {
  daysInGovernment = days;
  if (auto* ui = LevelUI::instance()) ui->ShowDarkenBackground();
  loseMenu.Show();
  Compose();
  PlaySound(SoundType::ShowOffer);
}

void FinishMenu::Compose() {
  presidencyTime.text = Localization::GetLocalized("ui_presidencyTime") + " " + std::to_string(daysInGovernment) + " " +
                        Localization::GetLocalized("ui_days");
  reignEnd.text = ReignEndLine();
}

void FinishMenu::Relabel() {
  if (loseMenu.shown) Compose();
}

bool FinishMenu::CanRateTheGame() const { return BuildSettings::IsOutsideLink(BuildSettings::Get("storePage")); }

void FinishMenu::OpenMainMenu() {
  PlaySound(SoundType::ClickDecline);
  // Straight to the menu: the reign is over, there is nothing left to wait for.
  SceneLoader::LoadScene(SceneLoader::MENU);
}

void FinishMenu::PlayAgain() {
  PlaySound(SoundType::Click);
  SceneLoader::Load(SceneLoader::LEVEL);
}

void FinishMenu::RateTheGame() {
  PlaySound(SoundType::Click);
  LevelController::RateGooglePlay();
}

}  // namespace game
