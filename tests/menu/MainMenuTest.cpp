/*
 * Drives the main menu through its own methods and the Esc handler, without a window, and checks
 * which panel is on top, which links open and when the program quits. Each test gets a fresh
 * program that has already come through the loading screen, with the event card's link marked as
 * opened so that the card does not come up by itself. Results are read from the menu's panels, the
 * scene's objects and the test platform's record of browser, device and sound.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/menu/MainScene.h"
#include "game/menu/NewsReader.h"
#include "game/records/AchievementsMenu.h"
#include "game/records/HallOfFameMenu.h"
#include "game/ui/EndingsMenuUI.h"
#include "game/ui/Keyboard.h"
#include "game/ui/LevelUI.h"
#include "game/ui/SettingsUI.h"
#include "game/ui/Zentraviapedia.h"
#include "menu/MenuFixture.h"

namespace main_menu_test {

using game::MainScene;
using game::MenuPanel;
using menu_tests::MenuFixture;
using menu_tests::MenuProgram;

TEST(MenuLinks, OnlyAnHttpsAddressGetsAButtonAndTheStoreVisitIsKept) {
  struct Case {
    const char* chat;
    bool button;
  };
  // The chat address reaches the menu through the build settings written for each program, so
  // every case needs a program of its own.
  for (const Case c : {Case{"", false}, Case{"http://chat.test/room", false}, Case{"https://chat.test/room", true}}) {
    SCOPED_TRACE(c.chat);
    MenuProgram program("", {{MainScene::readEventKey, 1}}, c.chat);
    program.OpenMenu();
    auto* menu = MainScene::Find();
    EXPECT_EQ(MainScene::CanOpenTelegram(), c.button);
    // Called even where no button is offered: with an empty or plain http address the browser must
    // stay untouched.
    menu->OpenTelegram();
    EXPECT_EQ(program.t.platform.browser.opened.size(), c.button ? 1u : 0u);
    ASSERT_TRUE(MainScene::CanOpenSteam());
    menu->OpenSteam();
    EXPECT_EQ(program.t.platform.browser.opened.back(), "https://store.test/zentravia");
    EXPECT_EQ(program.runtime().prefs.GetInt(MainScene::visitedSteamKey), 1);
  }
}

// The card is left for its own tests: here the link was opened long ago.
struct Menu : MenuFixture {
  Menu() : MenuFixture("", {{MainScene::readEventKey, 1}}) {}
  void SetUp() override {
    OpenMenu();
    menu = MainScene::Find();
  }
  MainScene* menu = nullptr;
};

TEST_F(Menu, EscPutsAwayThePanelOnTopAndOnTheBareMenuDoesNothing) {
  // Longer than the event card's delay, so a bare menu here also shows that the opened link keeps
  // the card away.
  Advance(3);
  ASSERT_EQ(menu->TopPanel(), MenuPanel::None);
  game::PressEscape();
  Step();
  EXPECT_EQ(Scene(), game::SceneLoader::MENU);
  EXPECT_FALSE(t.platform.device.quitRequested);

  // The event card goes up over the credits, and each Esc takes away one panel: Event, then
  // Credits, then None.
  menu->ShowCredits();
  menu->festEvent.Show();
  EXPECT_EQ(menu->TopPanel(), MenuPanel::Event);
  game::PressEscape();
  EXPECT_EQ(menu->TopPanel(), MenuPanel::Credits);
  game::PressEscape();
  EXPECT_EQ(menu->TopPanel(), MenuPanel::None);

  game::NewsReader::Find()->ClickShowNews();
  EXPECT_EQ(menu->TopPanel(), MenuPanel::News);
  game::PressEscape();
  EXPECT_EQ(menu->TopPanel(), MenuPanel::None);

  // The records are read afresh at each visit and gone when put away.
  menu->ShowAchivements();
  ASSERT_NE(game::AchievementsMenu::Find(), nullptr);
  EXPECT_EQ(game::AchievementsMenu::Find()->rows.size(), 6u);
  // Opened without closing the achievements, so the first Esc must uncover them and the second
  // must clear the menu.
  menu->ShowLeaderboard();
  EXPECT_EQ(menu->TopPanel(), MenuPanel::HallOfFame);
  game::PressEscape();
  EXPECT_EQ(menu->TopPanel(), MenuPanel::Achievements);
  game::PressEscape();
  // A frame runs before the search for leftovers, which expects both record screens to be gone
  // from the scene and not just hidden.
  Step();
  EXPECT_EQ(menu->TopPanel(), MenuPanel::None);
  EXPECT_TRUE(runtime().FindObjectsOfType<game::AchievementsMenu>(true).empty());
  EXPECT_TRUE(runtime().FindObjectsOfType<game::HallOfFameMenu>(true).empty());

  menu->ShowEndings();
  // Gives the gallery time to come up before its five endings are counted.
  Advance(2);
  ASSERT_NE(game::EndingsMenuUI::instance(), nullptr);
  EXPECT_EQ(game::EndingsMenuUI::instance()->endingsParent.size(), 5u);
  game::PressEscape();
  EXPECT_EQ(menu->TopPanel(), MenuPanel::None);
  EXPECT_EQ(game::EndingsMenuUI::instance(), nullptr);
}

TEST_F(Menu, TheEncyclopediaAndTheSettingsOpenOverTheMenuAndEscClosesThem) {
  menu->ClickEncyclopedia();
  EXPECT_EQ(game::LevelUI::TopScreen(), game::Screen::Encyclopedia);
  game::PressEscape();
  Step();
  EXPECT_EQ(game::Zentraviapedia::Find(), nullptr);

  menu->ClickSettings();
  EXPECT_EQ(game::LevelUI::TopScreen(), game::Screen::Settings);
  game::PressEscape();
  EXPECT_EQ(game::SettingsUI::Open(), nullptr);
  EXPECT_EQ(menu->TopPanel(), MenuPanel::None);
  EXPECT_EQ(Scene(), game::SceneLoader::MENU);
}

TEST_F(Menu, TheDoorQuitsOnlyWhenItIsPressed) {
  // Closing a panel must not count as leaving: the quit request may come from Exit alone.
  menu->ShowCredits();
  menu->HideCredits();
  EXPECT_FALSE(t.platform.device.quitRequested);
  menu->Exit();
  EXPECT_TRUE(t.platform.device.quitRequested);
  EXPECT_EQ(t.platform.audio.sounds.back(), "Sounds/click_decline");
}

}  // namespace
