#include "game/ui/Keyboard.h"

#include "game/chronicle/NewsManager.h"
#include "game/chronicle/Notes.h"
#include "game/chronicle/PresidentOffice.h"
#include "game/core/Date.h"
#include "game/map/MapNavigation.h"
#include "game/menu/MainScene.h"
#include "game/ui/BuisnessesList.h"
#include "game/ui/CompassMenu.h"
#include "game/ui/DiaryUI.h"
#include "game/ui/LevelUI.h"
#include "game/ui/NewDayMenu.h"
#include "game/ui/OfferUI.h"
#include "game/ui/PaintingRecievedMenu.h"
#include "game/ui/PauseMenu.h"
#include "game/ui/PoliticsMenu.h"
#include "game/ui/SettingsUI.h"
#include "game/ui/Tutorial.h"
#include "game/ui/WorldInfo.h"
#include "game/ui/Zentraviapedia.h"

namespace game {

void Keyboard::Press(Key key) {
  if (key == Key::Escape) return PressEscape();
  if (key == Key::Politics || key == Key::Compass) return PressPolitics(key);
  if (key >= Key::Office && key < Key::Count) return OpenWindow(key);
  switch (LevelUI::TopScreen()) {
    case Screen::Card:
      if (key == Key::Left || key == Key::Decline) OfferUI::instance()->ClickedCancel();
      if (key == Key::Right || key == Key::Accept) OfferUI::instance()->ClickedAllow();
      return;
    case Screen::Map:
      if (key != Key::Decline && key != Key::Accept) mapHolds_[static_cast<size_t>(key)] = true;
      return;
    default: return;  // a window that wants an answer is answered by its buttons
  }
}

// P opens the neighbours' politics, west first, and passes on to the next one; C
// opens the compass. Both wait while any other window wants an answer.
void Keyboard::PressPolitics(Key key) {
  const Screen top = LevelUI::TopScreen();
  const bool free = top == Screen::Map || top == Screen::Card;
  if (key == Key::Compass && free) return CompassMenu::Instance()->ClickShowCompass();
  if (key == Key::Politics && (free || top == Screen::Politics)) PoliticsMenu::Instance()->ShowNext();
}

// The edge buttons' windows open from the map or over a card, as their buttons do.
void Keyboard::OpenWindow(Key key) {
  const Screen top = LevelUI::TopScreen();
  if (top != Screen::Map && top != Screen::Card) return;
  switch (key) {
    case Key::Office:
      if (auto* office = PresidentOffice::Find()) office->EnterOffice();
      return;
    case Key::Diary:
      if (auto* diary = DiaryUI::instance()) diary->Show();
      return;
    case Key::Notes:
      if (auto* notes = Notes::Instance()) notes->ShowNotes();
      return;
    case Key::Business:
      // Only while its button is there: the register opens once there is business to list.
      if (auto* list = BuisnessesList::instance(); list && list->button.shown) list->ClickShowList();
      return;
    case Key::World:
      if (auto* world = WorldInfo::Instance()) world->ClickShowWorldInfo();
      return;
    default: return;
  }
}

void Keyboard::Release(Key key) { mapHolds_[static_cast<size_t>(key)] = false; }

void Keyboard::Feed(engine::Input& input) {
  // A screen that came up over the map takes the held keys with it: the map waits
  // for a fresh press once it is uncovered.
  if (LevelUI::TopScreen() != Screen::Map) mapHolds_.fill(false);
  const auto axis = [this](Key plus, Key minus) {
    return static_cast<float>(static_cast<int>(Held(plus)) - static_cast<int>(Held(minus)));
  };
  input.pan = {axis(Key::Right, Key::Left), axis(Key::Up, Key::Down)};
  input.zoom = axis(Key::ZoomIn, Key::ZoomOut);
}

void PressEscape() {
  auto* pause = PauseMenu::instance();
  switch (LevelUI::TopScreen()) {
    case Screen::Encyclopedia: return Zentraviapedia::Find()->ClickClose();
    case Screen::Tutorial: return Tutorial::Instance()->SkipTutorial();
    case Screen::Settings: {
      auto* settings = SettingsUI::Open();
      if (settings->clearDataConfirmation.shown) return settings->CancelClearData();
      return settings->Close();
    }
    case Screen::Pause: return pause->SwitchPause();
    case Screen::Finish:
    case Screen::EndMessage:
    case Screen::Gender: return;  // they want an answer, not Esc
    case Screen::Board: return LevelUI::instance()->HideInformationBoeard();
    case Screen::Painting: return PaintingRecievedMenu::Top()->Close();
    case Screen::NewDay: {
      auto* menu = NewDayMenu::instance();
      if (menu->additionalInfoMenu.shown) return menu->CloseAdditionalInfo();
      return Date::Instance()->ok();
    }
    case Screen::Map:
      if (auto* menu = MainScene::Find()) return menu->ClickEscape();
      // A selection on the map is let go of before Esc means a pause.
      if (auto* navigation = MapNavigation::Find(); navigation && navigation->HasSelection())
        return navigation->CancelSelection();
      break;
    case Screen::Newspaper: return NewsManager::Instance()->CloseNews();
    case Screen::Notes: return Notes::Instance()->HideNotes();
    case Screen::WorldInfo: return WorldInfo::Instance()->HideWorldInfo();
    case Screen::Diary: return DiaryUI::instance()->Hide();
    case Screen::Business: return BuisnessesList::instance()->ClickClose();
    case Screen::Politics: return PoliticsMenu::Instance()->Hide();
    case Screen::Compass: return CompassMenu::Instance()->HideCompass();
    case Screen::Office: return PresidentOffice::Find()->Back();
    case Screen::Card: break;
  }
  if (pause) pause->SwitchPause();
}

}  // namespace game
