#include "game/ui/LevelUI.h"

#include "game/audio/LevelAudio.h"
#include "game/core/Date.h"
#include "game/core/LevelController.h"
#include "game/persistence/Localization.h"
#include "game/platform/GameServices.h"
#include "game/ui/FinishMenu.h"
#include "game/ui/TextReveal.h"

namespace game {

LevelUI* LevelUI::instance() { return engine::Runtime::Current().FindObjectOfType<LevelUI>(); }

void LevelUI::ShowInformationBoard(const std::string& key, bool doLocalize) {
  ShowDarkenBackground();
  PlaySound(SoundType::ShowOffer);
  informationBoard.Show();
  const std::string text = doLocalize ? Localization::GetLocalized("information_" + key) : key;
  StopRoutine(reveal_);
  reveal_ = StartRoutine(RevealText(informationBoardText, text));
  auto* level = LevelController::Instance();
  if (level && level->doAutoReact) {
    StopRoutine(autoClose_);
    autoClose_ = StartRoutine(AutoCloseBoard());
  }
}

void LevelUI::ShowInformationBoard(const std::string& key, double deltaTime, bool doLocalize) {
  StartRoutine(DelayedBoard(key, deltaTime, doLocalize));
}

engine::Routine LevelUI::DelayedBoard(std::string key, double deltaTime, bool doLocalize) {
  co_await engine::WaitForSeconds{deltaTime};
  ShowInformationBoard(key, doLocalize);
}

engine::Routine LevelUI::AutoCloseBoard() {
  co_await engine::WaitForSeconds{static_cast<double>(engine::Runtime::Current().random.Range(5, 12))};
  HideInformationBoeard();
}

void LevelUI::HideInformationBoeard() {
  StopRoutine(autoClose_);
  PlaySound(SoundType::ClickDecline);
  HideDarkenBackground();
  informationBoard.Hide();
}

void LevelUI::ShowEndMessage(const std::string& content) {
  PlaySound(SoundType::ShowOffer);
  endMessageText.text = Localization::GetLocalized(content);
  endMessage.Show();
  if (auto* date = Date::Instance()) GameServices::ReportDaysInGovernment(date->Day());
  engine::Runtime::Current().time.timeScale = 0;
}

void LevelUI::HideEndMessage() {
  PlaySound(SoundType::ClickDecline);
  endMessage.Hide();
  if (auto* finish = FinishMenu::instance()) finish->Show(Date::Instance()->Day());
}

void LevelUI::NuclaerButtonUnlocked() {
  ShowInformationBoard("nuclearButton_set", true);
  nuclearButton.Show();
}

void LevelUI::ShowNuclearWarScreen() {
  nuclearWarScreen.Show();
  nuclearWarStartedAt = engine::Runtime::Current().time.time;
}

}  // namespace game
