/*
 * Follows a state's building controller while it pays for houses, trees and brickworks, orders
 * soldiers, lays out a base city and sends out wandering figures. The controller takes the money
 * and places its orders through the manager it holds, and the results appear only once Run has
 * passed their delays. Budget, hexes, diary entries and log lines show what became of an order.
 * Some tests swap in a smaller grid and give Utopia a controller of its own, to see what happens
 * when land runs short.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/buildings/Brickworks.h"
#include "game/buildings/House.h"
#include "game/buildings/Plant.h"
#include "game/buildings/StateBuildingController.h"
#include "game/chronicle/Diary.h"
#include "game/map/Lemming.h"
#include "game/map/Platform.h"
#include "game/units/Solider.h"
#include "map/MapTestSupport.h"

namespace {

struct CityBuilder : map_tests::GridScene {
  CityBuilder() {
    Grid({"UUURRRDDD", "UUURRRDDD", "UURRRRDDD", "UURRRRRDD", "UURRRRDDD", "UURRRRDDD", "UURRRRDDD", "UURRRRDDD"});
    Settle();
    // Added after the start, so the Reich does not lay out a city of its own here.
    builder = reich->gameObject().AddComponent<game::StateBuildingController>();
  }
  game::StateBuildingController* builder = nullptr;
};

TEST_F(CityBuilder, TemplatesComeFromTheDesignersFile) {
  EXPECT_EQ(builder->state, reich);
  // State and manager are already linked right after the component was added, with no frame in
  // between.
  EXPECT_EQ(builder->builder, manager);
  ASSERT_FALSE(builder->army.empty());
  EXPECT_EQ(builder->army.front(), "Solider_Reich");
  EXPECT_EQ(builder->house.front(), "House_Reich");
  EXPECT_EQ(builder->lemming, "Lemming_Reich");
  std::set<std::string> trees;
  // Sixty random picks are meant to bring up each tree in the list at least once; a name outside
  // the list would fail the comparison as well.
  for (int i = 0; i < 60; ++i) trees.insert(builder->GetRandomTree());
  EXPECT_EQ(trees, std::set<std::string>(builder->trees.begin(), builder->trees.end()));
}

TEST_F(CityBuilder, BuyingAHousePaysFirstAndBuildsAfterFiveSeconds) {
  reich->economy->SetBudget(100);
  testing_support::LogCapture log;
  builder->BuildHouse(70);
  // The price leaves the budget when the order is placed: 100 - 70 = 30, although no house stands
  // yet.
  EXPECT_EQ(reich->economy->Budget(), 30);
  EXPECT_TRUE(log.Contains("House Price: 70"));
  // 4.9 and then 0.2 seconds place the finished house on either side of the five-second mark.
  Run(4.9);
  EXPECT_EQ(map->GetBuildings<game::House>(reich).size(), 0u);
  Run(0.2);
  EXPECT_EQ(map->GetBuildings<game::House>(reich).size(), 1u);
  auto* diary = game::Diary::Instance();
  ASSERT_FALSE(diary->recordings.empty());
  // New entries go to the end of the diary, so the last one belongs to this house.
  EXPECT_EQ(diary->recordings.back().log, game::Localization::GetLocalized("logActivity_onBuiltHouse"));
  EXPECT_EQ(diary->recordings.back().state, reich);
}

TEST_F(CityBuilder, TreesAndBrickworksArriveAfterTheirDelays) {
  reich->economy->SetBudget(100);
  builder->PlantTree(20);
  builder->BuildBrickworks(30);
  // Both orders are paid at once: 100 - 20 - 30 = 50.
  EXPECT_EQ(reich->economy->Budget(), 50);
  EXPECT_TRUE(reich->builtBrickworks);  // set when ordered, before it stands
  // By 2.1 seconds the tree stands but the brickworks do not; they follow by 7.1.
  Run(2.1);
  EXPECT_EQ(map->GetBuildings<game::Plant>(reich).size(), 1u);
  EXPECT_EQ(map->GetBuildings<game::Brickworks>(reich).size(), 0u);
  Run(5.0);
  EXPECT_EQ(map->GetBuildings<game::Brickworks>(reich).size(), 1u);
}

TEST_F(CityBuilder, PaidBuildingsWithoutRoomAreNotRefunded) {
  for (game::Hex* hex : map->GetAllHexes(reich)) hex->isReserved = true;
  reich->economy->SetBudget(100);
  builder->BuildHouse(40);
  Run(6.0);
  // Six seconds are past the building delay, so the 40 paid stays spent even after the search for
  // a hex has failed.
  EXPECT_EQ(reich->economy->Budget(), 60);
  EXPECT_EQ(map->GetBuildings<game::House>(reich).size(), 0u);
}

TEST_F(CityBuilder, ArmyDropsGoToTheFrontRowsAndLogTheOrder) {
  // Whatever y says, the row is drawn from 3 to 6; the hex is the state's farthest east there.
  for (int y : {0, 9}) {
    builder->PutArmyUnit(game::MapDirection::East, y);
    // Each drop has time to land before the next is ordered, so the second search already finds
    // the first soldier's hex reserved.
    Run(8.0);
  }
  ASSERT_EQ(reich->soliders.size(), 2u);
  for (auto& solider : reich->soliders) {
    ASSERT_TRUE(solider);
    EXPECT_EQ(solider->hex->state, reich);
    EXPECT_TRUE(solider->hex->isReserved);
    EXPECT_FALSE(solider->doUseAI);  // the player moves his own soldiers
    // Only the starting hex can be anywhere; the scan picks the east end of a front row.
    const int east = solider->hex->column;
    // Rows 3 to 6 end at column 5 or 6. If both draws hit the same row, the second soldier stands
    // one column further west, which makes 4 the lowest possible.
    EXPECT_GE(east, 4);
  }
  int orders = 0;
  // The diary may hold other entries too, so only the lines for placed units are counted.
  for (auto& record : game::Diary::Instance()->recordings)
    if (record.log == game::Localization::GetLocalized("logActivity_onPutUnit")) ++orders;
  EXPECT_EQ(orders, 2);
}

TEST_F(CityBuilder, NoFrontHexMeansNoSoldier) {
  for (game::Hex* hex : map->GetAllHexes(reich)) hex->isReserved = true;
  testing_support::LogCapture log;
  builder->PutArmyUnit(game::MapDirection::West, 0);
  // The call without a direction must give up in the same way as the one with a direction.
  builder->PutArmyUnit(nullptr);
  Run(6.0);
  EXPECT_TRUE(log.Contains("PutArmyUnit: Reich has no free hex for a soldier"));
  EXPECT_EQ(Count<game::Platform>(), 0);
  EXPECT_TRUE(reich->soliders.empty());
}

TEST_F(CityBuilder, ACityWithoutRoomStillBuildsWhatFits) {
  // Utopia owns four hexes: government, houses and windmills take them; the trees find none.
  Grid({"RRRRR", "RUURR", "RUURR", "RRRRR"});
  auto* utopiaBuilder = utopia->gameObject().AddComponent<game::StateBuildingController>();
  testing_support::LogCapture log;
  // BuildBaseCity is a routine spread over time: it has to be started on the component and moves
  // on only while Run advances the clock.
  utopiaBuilder->StartRoutine(utopiaBuilder->BuildBaseCity());
  Run(2.0);
  // A hex holds one building, so the four hexes cap the count whatever kinds were chosen.
  EXPECT_LE(map->GetBuildings<game::Buildable>(utopia).size(), 4u);
  EXPECT_TRUE(log.Contains("BuildInRandomPlace(): selectedHex == null: "));
  EXPECT_TRUE(log.Contains("PutArmyUnit: Utopia has no free hex for a soldier"));
  // With every hex taken there is no free place left, so no figure finds a spot either.
  EXPECT_TRUE(utopiaBuilder->lemmings.empty());
  EXPECT_TRUE(log.Contains("SpawnLemming: Utopia has no hex to put a figure on"));
}

TEST_F(CityBuilder, FiguresComeAndGoFromTheFrontOfTheList) {
  builder->KillLemming();  // none yet: nothing happens
  EXPECT_TRUE(builder->lemmings.empty());
  builder->SpawnLemming();
  builder->SpawnLemming();
  ASSERT_EQ(builder->lemmings.size(), 2u);
  // Remembered before the kill, since removing the front entry moves the second into its place.
  game::Lemming* second = builder->lemmings[1];
  builder->KillLemming();
  ASSERT_EQ(builder->lemmings.size(), 1u);
  EXPECT_EQ(builder->lemmings.front(), second);
  for (game::Lemming* figure : builder->lemmings) {
    EXPECT_EQ(figure->state, reich);
    game::Hex* under = nullptr;
    // The check finds a figure's hex by comparing positions. Only x and y count, within 1e-4, so a
    // figure may be drawn at another depth.
    for (game::Hex* hex : map->GetAllHexes(reich))
      if (std::abs(hex->Position().x - figure->gameObject().WorldPosition().x) < 1e-4f &&
          std::abs(hex->Position().y - figure->gameObject().WorldPosition().y) < 1e-4f)
        under = hex;
    EXPECT_NE(under, nullptr);
  }
}

TEST_F(CityBuilder, AFigureWithASingleHexKeepsComingBackToIt) {
  // Utopia's only hex is At(1, 1), so each new target has to be that one again.
  Grid({"RRRR", "RURR", "RRRR"});
  auto* utopiaBuilder = utopia->gameObject().AddComponent<game::StateBuildingController>();
  utopiaBuilder->SpawnLemming();
  ASSERT_EQ(utopiaBuilder->lemmings.size(), 1u);
  game::Lemming* figure = utopiaBuilder->lemmings.front();
  Run(0.1);
  EXPECT_GE(figure->moveSpeed, 0.07f);
  EXPECT_LE(figure->moveSpeed, 0.1f);
  // The pause grows with the speed: 0.07 gives 1.05 seconds and 0.1 gives 1.5.
  EXPECT_FLOAT_EQ(figure->durationToStay, figure->moveSpeed * 15);
  EXPECT_FALSE(figure->doMove);  // already there: it pauses
  EXPECT_NEAR(figure->target.x, At(1, 1)->Position().x, 1e-5);
  EXPECT_NEAR(figure->target.y, At(1, 1)->Position().y, 1e-5);
  // Longer than the longest pause of 1.5 seconds, so the figure has had time to choose its next
  // target.
  Run(1.6);
  EXPECT_NEAR(figure->target.x, At(1, 1)->Position().x, 1e-5);
  // A state without land has nowhere to put a figure.
  Grid(3, 3, 'R');
  testing_support::LogCapture log;
  utopiaBuilder->SpawnLemming();
  // The figure from before stays in the list; the failed call adds none.
  EXPECT_EQ(utopiaBuilder->lemmings.size(), 1u);
  EXPECT_TRUE(log.Contains("SpawnLemming: Utopia has no hex to put a figure on"));
}

TEST_F(CityBuilder, AWalkingFigureApproachesItsTarget) {
  builder->SpawnLemming();
  game::Lemming* figure = builder->lemmings.front();
  // Lets the figure go through its own start first, which picks a speed and a target; the values
  // written below would otherwise be replaced.
  Run(0.05);
  figure->target = figure->gameObject().transform.localPosition + engine::Vec3{2.0f, 0, 0};
  figure->doMove = true;
  const float before = figure->gameObject().transform.localPosition.x;
  Run(1.0);
  const float after = figure->gameObject().transform.localPosition.x;
  EXPECT_GT(after, before);
  // The top speed is 0.1 and the target lies 2 units away, so one second covers 0.2 at most; 1e-3
  // allows for rounding.
  EXPECT_LT(after - before, 2.0f * 0.1f + 1e-3f);  // at most a tenth of the way per second
}

}  // namespace
