/*
 * Works out which screen of the level is on top and runs the level's own panels: the notice board,
 * the end message, the gender menu and the nuclear screens. TopScreen reads the shown state of
 * many windows, and Keyboard routes its presses by the answer. Notices pass through the overload
 * that takes a composing function, which is kept in boardText_ so that Relabel can write the text
 * again. The reveal and the automatic close run as routines whose handles are kept, so that a
 * later call can stop them.
 */
#include "game/ui/LevelUI.h"

#include "game/audio/LevelAudio.h"
#include "game/characters/OffersController.h"
#include "game/chronicle/NewsManager.h"
#include "game/chronicle/Notes.h"
#include "game/chronicle/PresidentOffice.h"
#include "game/core/Date.h"
#include "game/core/LevelController.h"
#include "game/persistence/Localization.h"
#include "game/platform/GameServices.h"
#include "game/ui/BuisnessesList.h"
#include "game/ui/CompassMenu.h"
#include "game/ui/DiaryUI.h"
#include "game/ui/FinishMenu.h"
#include "game/ui/NewDayMenu.h"
#include "game/ui/OfferUI.h"
#include "game/ui/PaintingRecievedMenu.h"
#include "game/ui/PauseMenu.h"
#include "game/ui/PoliticsMenu.h"
#include "game/ui/SettingsUI.h"
#include "game/ui/TextReveal.h"
#include "game/ui/Tutorial.h"
#include "game/ui/WorldInfo.h"
#include "game/ui/Zentraviapedia.h"

namespace game {

LevelUI* LevelUI::instance() { return engine::Runtime::Current().FindObjectOfType<LevelUI>(); }

// The encyclopedia lies over everything, the pause menu included, which opens it; the
// lessons of a level's start lie under the pause. The pause lies over everything; the end of a reign and the ruler's
// question over any notice; a painting just won over a notice; a notice over the morning report; all of them over the
// newspaper, which the player opens over the card, as the notepad.
Screen LevelUI::TopScreen() {
  // The first match wins, so the order of these tests is the stacking order, the Screen enum read
  // from its last value to its first. With a notice up over the morning report the answer is
  // Board, and Esc closes the notice before it touches the report.
  if (Zentraviapedia::Find()) return Screen::Encyclopedia;
  if (SettingsUI::Open()) return Screen::Settings;
  if (auto* pause = PauseMenu::instance(); pause && pause->isPaused) return Screen::Pause;
  if (auto* tutorial = engine::Runtime::Current().FindObjectOfType<Tutorial>(); tutorial && tutorial->tutorial.shown)
    return Screen::Tutorial;
  if (auto* finish = FinishMenu::instance(); finish && finish->loseMenu.shown) return Screen::Finish;
  // This may be null outside a level, so each test of its panels checks it first.
  auto* ui = instance();
  if (ui && ui->endMessage.shown) return Screen::EndMessage;
  if (ui && ui->genderMenu.shown) return Screen::Gender;
  if (PaintingRecievedMenu::Top()) return Screen::Painting;
  if (ui && ui->informationBoard.shown) return Screen::Board;
  if (auto* menu = NewDayMenu::instance(); menu && menu->newDayMenu.shown) return Screen::NewDay;
  if (auto* world = engine::Runtime::Current().FindObjectOfType<WorldInfo>(); world && world->worldInfo.shown)
    return Screen::WorldInfo;
  if (auto* compass = engine::Runtime::Current().FindObjectOfType<CompassMenu>(); compass && compass->compassMenu.shown)
    return Screen::Compass;
  if (auto* politics = engine::Runtime::Current().FindObjectOfType<PoliticsMenu>(); politics && politics->menu.shown)
    return Screen::Politics;
  if (auto* news = engine::Runtime::Current().FindObjectOfType<NewsManager>(); news && news->OpenPage())
    return Screen::Newspaper;
  if (auto* list = BuisnessesList::instance(); list && list->buisnessesListMenu.shown) return Screen::Business;
  if (auto* diary = DiaryUI::instance(); diary && diary->diary.shown) return Screen::Diary;
  if (auto* notes = engine::Runtime::Current().FindObjectOfType<Notes>(); notes && notes->notesUI.shown)
    return Screen::Notes;
  if (auto* office = PresidentOffice::Find(); office && office->office.shown) return Screen::Office;
  if (auto* card = OfferUI::instance(); card && card->offerMenu.shown) return Screen::Card;
  return Screen::Map;
}

void LevelUI::ShowZentraviapedia(const std::string& chapter) { Zentraviapedia::Open(chapter); }

void LevelUI::ShowGenderMenu() {
  genderMenu.Show();
  // The matching Release is in HideGenderMenu, so hiding the panel by itself would not let the
  // visitors in.
  offersHeld_.Hold();
}

void LevelUI::HideGenderMenu() {
  genderMenu.Hide();
  // A visitor who came while the ruler was deciding is let in now, after the usual wait.
  offersHeld_.Release();
}

void LevelUI::ShowInformationBoard(const std::string& key, bool doLocalize) {
  // Without localizing, the key is itself the text and stays the same in any language. Otherwise
  // "nuclearButton_set" is looked up as "information_nuclearButton_set". Both lambdas copy the
  // key, because boardText_ outlives this call.
  if (!doLocalize) return ShowInformationBoard([key] { return key; });
  ShowInformationBoard([key] { return Localization::GetLocalized("information_" + key); });
}

void LevelUI::ShowInformationBoard(std::function<std::string()> compose) {
  ShowDarkenBackground();
  PlaySound(SoundType::ShowOffer);
  informationBoard.Show();
  boardText_ = std::move(compose);
  // A reveal still running for the previous notice would go on writing to the same label.
  StopRoutine(reveal_);
  reveal_ = StartRoutine(RevealText(informationBoardText, boardText_()));
  auto* level = LevelController::Instance();
  if (level && level->doAutoReact) {
    // The old countdown is dropped so that the new notice gets a full one of its own.
    StopRoutine(autoClose_);
    autoClose_ = StartRoutine(AutoCloseBoard());
  }
}

void LevelUI::ShowInformationBoard(const std::string& key, double deltaTime, bool doLocalize) {
  StartRoutine(DelayedBoard(key, deltaTime, doLocalize));
}

// The key is taken by value because the caller's string may be gone by the time the wait ends.
engine::Routine LevelUI::DelayedBoard(std::string key, double deltaTime, bool doLocalize) {
  co_await engine::WaitForSeconds{deltaTime};
  ShowInformationBoard(key, doLocalize);
}

engine::Routine LevelUI::AutoCloseBoard() {
  co_await engine::WaitForSeconds{static_cast<double>(engine::Runtime::Current().random.Range(5, 12))};
  HideInformationBoeard();
}

void LevelUI::HideInformationBoeard() {
  // Closing by hand also cancels the countdown, which could otherwise hide a later notice.
  StopRoutine(autoClose_);
  PlaySound(SoundType::ClickDecline);
  HideDarkenBackground();
  informationBoard.Hide();
}

void LevelUI::ShowEndMessage(const std::string& content) {
  PlaySound(SoundType::ShowOffer);
  // The key is kept beside the translated text so that Relabel can look it up again.
  endMessageKey = content;
  endMessageText.text = Localization::GetLocalized(content);
  endMessage.Show();
  if (auto* date = Date::Instance()) GameServices::ReportDaysInGovernment(date->Day());
  // Game time stands still from here on, and HideEndMessage does not start it again itself.
  engine::Runtime::Current().time.timeScale = 0;
}

void LevelUI::HideEndMessage() {
  PlaySound(SoundType::ClickDecline);
  endMessage.Hide();
  if (auto* finish = FinishMenu::instance()) finish->Show(Date::Instance()->Day());
}

// A notice or an end message up when the language changes reads in the new one at
// once, and in full.
void LevelUI::Relabel() {
  if (informationBoard.shown && boardText_) {
    // The reveal was started with the text in the old language, so it is stopped before the label
    // is rewritten.
    StopRoutine(reveal_);
    informationBoardText.text = boardText_();
    informationBoardText.visibleCharacters = -1;
  }
  if (endMessage.shown) endMessageText.text = Localization::GetLocalized(endMessageKey);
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
