/*
 * Checks the list of businesses and parties in a loaded level, together with the tab bar that
 * switches it. The tests change the economy or politics of the Reich directly, then trigger the
 * daily tax count or a click and read the button, the three text columns and the background. Each
 * column is a header, an empty line and one line per entry, so whole texts can be compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/persistence/Localization.h"
#include "game/state/Reich.h"
#include "game/ui/BuisnessesList.h"
#include "game/ui/LevelUI.h"
#include "game/ui/NavigationBar.h"
#include "support/LevelFixture.h"

namespace {

using game::BuisnessesList;
using game::Localization;

// Counts the newlines plus one, so an empty text still has one line.
int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1; }

// The level must be loaded before the instances are fetched, and both pointers are valid only
// while that level lives.
struct BusinessLevel : testing_support::LevelFixture {
  BusinessLevel() : LevelFixture({{"Language", 10}, {"GenderSession", 1}}) {
    LoadLevel();
    Run(1);
    reich = game::Reich::instance();
    list = BuisnessesList::instance();
  }
  void AddBuisness(const std::string& key) {
    reich->economy->AddBuisness(game::Buisness(key, 20, 0.15f, nullptr, game::BuisnessArea::Food));
  }
  game::Reich* reich;
  BuisnessesList* list;
};

TEST_F(BusinessLevel, TheButtonAppearsAtTheDailyCountOnceThereIsABusiness) {
  ASSERT_EQ(reich->economy->BuisnessCount(), 0);
  // The button is refreshed by this count, so each change to the list below is followed by another
  // call before the button is checked.
  reich->economy->CalculateBuisnessTaxesRevenue();
  EXPECT_FALSE(list->button.shown);
  AddBuisness("fishing");
  reich->economy->CalculateBuisnessTaxesRevenue();
  EXPECT_TRUE(list->button.shown);
  reich->economy->buisnesses->clear();
  reich->economy->CalculateBuisnessTaxesRevenue();
  EXPECT_FALSE(list->button.shown);
}

TEST_F(BusinessLevel, TabsRebuildTheirColumnsFromTheHeaders) {
  AddBuisness("fishing");
  AddBuisness("woodwork");
  list->ClickShowList();
  EXPECT_EQ(game::LevelUI::TopScreen(), game::Screen::Business);
  EXPECT_TRUE(game::LevelUI::instance()->darkBackground.shown);
  // The repeated and alternating tabs show that the columns are built anew each time; if rows were
  // appended, the exact texts below would not match.
  for (const char* tab : {"parties", "buisness", "buisness", "parties", "buisness"}) list->SwitchTab(tab);
  EXPECT_EQ(list->firstRow.text, Localization::GetLocalized("ui_buinesses_name") + "\n\n" +
                                     Localization::GetLocalized("buisness_fishing") + "\n" +
                                     Localization::GetLocalized("buisness_woodwork"));
  // Header, empty line and two businesses make four lines.
  EXPECT_EQ(Lines(list->thirdRow.text), 4);
  // The text after the last newline is the last row, which belongs to the business added last.
  EXPECT_EQ(list->thirdRow.text.substr(list->thirdRow.text.rfind('\n') + 1),
            std::to_string(reich->economy->buisnesses->back().capital));
  // A state without parties shows their headers only.
  list->SwitchTab("parties");
  EXPECT_EQ(list->firstRow.text, Localization::GetLocalized("ui_party_name") + "\n");
  EXPECT_EQ(list->secondRow.text, Localization::GetLocalized("ui_party_founder") + "\n");
  EXPECT_EQ(list->thirdRow.text, Localization::GetLocalized("ui_party_slogan") + "\n");
  // An unknown tab changes nothing.
  list->SwitchTab("prisons");
  EXPECT_EQ(list->currentTab, "parties");
  EXPECT_EQ(list->firstRow.text, Localization::GetLocalized("ui_party_name") + "\n");
  list->ClickClose();
  EXPECT_FALSE(list->buisnessesListMenu.shown);
  EXPECT_FALSE(game::LevelUI::instance()->darkBackground.shown);
}

TEST_F(BusinessLevel, PartiesListTheirNameFounderAndSlogan) {
  reich->politics->parties.emplace_back(nullptr, "AverageMan", -30.0f, -18.0f);
  list->ClickShowList();
  // Goes through the tab button instead of SwitchTab, so the link from the bar to the list is
  // tested as well.
  list->navigationBar.buttons.at(1).ClickTabButton();
  EXPECT_EQ(list->currentTab, "parties");
  const auto& party = reich->politics->parties.front();
  EXPECT_EQ(list->firstRow.text, Localization::GetLocalized("ui_party_name") + "\n\n" + party.GetSelfName());
  EXPECT_EQ(list->thirdRow.text, Localization::GetLocalized("ui_party_slogan") + "\n\n" + party.GetSlogan());
}

TEST_F(BusinessLevel, ATabBarNamesItsTabsAndPassesOnTheirKeys) {
  ASSERT_EQ(list->navigationBar.buttons.size(), 2u);
  EXPECT_EQ(list->navigationBar.buttons[0].key, "buisness");
  EXPECT_EQ(list->navigationBar.buttons[0].title.text, Localization::GetLocalized("ui_stateInfo_tab_buisness"));
  EXPECT_EQ(list->navigationBar.buttons[1].title.text, Localization::GetLocalized("ui_stateInfo_tab_parties"));

  game::NavigationBar bar;
  std::string clicked;
  bar.SetPrefix("ui_worldInfo_tab_", false);
  bar.SetNavigationFunction([&](const std::string& key) { clicked = key; });
  for (const char* key : {"Note 1", "Note 2", "Note 3"}) bar.AddButton(key);
  // Removing the middle button moves "Note 3" to index 1, and its click must still pass on its own
  // key.
  bar.RemoveButton("Note 2");
  ASSERT_EQ(bar.buttons.size(), 2u);
  EXPECT_EQ(bar.buttons[1].title.text, "Note 3") << "not localized: the key itself";
  bar.buttons[1].ClickTabButton();
  EXPECT_EQ(clicked, "Note 3");
}

}  // namespace
