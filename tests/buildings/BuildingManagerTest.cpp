/*
 * Puts buildings and soldiers on the map through the manager and checks where and when they
 * arrive: on a random hex, in the middle of a state, after a delay, or dropped from a flying
 * platform. The tests ask for a placement, move the clock with Run, and then look at the hexes,
 * the live scene objects and the captured log. The timing checks often use two runs, one ending
 * just before the expected moment and one just after it. Hexes are made unavailable either by
 * building on them or by setting isReserved.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/buildings/Government.h"
#include "game/buildings/House.h"
#include "game/buildings/Plant.h"
#include "game/map/Platform.h"
#include "game/units/Solider.h"
#include "game/units/SoliderAI.h"
#include "map/MapTestSupport.h"

namespace {

struct Manager : map_tests::GridScene {
  Manager() {
    // The last string is row 0, so At(3, 0) is Reich land and the top row starts with three
    // Utopian hexes.
    Grid({"UUURRRDD", "UURRRRDD", "UURRRDDD", "URRRRRDD"});
    Settle();
  }
  // Skips objects already marked destroyed, which may still be listed in the scene.
  int Named(const std::string& name) {
    int n = 0;
    for (auto& o : scene->objects())
      if (o->name == name && !o->IsDestroyed()) ++n;
    return n;
  }
  void FillReich() {
    // Reserving blocks placement without putting anything on the hex, so building counts stay at
    // zero.
    for (game::Hex* hex : map->GetAllHexes(reich)) hex->isReserved = true;
  }
};

TEST_F(Manager, RandomPlacementWithoutRoom) {
  FillReich();
  testing_support::LogCapture log;
  EXPECT_EQ(manager->BuildInRandomPlace("House_Reich", reich, false), nullptr);
  EXPECT_TRUE(log.Contains("BuildInRandomPlace(): selectedHex == null: House_Reich"));
  testing_support::LogCapture quiet;
  // A floating-point third argument is a delay in seconds, while a bool decides whether dust is
  // raised. Writing 2 or true here would not ask for the same thing.
  manager->BuildInRandomPlace("House_Reich", reich, 2.0);
  Run(2.5);
  // The run went past the 2-second delay, so the delayed form gives up without the message that
  // the immediate form logs.
  EXPECT_FALSE(quiet.Contains("BuildInRandomPlace"));
  EXPECT_EQ(Count<game::House>(), 0);
}

TEST_F(Manager, RandomPlacementLandsOnAnEmptyHexOfTheState) {
  for (int i = 0; i < 5; ++i) {
    engine::GameObject* placed = manager->BuildInRandomPlace("Tree_1", reich, false);
    ASSERT_NE(placed, nullptr);
    auto* tree = placed->GetComponent<game::Plant>();
    EXPECT_EQ(tree->hex->state, reich);
    // Hex and building point at each other; both directions must be set.
    EXPECT_EQ(tree->hex->buildable, tree);
  }
  EXPECT_EQ(map->GetBuildings<game::Plant>(reich).size(), 5u);
  EXPECT_EQ(Named("DustCloud"), 0);
  manager->BuildInRandomPlace("Tree_2", utopia, true);
  EXPECT_EQ(Named("DustCloud"), 1);
  // The cloud is still there after 3.1 seconds and gone by 3.3.
  Run(3.1);
  EXPECT_EQ(Named("DustCloud"), 1);
  Run(0.2);
  EXPECT_EQ(Named("DustCloud"), 0);
}

TEST_F(Manager, DelayedBuildRaisesTheDustWhenTheBuildingAppears) {
  game::Hex* hex = At(3, 0);
  manager->Build("House_Reich", hex, 5.0);
  // The site appears at once, while the dust waits for the finished building.
  EXPECT_EQ(Named("ConstructionSite"), 1);
  EXPECT_EQ(Named("DustCloud"), 0);
  Run(4.9);
  EXPECT_EQ(Named("DustCloud"), 0);
  Run(0.2);
  EXPECT_EQ(Named("DustCloud"), 1);
  EXPECT_NE(hex->buildable, nullptr);
  // The dust rises after the delay even for a construction the hex dropped.
  manager->Build("Tree_1", hex, 1.0);
  Run(1.1);
  // The house's cloud is only about 1.2 seconds old and still in the scene, so the second one
  // makes two. The tree itself could not be built, as the house holds the hex.
  EXPECT_EQ(Named("DustCloud"), 2);
}

TEST_F(Manager, CentreBuildingStandsInTheMiddleOrNextToIt) {
  // Reich spans columns 1..5 of row 0: the middle is column 3.
  manager->BuildInCenter("Government_Reich", reich, 0, 0);
  EXPECT_NE(dynamic_cast<game::Government*>(At(3, 0)->buildable), nullptr);
  // A taken middle sends the next one beside it, without a refusal.
  testing_support::LogCapture log;
  manager->BuildInCenter("Government_Reich", reich, 0, 0);
  EXPECT_FALSE(log.Contains("wall != null or building != null"));
  const auto governments = map->GetBuildings<game::Government>(reich);
  ASSERT_EQ(governments.size(), 2u);
  // Which neighbour the second government takes is left open, so each may stand on the middle hex
  // or anywhere in the ring around it.
  const auto around = map->GetNeighbors(At(3, 0));
  for (const game::Government* government : governments)
    EXPECT_TRUE(government->hex == At(3, 0) ||
                std::find(around.begin(), around.end(), government->hex) != around.end());
}

TEST_F(Manager, RemovingARandomBuildingOfAKind) {
  manager->RemoveRandomBuilding<game::House>(reich);  // none there: nothing happens
  At(1, 0)->Build("House_Reich");
  At(2, 0)->Build("House_Reich");
  // A bystander of another kind: it must survive the removal, which is meant for houses only.
  At(3, 0)->Build("Tree_1");
  manager->RemoveRandomBuilding<game::House>(reich);
  EXPECT_EQ(map->GetBuildings<game::House>(reich).size(), 1u);
  EXPECT_EQ(map->GetBuildings<game::Plant>(reich).size(), 1u);
}

TEST_F(Manager, APlatformDropsItsSoldierOnTheHex) {
  // Set before the drop, because the soldier takes its health and damage bonus from the army
  // level.
  reich->armyLevel = 3;
  game::Hex* hex = At(2, 1);
  manager->PutUnitOnPlatform("Solider_Reich", hex, false);
  ASSERT_EQ(Count<game::Platform>(), 1);
  auto* platform = t.runtime.FindObjectOfType<game::Platform>();
  EXPECT_GT(platform->gameObject().WorldPosition().y, hex->Position().y);
  // While the platform is in the air nothing stands on the hex yet, so other code can still build
  // there.
  EXPECT_EQ(hex->buildable, nullptr);
  Run(8.0);
  auto* solider = dynamic_cast<game::Solider*>(hex->buildable);
  ASSERT_NE(solider, nullptr);
  EXPECT_TRUE(platform->HasArrived());
  EXPECT_TRUE(hex->isReserved);  // and stays so after the soldier moves on
  EXPECT_EQ(solider->hex, hex);
  EXPECT_EQ(solider->state, reich);
  EXPECT_EQ(solider->gameObject().parent(), &hex->gameObject());
  // Started on the way down, so the level bonus adds to full health.
  EXPECT_EQ(solider->health, solider->maxHealth + 3);
  EXPECT_EQ(solider->damage, static_cast<int>(t.runtime.templates.Value<float>("Solider_Reich", "damage", 0)) + 3);
  EXPECT_EQ(reich->soliders.size(), 1u);
  EXPECT_EQ(reich->soliders.front().get(), solider);
  // The false passed to PutUnitOnPlatform means no computer control; the next test passes true and
  // expects the AI component.
  EXPECT_EQ(solider->ai, nullptr);
  // The platform flies off and is gone ten seconds after it turned back.
  Run(12.0);
  EXPECT_EQ(Count<game::Platform>(), 0);
  EXPECT_EQ(hex->buildable, solider);
}

TEST_F(Manager, APlatformArrivesOnceWhateverTheFrameRate) {
  struct Case {
    double frame;
  };
  // One Utopian hex for each frame length, since a landed soldier keeps its hex.
  const std::vector<game::Hex*> utopian{At(0, 3), At(1, 3), At(2, 3), At(0, 2)};
  size_t next = 0;
  for (const Case& c : std::vector<Case>{{1.0 / 60}, {1.0 / 30}, {0.25}, {0.7}}) {
    game::Hex* hex = utopian[next++];
    manager->PutUnitOnPlatform("Solider_Utopia", hex, true);
    // The second argument is the frame length. At 0.7 seconds a single step is long enough to
    // carry the platform past its landing point.
    Run(12.0, c.frame);
    auto* solider = dynamic_cast<game::Solider*>(hex->buildable);
    ASSERT_NE(solider, nullptr) << "frame " << c.frame;
    EXPECT_NE(solider->gameObject().GetComponent<game::SoliderAI>(), nullptr);
    EXPECT_TRUE(solider->doUseAI);
  }
  // Four drops must give exactly four soldiers; an arrival handled twice would register extra
  // ones.
  EXPECT_EQ(utopia->soliders.size(), 4u);
}

TEST_F(Manager, ADropOntoAHexTakenOnTheWayLandsNextDoorOrIsCalledOff) {
  game::Hex* hex = At(3, 1);
  manager->PutUnitOnPlatform("Solider_Reich", hex, false);
  // Built after the platform set off, so the target is free when chosen and taken on arrival.
  hex->Build("House_Reich");
  testing_support::LogCapture log;
  Run(8.0);
  EXPECT_NE(dynamic_cast<game::House*>(hex->buildable), nullptr);
  game::Solider* landed = nullptr;
  for (game::Hex* n : map->GetNeighbors(hex))
    if (auto* s = dynamic_cast<game::Solider*>(n->buildable)) landed = s;
  ASSERT_NE(landed, nullptr);
  EXPECT_EQ(landed->state, reich);
  EXPECT_TRUE(log.Contains("is taken; landing on"));

  // With every neighbour taken as well the soldier never lands.
  Grid(3, 3, 'R');
  for (game::Hex* h : map->GetAllHexes(reich))
    if (h != At(1, 1)) h->isReserved = true;
  manager->PutUnitOnPlatform("Solider_Reich", At(1, 1), false);
  // The middle was the last hex not reserved, so with this tree there is nowhere left to land.
  At(1, 1)->Build("Tree_3");
  testing_support::LogCapture calledOff;
  Run(8.0);
  EXPECT_TRUE(calledOff.Contains("the drop is called off"));
  // The one soldier is the one that landed in the first half of the test; the second drop added
  // none.
  EXPECT_EQ(reich->soliders.size(), 1u);
}

}  // namespace
