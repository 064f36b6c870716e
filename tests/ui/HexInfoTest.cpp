/*
 * Builds a small map and checks the panel that describes a tapped hex: its text, its buttons, its
 * timer and what the buttons do. A test arranges a hex, hands it to ShowHexInfo with a display
 * time in seconds, and reads the panel's labels and visibility. The expected texts are literal
 * English, so a change in wording or in a unit's figures shows up here. The scene is rebuilt for
 * each test, but the button cases share one scene and build on each other.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/buildings/House.h"
#include "game/core/LevelController.h"
#include "game/state/Society.h"
#include "game/ui/HexInfo.h"
#include "game/ui/PoliticsMenu.h"
#include "game/units/Solider.h"
#include "map/MapTestSupport.h"

namespace {

// At takes the column first, then the row. Column 0 is sea, columns 1 to 3 belong to the Reich and
// columns 4 and 5 to Dystopia, the same in both rows.
struct Panel : map_tests::GridScene {
  Panel() {
    info = Make<game::HexInfo>("Hex info");
    Grid({
        "~RRRDD",
        "~RRRDD",
    });
    Settle();
  }
  const std::string& Text() const { return info->hexInfoText.text; }
  game::HexInfo* info = nullptr;
};

// ---- what it says ----------------------------------------------------------------

struct TextCase {
  // Becomes part of the test's name, so it has to be unique and made of letters, digits and
  // underscores.
  const char* name;
  // Runs inside the test, once the scene exists, and returns the hex to be shown. The table itself
  // is filled before any scene is there.
  std::function<game::Hex*(Panel&)> arrange;
  std::string expected;
};
// A case prints as its name, in test names and in ctest's list alike.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

struct Texts : Panel, ::testing::WithParamInterface<TextCase> {};

TEST_P(Texts, TheRegionTheOccupantAndTheWall) {
  game::Hex* hex = GetParam().arrange(*this);
  info->ShowHexInfo(hex, 5.32);
  EXPECT_TRUE(info->hexInfo.shown);
  EXPECT_EQ(Text(), GetParam().expected);
}

const TextCase kTexts[] = {
    {"AnEmptyFreeHex", [](Panel& p) { return p.At(1, 0); },
     "Region: The Reich\nOn this hex: Nothing yet. Prime real estate."},
    {"AnEmptyReservedHex",
     [](Panel& p) {
       p.At(1, 0)->ReservateHex("House_Reich");
       return p.At(1, 0);
     },
     "Region: The Reich\nBuilders are at work here. Nobody knows on what."},
    {"TheSea", [](Panel& p) { return p.At(0, 1); }, "Region: Neutral waters\nOn this hex: Nothing yet. Prime real estate."},
    {"AHouseWithAWall",
     [](Panel& p) {
       // House and wall share one hex. The panel lists both, each with its own upkeep: 0 for the
       // empty house and 1 for the wall.
       p.At(3, 1)->Build("House_Reich");
       p.At(3, 1)->Build("Wall_East");
       return p.At(3, 1);
     },
     "Region: The Reich\nOn this hex: A house\nPlaces: 45\nTenants: 0\nUpkeep per day: 0\n"
     "A border wall. It keeps out whoever it is told to keep out.\nUpkeep per day: 1"},
    {"ASoldierBeforeTheWar",
     [](Panel& p) {
       // Day 4 is the last day before marching orders, so the text ends with the notice and leaves
       // out the moves.
       p.date->SetDay(4);
       p.At(2, 0)->Build("Solider_Reich");
       p.Run(0.1);
       return p.At(2, 0);
     },
     "Region: The Reich\nOn this hex: A soldier\n\nHealth: 10\nDamage: 3\n\nUpkeep per day: 2\n\n"
     "Marching orders are issued from day 5. Until then the soldier guards the view."},
    {"ASoldierAtWar",
     [](Panel& p) {
       // Day 5 is the first day of the war: the notice gives way to the line with the moves left.
       p.date->SetDay(5);
       p.At(2, 0)->Build("Solider_Reich");
       p.Run(0.1);
       return p.At(2, 0);
     },
     "Region: The Reich\nOn this hex: A soldier\n\nMoves left today: 1\nHealth: 10\nDamage: 3\n\nUpkeep per day: 2\n"},
};

INSTANTIATE_TEST_SUITE_P(HexInfo, Texts, ::testing::ValuesIn(kTexts), ::testing::PrintToStringParamName());

TEST_F(Panel, AnOccupantsKeyComesFromItsClassName) {
  At(5, 0)->Build("Government_Dystopia");
  info->ShowHexInfo(At(5, 0), 5.32);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test. The rest of the government's text is left open.
  EXPECT_EQ(Text().rfind("Region: Dystopia\nOn this hex: The government\n", 0), 0u) << Text();
  EXPECT_EQ(Text().find("Translation error"), std::string::npos);
}

// ---- its buttons ----------------------------------------------------------------

TEST_F(Panel, TheButtonsFollowTheOwnerAndTheOccupant) {
  // The cases run in order on one map, and what one builds stays for the next. Moving or dropping
  // a case can change the result of those after it.
  struct Case {
    const char* name;
    std::function<game::Hex*()> arrange;
    bool demolish, politics;
  };
  auto house = [&](int column, int row) { return dynamic_cast<game::House*>(At(column, row)->buildable); };
  const std::vector<Case> cases{
      {"an empty hex", [&] { return At(1, 0); }, false, false},
      {"a house of the whole people",
       [&] {
         // With a single house, all 20 people live in it. A house that holds the whole population
         // may not be pulled down.
         At(1, 1)->Build("House_Reich");
         reich->society->SetPopulation(20);
         EXPECT_EQ(house(1, 1)->tenants, 20);
         return At(1, 1);
       },
       false, false},
      {"a house of some of them",
       [&] {
         // A second house takes part of the people. Setting 12 and 8 by hand keeps the sum at 20,
         // and the first house, now with 12 of 20, may go.
         At(2, 1)->Build("House_Reich");
         house(1, 1)->tenants = 12;
         house(2, 1)->tenants = 8;
         return At(1, 1);
       },
       true, false},
      {"a tree", [&] { At(3, 1)->Build("Tree_1"); return At(3, 1); }, true, false},
      {"the player's soldier", [&] { At(1, 0)->Build("Solider_Reich"); return At(1, 0); }, true, false},
      {"the player's government", [&] { At(2, 0)->Build("Government_Reich"); return At(2, 0); }, false, false},
      {"a power station", [&] { At(3, 0)->Build("Windmill"); return At(3, 0); }, false, false},
      {"a foreign government", [&] { At(5, 0)->Build("Government_Dystopia"); return At(5, 0); }, false, true},
      {"a foreign house", [&] { At(4, 0)->Build("House_Dystopia"); return At(4, 0); }, false, false},
  };
  for (const Case& c : cases) {
    // The arrangement runs as the argument is evaluated, so the building stands before the panel
    // looks at the hex.
    info->ShowHexInfo(c.arrange(), 5.32);
    EXPECT_EQ(info->demolishButton.shown, c.demolish) << c.name;
    EXPECT_EQ(info->CanBeDemolished(), c.demolish) << c.name;
    EXPECT_EQ(info->politicsButton.shown, c.politics) << c.name;
  }
  EXPECT_FALSE(info->CanBuild());
}

// Eight seconds pass in all, more than 5.32, but just 5.0 since the second tap, so the panel is
// still up. Another 0.4 makes 5.4 and closes it.
TEST_F(Panel, ATapOnANewHexRestartsTheTimer) {
  info->ShowHexInfo(At(1, 0), 5.32);
  Run(3.0);
  info->ShowHexInfo(At(2, 0), 5.32);
  Run(5.0);
  EXPECT_TRUE(info->hexInfo.shown);
  EXPECT_EQ(info->selectedHex, At(2, 0));
  Run(0.4);
  EXPECT_FALSE(info->hexInfo.shown);
}

TEST_F(Panel, DemolishClearsAtOnceExplodesLaterAndCloses) {
  Make<game::LevelController>("Level controller");
  At(1, 1)->Build("House_Reich");
  At(2, 1)->Build("House_Reich");
  // The tenants are split 5 and 15, because a house with all 20 would show no demolish button.
  reich->society->SetPopulation(20);
  dynamic_cast<game::House*>(At(1, 1)->buildable)->tenants = 5;
  dynamic_cast<game::House*>(At(2, 1)->buildable)->tenants = 15;
  const size_t houses = reich->houses.size();
  info->ShowHexInfo(At(1, 1), 5.32);
  ASSERT_TRUE(info->demolishButton.shown);
  // Counts the explosions still alive under the hex, leaving out those already destroyed.
  auto explosions = [&] {
    int n = 0;
    for (auto* child : At(1, 1)->gameObject().children())
      if (child->name == "Explosion" && !child->IsDestroyed()) ++n;
    return n;
  };
  // Three moments are told apart: the hex and the state's list change within the call, the panel
  // is closed by 0.25 seconds, and the explosion appears between 0.25 and 0.45.
  info->Demolish();
  EXPECT_EQ(At(1, 1)->buildable, nullptr);
  EXPECT_EQ(reich->houses.size(), houses - 1);
  Run(0.25);
  EXPECT_FALSE(info->hexInfo.shown);
  EXPECT_EQ(explosions(), 0);
  Run(0.2);
  EXPECT_EQ(explosions(), 1);
}

TEST_F(Panel, PoliticsOpensTheMenuOfTheGovernmentsState) {
  At(5, 0)->Build("Government_Dystopia");
  info->ShowHexInfo(At(5, 0), 5.32);
  ASSERT_TRUE(info->politicsButton.shown);
  // The menu has to take its state from the selected hex, as the call itself passes none.
  info->ShowPoliticsManagement();
  auto* politics = game::PoliticsMenu::Instance();
  EXPECT_TRUE(politics->menu.shown);
  EXPECT_EQ(politics->state.get(), dystopia);
}

}  // namespace
