/*
 * Checks how the hex board is addressed, searched and generated. Board tests fill a small map with
 * one owner or draw it from letters, then compare neighbours, positions, owner searches,
 * borderlines and walls with answers that can be read off the drawing. Searches that pick at
 * random are repeated so that less likely answers show up too. The generator is tested in pieces,
 * its noise and thresholds first, and then as whole maps grown from fixed seeds. Drawn rows run
 * from the top down while row numbers count up from the bottom, so the last string is row 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/buildings/House.h"
#include "game/buildings/Plant.h"
#include "game/buildings/Wall.h"
#include "game/units/Solider.h"
#include "map/MapTestSupport.h"
#include "support/TestRuntime.h"

namespace {

using game::HexDirection;
using game::MapDirection;

struct HexGrid : map_tests::GridScene {
  // Six columns by five rows, so valid addresses run from (0, 0) to (5, 4); the edge cases below
  // depend on these limits.
  HexGrid() { Grid(6, 5, 'R'); }
};

// Odd rows sit half a hex to the right, so a diagonal step changes the column differently by row.
// From even row 2 NorthWest goes to column - 1, (2, 2) to (1, 3); from odd row 3 it keeps the
// column, (2, 3) to (2, 4). North means a higher row number.
TEST_F(HexGrid, NeighbourOffsetsDependOnTheRowParity) {
  struct Case {
    int column, row;
    HexDirection direction;
    int toColumn, toRow;
  };
  const std::vector<Case> cases{
      {2, 2, HexDirection::West, 1, 2},      {2, 2, HexDirection::East, 3, 2},
      {2, 2, HexDirection::NorthWest, 1, 3}, {2, 2, HexDirection::NorthEast, 2, 3},
      {2, 2, HexDirection::SouthWest, 1, 1}, {2, 2, HexDirection::SouthEast, 2, 1},
      {2, 3, HexDirection::West, 1, 3},      {2, 3, HexDirection::East, 3, 3},
      {2, 3, HexDirection::NorthWest, 2, 4}, {2, 3, HexDirection::NorthEast, 3, 4},
      {2, 3, HexDirection::SouthWest, 2, 2}, {2, 3, HexDirection::SouthEast, 3, 2},
  };
  for (const Case& c : cases) {
    game::Hex* n = map->GetNeighbor(At(c.column, c.row), c.direction);
    // Stops the test here on a null neighbour, because the next checks read through the pointer.
    ASSERT_NE(n, nullptr) << c.column << "," << c.row << " dir " << static_cast<int>(c.direction);
    EXPECT_EQ(n->column, c.toColumn) << c.column << "," << c.row << " dir " << static_cast<int>(c.direction);
    EXPECT_EQ(n->row, c.toRow) << c.column << "," << c.row << " dir " << static_cast<int>(c.direction);
  }
}

TEST_F(HexGrid, EdgeHexesHaveFewerNeighboursInTableOrder) {
  struct Case {
    int column, row;
    // The list goes clockwise and leaves out neighbours beyond the edge instead of holding nulls.
    // The vectors are compared element by element, so a changed order fails as well as a wrong
    // hex.
    std::vector<std::pair<int, int>> neighbours;  // NorthEast, East, SouthEast, SouthWest, West, NorthWest
  };
  const std::vector<Case> cases{
      {0, 0, {{0, 1}, {1, 0}}},                                  // corner: NorthEast and East only
      {0, 1, {{1, 2}, {1, 1}, {1, 0}, {0, 0}, {0, 2}}},          // all but West
      {2, 2, {{2, 3}, {3, 2}, {2, 1}, {1, 1}, {1, 2}, {1, 3}}},  // inside: six
      {5, 4, {{5, 3}, {4, 3}, {4, 4}}},                          // top right, even row
      {5, 3, {{5, 2}, {4, 3}, {5, 4}}},                          // right edge, odd row: SouthWest, West, NorthWest
  };
  for (const Case& c : cases) {
    std::vector<std::pair<int, int>> found;
    for (game::Hex* n : map->GetNeighbors(At(c.column, c.row))) found.emplace_back(n->column, n->row);
    EXPECT_EQ(found, c.neighbours) << "hex " << c.column << "," << c.row;
  }
  EXPECT_EQ(map->GetNeighbor(At(0, 0), HexDirection::West), nullptr);
  // Column 6 is one past the last and row -1 one below the first: lookups off the board answer
  // null, which callers have to expect.
  EXPECT_EQ(map->TryToGetHex(6, 0), nullptr);
  EXPECT_EQ(map->TryToGetHex(0, -1), nullptr);
}

// x is 0.6 * (column + offset) with an offset of 0.5 in odd rows, and y is row * 0.5196152. For
// (2, 3) that gives 0.6 * 2.5 = 1.5 and 3 * 0.5196152 = 1.5588457.
TEST(HexPosition, RowsAreOffsetHalfAHexAndSpacedByTheTileHeight) {
  struct Case {
    int column, row;
    float x, y;
  };
  const std::vector<Case> cases{
      {2, 3, 1.5f, 1.5588457f}, {2, 2, 1.2f, 1.0392305f}, {0, 0, 0, 0}, {0, 1, 0.3f, 0.5196152f}};
  for (const Case& c : cases) {
    const engine::Vec2 p = game::Hex::CalculateNewHexPosition(c.column, c.row);
    EXPECT_NEAR(p.x, c.x, 1e-5) << c.column << "," << c.row;
    EXPECT_NEAR(p.y, c.y, 1e-5) << c.column << "," << c.row;
  }
  EXPECT_FLOAT_EQ(game::Hex::GetOffset(3), 0.5f);
  EXPECT_FLOAT_EQ(game::Hex::GetOffset(4), 0.0f);
}

TEST_F(HexGrid, AHexIsNamedAndPlacedByItsAddress) {
  game::Hex* hex = At(2, 3);
  // The third coordinate is derived from the other two so that all three add up to zero: -(2 + 3)
  // = -5.
  EXPECT_EQ(hex->s, -5);
  EXPECT_EQ(hex->ToString(), "2, 3, -5");
  EXPECT_EQ(hex->gameObject().name, "Hex  2, 3, -5");
  EXPECT_NEAR(hex->Position().x, 1.5f, 1e-5);
  EXPECT_NEAR(hex->Position().y, 1.5588457f, 1e-5);
}

TEST_F(HexGrid, OwnersLookIsTakenFromTheirHexRecord) {
  At(1, 1)->SetData(water, game::ReliefType::Water);
  EXPECT_EQ(At(1, 1)->sprite->sprite, water->hexRef.sprite);
  EXPECT_EQ(At(2, 1)->sprite->sprite, reich->hexRef.sprite);
  // Guards the comparisons above and below: they would say little if the sprites were blank.
  EXPECT_FALSE(reich->hexRef.sprite.empty());
  EXPECT_NE(water->hexRef.sprite, reich->hexRef.sprite);
}

// Draws nothing itself; each test lays out its own grid, so the owners stand next to the answers
// expected from them.
struct SearchGrid : map_tests::GridScene {};

TEST_F(SearchGrid, NoFreePlaceOnceEveryHexIsReservedOrBuilt) {
  Grid({"UURRDD", "UURRDD"});
  for (game::Hex* hex : map->GetAllHexes(reich)) hex->isReserved = true;
  EXPECT_FALSE(map->IsFreePlaceLeftIn(reich));
  // With no free place left the answer is null even when false is passed and an empty hex is not
  // asked for.
  EXPECT_EQ(map->GetRandomHexInPlace(reich, false), nullptr);
  EXPECT_EQ(map->GetRandomHexInPlace(reich, true), nullptr);
  EXPECT_TRUE(map->IsFreePlaceLeftIn(utopia));
}

TEST_F(SearchGrid, RandomEmptyHexMayBeReservedButNeverBuiltOn) {
  Grid({"URRRD"});
  At(1, 0)->Build("Tree_1");
  At(2, 0)->isReserved = true;
  std::set<int> columns;
  // Column 3 stays free, so the search has a result to read the column from. Column 1 is ruled out
  // by its tree, while the reserved column 2 still turns up as long as the state has a free place
  // somewhere.
  for (int i = 0; i < 60; ++i) columns.insert(map->GetRandomHexInPlace(reich, true)->column);
  EXPECT_EQ(columns, (std::set<int>{2, 3}));
}

TEST_F(SearchGrid, FartestHexWestNeverReachesColumnZeroByTheScan) {
  // Reich holds columns 0 to 4 of row 1, the row handed to the search below.
  Grid({"DDDDDD", "DDDDDD", "RRRRRD", "DDDDDD"});
  std::set<int> found;
  for (int i = 0; i < 60; ++i) {
    game::Hex* hex = map->GetFartestHex(reich, MapDirection::West, 1, false);
    ASSERT_NE(hex, nullptr);
    found.insert(hex->column);
  }
  // Column 0 is only ever the random start itself; the scan stops at column 1.
  EXPECT_TRUE(found.count(1));
  for (int column : found) EXPECT_LE(column, 1);
}

// The search starts from a random Reich hex and then scans the given row, here 3. Going west from
// (2, 0), row 3 offers only column 5, which is not farther west, so the start is kept. Going east
// from (2, 0), column 5 is farther, so both starts end on (5, 3).
TEST_F(SearchGrid, FartestHexStaysWithTheStartWhenTheRowHoldsNothingFarther) {
  // Reich holds (2,0) and (5,3) only.
  Grid({"DDDDDR", "DDDDDD", "DDDDDD", "DDRDDD"});
  std::set<std::pair<int, int>> west, east;
  for (int i = 0; i < 60; ++i) {
    auto* w = map->GetFartestHex(reich, MapDirection::West, 3, false);
    auto* e = map->GetFartestHex(reich, MapDirection::East, 3, false);
    west.insert({w->column, w->row});
    east.insert({e->column, e->row});
  }
  EXPECT_EQ(west, (std::set<std::pair<int, int>>{{2, 0}, {5, 3}}));
  EXPECT_EQ(east, (std::set<std::pair<int, int>>{{5, 3}}));
}

TEST_F(SearchGrid, FartestEmptyHexFallsBackToAFreeNeighbour) {
  Grid({"RRRR", "RRRR", "RRRR"});
  // Row 1 ends up with no free hex: columns 0 to 2 are reserved and (3, 1) carries a tree instead.
  // Of the neighbours of (3, 1) only (3, 0) and (3, 2) are then neither reserved nor built on.
  for (int column = 0; column < 4; ++column) At(column, 1)->isReserved = true;
  At(3, 1)->isReserved = false;
  At(3, 1)->Build("Tree_1");
  // The scan ignores occupancy, so it ends on the taken (3,1) and then steps to a free neighbour.
  for (int i = 0; i < 20; ++i) {
    game::Hex* hex = map->GetFartestHex(reich, MapDirection::East, 1, true);
    ASSERT_NE(hex, nullptr);
    EXPECT_TRUE(hex->IsEmpty()) << hex->ToString();
  }
}

TEST_F(SearchGrid, SearchesWithoutAFreeHexAnswerNone) {
  Grid({"UURRDD"});
  for (game::Hex* hex : map->GetAllHexes(reich)) hex->isReserved = true;
  // Has to exist before the searches run, since it collects the messages they log.
  testing_support::LogCapture log;
  EXPECT_EQ(map->GetFartestHex(reich, MapDirection::West, 0, true), nullptr);
  EXPECT_EQ(map->GetCenterX(reich, 0, 1, true), nullptr);
  // The borderline search answers null as well, although it is called with false.
  EXPECT_EQ(map->GetFartestHexBorderline(reich, MapDirection::West, 0, false), nullptr);
  EXPECT_TRUE(log.Contains("GetFartestHex: no free hex left in Reich"));
  EXPECT_TRUE(log.Contains("GetCenterX: no centre for Reich"));
}

TEST_F(SearchGrid, CenterWithDeltaOneIsTheMiddleColumnOrTheOneWestOfIt) {
  Grid({"DDDDDDDDDDDD", "UURRRRRRRRDD", "DDDDDDDDDDDD"});
  // Reich spans columns 2..9 of row 1: the middle is 2 + trunc(3.5) = 5.
  std::set<int> withDelta;
  for (int i = 0; i < 80; ++i) withDelta.insert(map->GetCenterX(reich, 1, 1, false)->column);
  EXPECT_EQ(withDelta, (std::set<int>{4, 5}));
  // Delta 0 leaves no choice, so ten repeats are enough; with delta 1 the draw is between 5 and 5
  // - 1 = 4, and column 6 does not occur.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(map->GetCenterX(reich, 1, 0, false)->column, 5);
}

TEST_F(SearchGrid, RandomRowSearchReportsAnOccupiedHex) {
  Grid({"RRRRRR", "DDDDRD"});
  At(4, 0)->Build("Tree_1");
  testing_support::LogCapture log;
  // Row 0 has a single Reich hex and it carries the tree. The row search hands it back even though
  // true asks for an empty one, and the log line is the only sign, so a caller must check the hex
  // itself.
  game::Hex* hex = map->GetRandomHexInPlaceRow(reich, 0, true);
  ASSERT_EQ(hex, At(4, 0));
  EXPECT_TRUE(log.Contains("GetRandomHexInPlace: buildable!=null, here's Plant 4, 0, -4"));
  EXPECT_EQ(map->GetRandomHexInPlaceRow(utopia, 0, false), nullptr);
  // Column 4 has two Reich hexes, (4, 0) and (4, 1), and either may come back, so only the column
  // is compared.
  EXPECT_EQ(map->GetRandomHexInPlaceColumn(reich, 4, false)->column, 4);
}

TEST_F(SearchGrid, OwnersAreCountedByStateClass) {
  Grid({"UURRDD", "UURRDD"});
  EXPECT_EQ(map->GetAllHexes(reich).size(), 4u);
  // Column-major order: column 2 rows 0 and 1, then column 3.
  const auto hexes = map->GetAllHexes(reich);
  EXPECT_EQ(hexes[0], At(2, 0));
  EXPECT_EQ(hexes[1], At(2, 1));
  EXPECT_EQ(hexes[2], At(3, 0));
  At(2, 0)->Build("House_Reich");
  At(3, 1)->Build("Tree_2");
  // The two searches filter by building class: the house does not count as a plant, and the second
  // returns the hexes that hold the match instead of the buildings.
  EXPECT_EQ(map->GetBuildings<game::House>(reich).size(), 1u);
  EXPECT_EQ(map->GetHexesWith<game::Plant>(reich), std::vector<game::Hex*>{At(3, 1)});
}

TEST_F(SearchGrid, BorderlinesAndWalls) {
  Grid({"UURRRDD", "UUURRDD", "URRRRRD"});
  // Gives one hex per row, from row 0 upward: the Reich hex whose west neighbour is Utopia's. The
  // border is jagged, so the columns are 1, 3 and 2.
  const auto west = map->GetBorderline(reich, utopia, MapDirection::West, true);
  ASSERT_EQ(west.size(), 3u);
  for (game::Hex* hex : west) {
    EXPECT_EQ(hex->state, reich);
    EXPECT_EQ(map->GetNeighbor(hex, HexDirection::West)->state, utopia);
  }
  EXPECT_EQ(west[0], At(1, 0));
  EXPECT_EQ(west[1], At(3, 1));
  EXPECT_EQ(west[2], At(2, 2));

  // A wall already in one row: the next wall order only fills the other rows.
  At(3, 1)->Build("Wall_West");
  reich->BuildAWall(utopia, MapDirection::West);
  int walls = Count<game::Wall>();
  // One wall stood already and two were added; building again in row 1 would have made a fourth.
  EXPECT_EQ(walls, 3);
  for (game::Hex* hex : west) {
    ASSERT_NE(hex->wall, nullptr);
    // A west wall guards the hex to its west as well.
    EXPECT_EQ(map->GetNeighbor(hex, HexDirection::West)->wall, hex->wall);
    // The wall blocks only the step across it: west is closed while east from the same hex stays
    // open.
    EXPECT_FALSE(map->CanMoveWallCheck(hex, map->GetNeighbor(hex, HexDirection::West)));
    EXPECT_TRUE(map->CanMoveWallCheck(hex, map->GetNeighbor(hex, HexDirection::East)));
  }
  EXPECT_FALSE(map->DoesBorderlineContainSoliders(reich, utopia, MapDirection::West));
}

// A west wall is normally shared with the hex to its west. Column 0 has none, so building must
// cope with the missing neighbour and must not put the wall on the hex to the east instead.
TEST_F(SearchGrid, AWallInColumnZeroGuardsOnlyItsOwnHex) {
  Grid({"RRR"});
  At(0, 0)->Build("Wall_West");
  ASSERT_NE(At(0, 0)->wall, nullptr);
  EXPECT_EQ(At(1, 0)->wall, nullptr);
}

TEST(MapDirections, InverseAndHexDirections) {
  EXPECT_EQ(game::Map::GetInvertedDirection(MapDirection::North), MapDirection::South);
  EXPECT_EQ(game::Map::GetInvertedDirection(MapDirection::South), MapDirection::North);
  EXPECT_EQ(game::Map::GetInvertedDirection(MapDirection::West), MapDirection::East);
  EXPECT_EQ(game::Map::GetInvertedDirection(MapDirection::East), MapDirection::West);
  // A value cast from 9 still gets an answer, North, rather than an error.
  EXPECT_EQ(game::Map::GetInvertedDirection(static_cast<MapDirection>(9)), MapDirection::North);
  // A hex has no edge facing straight north or south, so each of these directions becomes two
  // diagonals, the eastern one first. The hex argument may be null for both.
  EXPECT_EQ(game::Map::MapDirectionToHexDirection(nullptr, MapDirection::North),
            (std::vector<HexDirection>{HexDirection::NorthEast, HexDirection::NorthWest}));
  EXPECT_EQ(game::Map::MapDirectionToHexDirection(nullptr, MapDirection::South),
            (std::vector<HexDirection>{HexDirection::SouthEast, HexDirection::SouthWest}));
}

TEST(Generator, GradientAndOwnerThresholds) {
  testing_support::TestRuntime t;
  t.Empty();
  // The gradient is column / columns + (noise - 0.5) / 4, so noise shifts a column's share by at
  // most 0.125 either way. Column 0 with noise 1 gives 0 + 0.125.
  EXPECT_FLOAT_EQ(game::Generator::GenerateGradient(0.5f, 9, 18), 0.5f);
  EXPECT_FLOAT_EQ(game::Generator::GenerateGradient(1.0f, 0, 18), 0.125f);
  EXPECT_FLOAT_EQ(game::Generator::GenerateGradient(0.0f, 17, 18), 17.0f / 18 - 0.125f);
  struct Case {
    float gradient;
    std::string owner;
  };
  // Each upper limit belongs to the next owner: 0.27 is already Reich and 0.65 already Dystopia.
  // From 1.1 up the answer falls back to Reich, and so does NaN, because each comparison with it
  // is false.
  const std::vector<Case> cases{{-0.1f, "Utopia"},   {0.2699f, "Utopia"},   {0.27f, "Reich"}, {0.6499f, "Reich"},
                                {0.65f, "Dystopia"}, {1.0999f, "Dystopia"}, {1.1f, "Reich"},  {std::nanf(""), "Reich"}};
  for (const Case& c : cases)
    EXPECT_EQ(game::Generator::GetStateFromGradient(c.gradient)->TypeName(), c.owner) << c.gradient;
}

TEST(Generator, NoiseStaysInsideZeroToOne) {
  float low = 1, high = 0;
  double sum = 0;
  int n = 0;
  for (int i = 0; i < 200; ++i)
    for (int j = 0; j < 200; ++j) {
      const float v =
          game::Generator::GeneratePerlinNoise(static_cast<float>(i), static_cast<float>(j), 18, 12, 1234.0f, 987.0f);
      low = std::min(low, v);
      high = std::max(high, v);
      sum += v;
      ++n;
    }
  EXPECT_GE(low, 0.0f);
  EXPECT_LE(high, 1.0f);
  // Flat noise of 0.5 would pass the range and mean checks, so the spread is tested too. A NaN
  // would slip past min and max but spoil the sum, and the mean check would fail.
  EXPECT_LT(low, 0.3f);
  EXPECT_GT(high, 0.7f);
  EXPECT_NEAR(sum / n, 0.5, 0.1);
}

}  // namespace

namespace {

struct Generation : map_tests::GridScene {
  // One string per row with the first letter of each owner's type name. Row 0 comes first, the
  // reverse of the order Grid takes.
  std::vector<std::string> Owners() {
    std::vector<std::string> owners;
    for (int row = 0; row < map->numRows(); ++row) {
      std::string line;
      for (int column = 0; column < map->numColumns(); ++column) line += At(column, row)->state->TypeName().front();
      owners.push_back(line);
    }
    return owners;
  }
};

TEST_F(Generation, TheSameSeedGivesTheSameMap) {
  t.runtime.random.Seed(99);
  map->GenerateMap();
  const auto first = Owners();
  // Seeding again restarts the random sequence; without it the second map would continue from
  // where the first one stopped.
  t.runtime.random.Seed(99);
  map->GenerateMap();
  EXPECT_EQ(Owners(), first);
  t.runtime.random.Seed(100);
  map->GenerateMap();
  EXPECT_NE(Owners(), first);
  EXPECT_EQ(map->numColumns(), 18);
  EXPECT_EQ(map->numRows(), 12);  // no camera counts as a tall screen
  // Noise moves the gradient by at most 0.125, which fixes the outer columns for any seed. Column
  // 0 stays at or below 0.125, under Utopia's limit of 0.27; column 17 stays at or above 17 / 18 -
  // 0.125 = 0.819, past Dystopia's start at 0.65.
  for (const auto& line : first) {
    EXPECT_EQ(line.front(), 'U');
    EXPECT_EQ(line.back(), 'D');
  }
}

}  // namespace
