#include <gtest/gtest.h>

#include <functional>

#include "game/buildings/House.h"
#include "game/buildings/Plant.h"
#include "game/buildings/StateBuildingController.h"
#include "game/map/Platform.h"
#include "game/units/Solider.h"
#include "units/WarScene.h"

namespace {

// Every placement looks for a hex nothing stands on and nothing is going up on,
// so a building on its way never meets another occupant when it arrives.
struct FreeHexes : war_tests::WarScene {
  FreeHexes() { Begin({"UUURRRDD", "UURRRRDD", "UURRRDDD", "URRRRRDD"}); }

  // Construction sites on every hex of the Reich but one.
  game::Hex* ReserveAllBut(game::Hex* free) {
    for (game::Hex* hex : map->GetAllHexes(reich))
      if (hex != free) manager->Build("Tree_1", hex, 3.0);
    return free;
  }
  int Sites() {
    int n = 0;
    for (auto& o : scene->objects())
      if (o->name == "ConstructionSite" && !o->IsDestroyed()) ++n;
    return n;
  }
};

struct Placement {
  const char* name;
  std::function<void(FreeHexes&)> place;
  std::function<bool(const game::Hex*)> arrived;  // what the placement left on the free hex
};
// A case prints as its name, in test names and in ctest's list alike.
void PrintTo(const Placement& c, std::ostream* os) { *os << c.name; }

struct Placements : FreeHexes, ::testing::WithParamInterface<Placement> {};

TEST_P(Placements, TakeTheFreeHexAndLeaveTheSitesAlone) {
  game::Hex* free = ReserveAllBut(At(3, 2));
  const int sites = Sites();
  testing_support::LogCapture log;
  GetParam().place(*this);
  Run(10.0);
  EXPECT_TRUE(GetParam().arrived(free));
  EXPECT_FALSE(log.Contains("wall != null or building != null"));
  EXPECT_EQ(static_cast<int>(map->GetBuildings<game::Plant>(reich).size()), sites);
}

bool HoldsHouse(const game::Hex* hex) { return dynamic_cast<const game::House*>(hex->buildable); }

const Placement kPlacements[] = {
    {"AHouseAtOnce", [](FreeHexes& s) { s.manager->BuildInRandomPlace("House_Reich", s.reich, false); }, HoldsHouse},
    {"AHouseAfterItsDelay", [](FreeHexes& s) { s.manager->BuildInRandomPlace("House_Reich", s.reich, 1.0); },
     HoldsHouse},
    {"ASoldierBoughtForTheWar",
     [](FreeHexes& s) {
       s.reich->gameObject().AddComponent<game::StateBuildingController>();
       s.reich->enemies.push_back(s.dystopia);
       // One war tick in five buys a soldier; the drop is what is looked at.
       for (int tick = 0; tick < 100 && s.Count<game::Platform>() == 0; ++tick) s.reich->ApplyWarAI(s.dystopia);
     },
     [](const game::Hex* hex) { return dynamic_cast<const game::Solider*>(hex->buildable) != nullptr; }},
};

INSTANTIATE_TEST_SUITE_P(Map, Placements, ::testing::ValuesIn(kPlacements), ::testing::PrintToStringParamName());

TEST_F(FreeHexes, ASoldierWaitsUntilTheBuildingOnItsWayStands) {
  game::Hex* from = At(2, 0);
  game::Hex* site = At(3, 0);
  game::Solider* solider = Place(from);
  ASSERT_NE(solider, nullptr);
  manager->Build("House_Reich", site, 2.0);
  EXPECT_EQ(solider->MakeTurn(site), game::TurnUnitResult::None);
  testing_support::LogCapture log;
  Run(2.5);
  EXPECT_FALSE(log.Contains("wall != null or building != null"));
  EXPECT_TRUE(HoldsHouse(site));
  EXPECT_EQ(solider->hex, from);
}

}  // namespace
