/*
 * These parameterised tests load a whole level from a fixed random seed and check the map and
 * cities that come out of it. A test calls Open first, which seeds, loads and runs three seconds
 * and then fetches the map that the counting helpers read. The first test looks at the division of
 * land at that moment. The other two run four seconds more, because soldiers arrive on platforms,
 * and then check what stands, who has landed and whose land it is.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/buildings/Dumpster.h"
#include "game/buildings/Government.h"
#include "game/buildings/House.h"
#include "game/buildings/Lake.h"
#include "game/buildings/PowerGenerator.h"
#include "game/buildings/ReichGovernment.h"
#include "game/buildings/StateBuildingController.h"
#include "game/map/Lemming.h"
#include "game/map/Map.h"
#include "game/map/Platform.h"
#include "game/state/Dystopia.h"
#include "game/state/NeutralTerritory.h"
#include "game/state/Reich.h"
#include "game/state/Utopia.h"
#include "game/units/Solider.h"
#include "support/LevelFixture.h"

namespace {

// A whole level, as the program builds it, a few seconds after it opened.
struct StartingCities : testing_support::LevelFixture, ::testing::WithParamInterface<uint64_t> {
  void Open() {
    // The seed goes in before the level loads, so that random draws made while loading and in the
    // first seconds start from the test's parameter.
    runtime().random.Seed(GetParam());
    LoadLevel();
    Run(3.0);
    // Count and Trees dereference this pointer, which is null until here, so neither may be called
    // before Open.
    map = game::Map::Instance();
  }
  template <class T>
  int Count(game::AState* state) {
    return static_cast<int>(map->GetBuildings<T>(state).size());
  }
  // Lakes turn up in the Plant count as well, so they are taken off again: the 4 trees and 1 lake
  // expected of Reich mean that GetBuildings finds 5 plants.
  int Trees(game::AState* state) { return Count<game::Plant>(state) - Count<game::Lake>(state); }
  // A soldier counts as landed once his hex points back to him, so one without a hex, or whose hex
  // holds something else, is left out.
  int Landed(game::AState* state) {
    int n = 0;
    for (auto& s : state->soliders)
      if (s && s->hex && s->hex->buildable == s.get()) ++n;
    return n;
  }
  game::Map* map = nullptr;
};

TEST_P(StartingCities, TheMapIsDividedWestToEastWithALakeOnTop) {
  Open();
  ASSERT_TRUE(map->IsGenerated());
  const int columns = map->numColumns(), rows = map->numRows();
  EXPECT_EQ(columns, 18);
  EXPECT_EQ(rows, 12);  // the test screen is 16:9, not wider than 1.8
  // Both maps start an owner at zero on first use. The sum of columns over the number of hexes
  // later gives the mean column of each state's land.
  std::map<std::string, double> columnSum, count;
  int lakeLeft = -1, lakeRight = -1;
  for (int row = 0; row < rows; ++row) {
    // These start values lie outside the map, so a row without water ends with right still at -1
    // and the first water hex replaces both.
    int left = columns, right = -1;
    for (int column = 0; column < columns; ++column) {
      game::Hex* hex = map->TryToGetHex(column, row);
      ASSERT_NE(hex, nullptr);
      ASSERT_NE(hex->state, nullptr);
      const std::string owner(hex->state->TypeName());
      columnSum[owner] += column;
      count[owner] += 1;
      if (owner == "NeutralTerritory") {
        EXPECT_EQ(hex->reliefType, game::ReliefType::Water);
        left = std::min(left, column);
        right = std::max(right, column);
      }
    }
    EXPECT_EQ(map->TryToGetHex(0, row)->state->TypeName(), "Utopia") << "row " << row;
    EXPECT_EQ(map->TryToGetHex(columns - 1, row)->state->TypeName(), "Dystopia") << "row " << row;
    // Row numbers grow towards the top: with 12 rows, rows 0 to 8 must be free of water and rows 9
    // to 11 hold the lake.
    if (row < rows - 3) {
      EXPECT_EQ(right, -1) << "water below the lake in row " << row;
      continue;
    }
    // The lake is one rectangle over the three top rows: columns 3..6 to 9..12.
    if (lakeLeft < 0) lakeLeft = left, lakeRight = right;
    // The first lake row sets the two edges and the rows above it must repeat them, which is what
    // makes the lake a rectangle.
    EXPECT_EQ(left, lakeLeft);
    EXPECT_EQ(right, lakeRight);
  }
  EXPECT_GE(lakeLeft, 3);
  EXPECT_LE(lakeLeft, 6);
  EXPECT_GE(lakeRight, 9);
  EXPECT_LE(lakeRight, 12);
  // States need not have straight borders, so their order is judged by mean column: hexes in
  // columns 0, 1 and 2 average 1.
  const double utopia = columnSum["Utopia"] / count["Utopia"], reich = columnSum["Reich"] / count["Reich"],
               dystopia = columnSum["Dystopia"] / count["Dystopia"];
  EXPECT_LT(utopia, reich);
  EXPECT_LT(reich, dystopia);
  // Three seconds in, every city stands or is going up.
  for (game::AState* state :
       std::vector<game::AState*>{game::Reich::instance(), game::Utopia::instance(), game::Dystopia::instance()}) {
    EXPECT_EQ(Count<game::Government>(state), 1) << state->TypeName();
    EXPECT_GE(Count<game::House>(state), 1) << state->TypeName();
    // This passes if the state already has a soldier or if some platform is in the scene, since
    // soldiers may still be on their way down at three seconds.
    EXPECT_FALSE(state->soliders.empty() && runtime().FindObjectsOfType<game::Platform>().empty()) << state->TypeName();
  }
}

TEST_P(StartingCities, EachStateBuildsItsOwnCity) {
  Open();
  auto* reich = game::Reich::instance();
  auto* utopia = game::Utopia::instance();
  auto* dystopia = game::Dystopia::instance();
  Run(4.0);  // the soldiers' platforms come down

  EXPECT_EQ(Count<game::House>(reich), 3);
  EXPECT_EQ(Count<game::ReichGovernment>(reich), 1);
  EXPECT_EQ(Count<game::PowerGenerator>(reich), 1);
  EXPECT_EQ(Trees(reich), 4);
  EXPECT_EQ(Count<game::Dumpster>(reich), 1);
  EXPECT_EQ(Count<game::Lake>(reich), 1);
  EXPECT_EQ(Landed(reich), 1);
  EXPECT_EQ(reich->buildingController()->lemmings.size(), 4u);

  const int utopiaHouses = Count<game::House>(utopia);
  EXPECT_TRUE(utopiaHouses == 1 || utopiaHouses == 2) << utopiaHouses;
  EXPECT_EQ(Count<game::Government>(utopia), 1);
  // Two windmills, and a third when Utopia's first look at its grid finds it short.
  const int windmills = Count<game::PowerGenerator>(utopia);
  EXPECT_TRUE(windmills == 2 || windmills == 3) << windmills;
  // The lookup yields 1 for a listed number and 0 otherwise, so 9 or 12 trees would fail although
  // they lie within the range.
  EXPECT_EQ(std::set<int>({8, 10, 11, 13}).count(Trees(utopia)), 1u) << Trees(utopia);
  EXPECT_EQ(Count<game::Dumpster>(utopia), 1);
  EXPECT_EQ(Landed(utopia), 1);
  EXPECT_EQ(utopia->buildingController()->lemmings.size(), 4u);

  EXPECT_EQ(Count<game::Government>(dystopia), 1);
  EXPECT_EQ(Count<game::PowerGenerator>(dystopia), 1);
  EXPECT_EQ(Count<game::House>(dystopia), 3);
  EXPECT_TRUE(Trees(dystopia) == 2 || Trees(dystopia) == 3) << Trees(dystopia);
  EXPECT_EQ(Count<game::Dumpster>(dystopia), 1);
  EXPECT_EQ(Landed(dystopia), 2);
  EXPECT_EQ(dystopia->buildingController()->lemmings.size(), 4u);

  // Everything stands on its own state's land and the figures walk at home.
  for (game::AState* state : std::vector<game::AState*>{reich, utopia, dystopia}) {
    for (auto* building : map->GetBuildings<game::Buildable>(state)) EXPECT_EQ(building->state, state);
    for (auto* figure : state->buildingController()->lemmings) EXPECT_EQ(figure->state, state);
    // The state keeps its own list of houses, which must agree with what the map finds on the
    // hexes.
    EXPECT_EQ(state->houses.size(), static_cast<size_t>(Count<game::House>(state)));
    EXPECT_GT(state->society->maxPeopleAvailable, 0);
  }
}

TEST_P(StartingCities, SoldiersLandOnTheirOwnReservedHexes) {
  Open();
  Run(4.0);
  for (game::AState* state :
       std::vector<game::AState*>{game::Reich::instance(), game::Utopia::instance(), game::Dystopia::instance()}) {
    // A state without soldiers would pass this loop untouched; the number that must have landed is
    // checked in EachStateBuildsItsOwnCity.
    for (auto& ref : state->soliders) {
      game::Solider* solider = ref.get();
      ASSERT_NE(solider, nullptr);
      ASSERT_NE(solider->hex, nullptr);
      EXPECT_EQ(solider->hex->state, state) << state->TypeName();
      EXPECT_TRUE(solider->hex->isReserved);
      EXPECT_EQ(solider->state, state);
      // The flag is compared with the state's own answer, so the same line holds for states with
      // and without AI.
      EXPECT_EQ(solider->doUseAI, state->doApplyAI()) << state->TypeName();
    }
  }
}

// Three seeds for three tests give nine separate runs, each with a freshly built fixture.
INSTANTIATE_TEST_SUITE_P(Seeds, StartingCities, ::testing::Values(11u, 12u, 13u));

}  // namespace
