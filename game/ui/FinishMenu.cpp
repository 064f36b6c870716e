#include "game/ui/FinishMenu.h"

#include "game/audio/LevelAudio.h"
#include "game/core/LevelController.h"
#include "game/persistence/Localization.h"
#include "game/ui/LevelUI.h"
#include "game/ui/SceneLoader.h"

namespace game {

FinishMenu* FinishMenu::instance() { return engine::Runtime::Current().FindObjectOfType<FinishMenu>(); }

void FinishMenu::Show(int days) {
  daysInGovernment = days;
  if (auto* ui = LevelUI::instance()) ui->ShowDarkenBackground();
  loseMenu.Show();
  presidencyTime.text = Localization::GetLocalized("ui_presidencyTime") + " " + std::to_string(days) + " " +
                        Localization::GetLocalized("ui_days");
  PlaySound(SoundType::ShowOffer);
}

bool FinishMenu::CanOpenMainMenu() const { return engine::Runtime::Current().HasScene(SceneLoader::MENU); }

void FinishMenu::OpenMainMenu() {
  PlaySound(SoundType::ClickDecline);
  auto& runtime = engine::Runtime::Current();
  runtime.time.timeScale = 1;
  runtime.LoadScene(SceneLoader::MENU);
}

void FinishMenu::PlayAgain() {
  PlaySound(SoundType::Click);
  SceneLoader::LoadScene(SceneLoader::LEVEL);
}

void FinishMenu::RateTheGame() {
  PlaySound(SoundType::Click);
  LevelController::RateGooglePlay();
}

}  // namespace game
