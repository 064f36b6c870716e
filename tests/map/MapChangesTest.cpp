#include <gtest/gtest.h>

#include <functional>

#include "game/buildings/Wall.h"
#include "map/MapTestSupport.h"

namespace {

// A picture of the map is kept while Map::changes stands still: every change of
// what stands on a hex must move it, at the moment the change shows.
struct MapChanges : map_tests::GridScene {
  MapChanges() {
    Grid({"RRRR", "RRRR", "DDDD"});
    Settle();
  }
  // Whether `act` (and the frames after it) marked the map as changed.
  bool Changes(const std::function<void()>& act, double framesAfter = 0) {
    const auto before = game::Map::changes;
    act();
    if (framesAfter > 0) Run(framesAfter);
    return game::Map::changes != before;
  }
};

TEST_F(MapChanges, EveryChangeOfAHexMarksThePictureStale) {
  struct Case {
    const char* what;
    std::function<void()> act;
  };
  const Case cases[] = {
      {"a hex changes hands", [&] { At(0, 0)->SetData(reich, game::ReliefType::Plain); }},
      {"a house is built", [&] { At(1, 1)->Build("House_Reich"); }},
      {"a house is pulled down", [&] { At(1, 1)->ClearBuilding(); }},
      {"a wall goes up", [&] { At(2, 1)->Build("Wall_East"); }},
      {"a construction site is fenced off", [&] { At(3, 1)->ReservateHex("House_Reich"); }},
      {"the site is cleared", [&] { At(3, 1)->DereservateHex(); }},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Changes(c.act)) << c.what;
    Run(0.6);  // what was pulled down leaves the scene
  }
}

TEST_F(MapChanges, ABuildingLeavingTheSceneMarksItAgainAndAQuietMapDoesNot) {
  At(1, 1)->Build("House_Reich");
  At(2, 1)->Build("Wall_East");
  Run(0.1);
  EXPECT_FALSE(Changes([] {}, 1.0)) << "nothing happened on the map";
  // The house is told to go at once and leaves half a second later: both show.
  At(1, 1)->ClearBuilding();
  EXPECT_TRUE(Changes([] {}, 0.6)) << "the pulled-down house left the scene";
  game::Wall* wall = At(2, 1)->wall;
  ASSERT_NE(wall, nullptr);
  EXPECT_TRUE(Changes([&] { scene->Destroy(wall->gameObject()); }, 0.1)) << "a wall knocked down";
  EXPECT_EQ(At(2, 1)->wall, nullptr);
}

}  // namespace
