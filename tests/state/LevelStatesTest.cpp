/*
 * Plays a loaded level and checks how its states, map, diary and menus act on each other. The
 * fixture loads the level and lets five simulated seconds pass before a test body begins, so the
 * start routines have filled the cities by then. Tests then either play whole days through the
 * clock or call one state directly and look for the effect on the map and in the interface.
 * Delayed effects show up only after Run has moved the time on.
 */
#include <gtest/gtest.h>

#include "engine/Display.h"
#include "game/buildings/Bank.h"
#include "game/buildings/House.h"
#include "game/buildings/Observatory.h"
#include "game/buildings/ReichGovernment.h"
#include "game/chronicle/Diary.h"
#include "game/core/Date.h"
#include "game/map/Map.h"
#include "game/state/Dystopia.h"
#include "game/state/Reich.h"
#include "game/state/Utopia.h"
#include "game/ui/FinishMenu.h"
#include "game/ui/LevelUI.h"
#include "game/ui/NewDayMenu.h"
#include "support/LevelFixture.h"

using namespace game;

namespace {

// The states in a real level: map, city builders and clock together.
struct LevelStatesTest : testing_support::LevelFixture {
  LevelStatesTest() : LevelFixture({{"Language", 10}, {"GenderSession", 1}}) {}
  void SetUp() override {
    LoadLevel();
    Run(5);
  }
  // Four answers and the clock's next check; the report is closed again.
  void PlayDay() {
    // The day is noted first because the loop ends as soon as the number changes. It gives up
    // after 12 simulated seconds (360 steps of 1/30 s) without failing, so a caller that relies on
    // the day having passed must check Day() itself.
    auto* date = Date::Instance();
    const int day = date->Day();
    for (int i = 0; i < 4; ++i) date->Tick();
    for (int i = 0; i < 12 * 30 && date->Day() == day; ++i) runtime().Step(1.0 / 30.0);
    date->ok();
  }
};

TEST_F(LevelStatesTest, EveryStateStartsOnItsOwnLand) {
  Reich* reich = Reich::instance();
  Utopia* utopia = Utopia::instance();
  Dystopia* dystopia = Dystopia::instance();
  EXPECT_EQ(AState::DayTickOrder(), (std::vector<AState*>{reich, dystopia, utopia}));
  for (AState* state : std::vector<AState*>{reich, utopia, dystopia}) {
    SCOPED_TRACE(state->GetSelfName());
    ASSERT_NE(state->society, nullptr);
    EXPECT_GT(state->CountHexes(), 0);
    // The count at the start is the base of the territory percentage, so with no land lost the
    // share must be exactly 100.
    EXPECT_EQ(state->HexesCountOnStart, state->CountHexes());
    EXPECT_FLOAT_EQ(state->CalculatePercentsFromTerritoryLeft(), 100);
    EXPECT_FALSE(state->houses.empty());
    EXPECT_GT(state->society->Population(), 0);
    EXPECT_LE(state->society->Population(), state->society->maxPeopleAvailable);
    // Summing the tenants house by house ties two separate records together: nobody is counted in
    // the population without a place, and no place is held by someone who isn't counted.
    int tenants = 0;
    for (const House* house : state->houses) tenants += house->tenants;
    EXPECT_EQ(tenants, state->society->Population());
  }
  // The starting cities have room for the starting people.
  EXPECT_GE(reich->society->Population(), 83);
  EXPECT_GE(utopia->society->Population(), 45);
  EXPECT_GE(dystopia->society->Population(), 110);
  EXPECT_TRUE(Diary::Instance()->canLogActions);
}

TEST_F(LevelStatesTest, TenQuietDaysMoveTheTreasuryWithoutRuiningIt) {
  Reich* reich = Reich::instance();
  // The starting figures are kept because the limits below are relative to them; the fixture's
  // start leaves some of them to chance.
  const int budget = reich->economy->Budget();
  const int population = reich->society->Population();
  const float energy = reich->energy;
  for (int day = 0; day < 10; ++day) PlayDay();
  // Ten days played from day 1 end on day 11; a day that got stuck in PlayDay would show here.
  EXPECT_EQ(Date::Instance()->Day(), 11);
  EXPECT_TRUE(NewDayMenu::instance()->budgetRevenueToday.GetCommonRevenue() > 0);
  // Taxes outrun the upkeep a little: the player has money to spend, not to waste.
  EXPECT_GT(reich->economy->Budget(), budget);
  EXPECT_LT(reich->economy->Budget(), budget + 200);
  EXPECT_GT(reich->society->Population(), population / 2);
  EXPECT_FLOAT_EQ(reich->energy, energy);  // nothing was built or pulled down
  EXPECT_GT(energy, 0.8f);                  // the starting grid carries the city, barely
  EXPECT_LT(energy, 3.0f);
  EXPECT_GE(reich->ecology, -2);
  EXPECT_LE(reich->ecology, 4);
}

TEST_F(LevelStatesTest, ThePlayersBuildingsArePaidAtOnceAndStandAfterTheirDelays) {
  Reich* reich = Reich::instance();
  Map* map = Map::Instance();
  reich->economy->SetBudget(200);
  // The diary may already hold entries from the start of the level, so only the growth is
  // compared.
  const size_t logged = Diary::Instance()->recordings.size();
  reich->BuildObservatory(30);
  reich->BuildBank(35);
  reich->BuildStockExchange(55);
  // All three prices are gone before any time has passed, leaving 80, and the flags are set just
  // as early; only the buildings wait.
  EXPECT_EQ(reich->economy->Budget(), 200 - 30 - 35 - 55);
  EXPECT_TRUE(reich->isObservatoryBuilt);
  EXPECT_TRUE(reich->isBankBuilt);
  EXPECT_TRUE(reich->isStockExchangeBuilt);
  EXPECT_EQ(Diary::Instance()->recordings.size(), logged + 2);  // the observatory and the bank
  // The checks bracket each delay: the observatory appears between 1.4 and 1.6 s, the bank between
  // 1.6 and 2.8 s, and the trade message of the stock exchange between 2.8 and 3.6 s.
  Run(1.4);
  EXPECT_TRUE(map->GetBuildings<Observatory>(reich).empty());
  Run(0.2);
  EXPECT_EQ(map->GetBuildings<Observatory>(reich).size(), 1u);
  EXPECT_TRUE(map->GetBuildings<Bank>(reich).empty());
  Run(1.2);
  EXPECT_EQ(map->GetBuildings<Bank>(reich).size(), 1u);
  EXPECT_NE(LevelUI::instance()->informationBoardText.text, Localization::GetLocalized("information_internationalTrade"));
  Run(0.8);
  EXPECT_EQ(LevelUI::instance()->informationBoardText.text,
            Localization::GetLocalized("information_internationalTrade"));
}

TEST_F(LevelStatesTest, ASocialistGovernmentIsRepaintedAndLeansLeft) {
  Reich* reich = Reich::instance();
  reich->SetRating(40);
  reich->ReplaceGovernmentWithSocialisic();
  EXPECT_GE(reich->Rating(), 45);
  EXPECT_LE(reich->Rating(), 46);
  // The economic course starts at 1 and moves left by 0.6 to 1.1, so it must land between -0.1 and
  // 0.4; the small margin absorbs float rounding.
  EXPECT_LE(reich->stateCourseCompass.Economic(), 1 - 0.6f + 1e-5f);
  EXPECT_GE(reich->stateCourseCompass.Economic(), 1 - 1.1f - 1e-5f);
  auto governments = Map::Instance()->GetBuildings<ReichGovernment>(reich);
  // One government before the sprite check means that the existing building is repainted and no
  // second one is put beside it.
  ASSERT_EQ(governments.size(), 1u);
  EXPECT_EQ(governments[0]->gameObject().GetComponent<engine::SpriteRenderer>()->sprite, "government_socialist");
}

TEST_F(LevelStatesTest, AStateWithoutAFreeHexWinsThePiranesi) {
  Reich* reich = Reich::instance();
  int won = 0;
  reich->links.unlockPiranesi = [&] { ++won; };
  reich->DayTicked({}, {}, 0);
  EXPECT_EQ(won, 0);
  // Reserving the state's own hexes uses up its free land without changing who owns it, which is
  // what the next daily tick has to notice.
  for (auto& column : Map::Instance()->hexes)
    for (Hex* hex : column)
      if (hex->state == reich) hex->isReserved = true;
  reich->DayTicked({}, {}, 0);
  EXPECT_EQ(won, 1);
}

TEST_F(LevelStatesTest, PoisonEndsTheReignWithItsMessage) {
  Reich::instance()->PoisonedToDeath("information_finish_poisonedByDogsAndRats");
  EXPECT_TRUE(LevelUI::instance()->endMessage.shown);
  EXPECT_EQ(LevelUI::instance()->endMessageText.text,
            Localization::GetLocalized("information_finish_poisonedByDogsAndRats"));
  EXPECT_TRUE(FinishMenu::instance()->loseMenu.shown);
}

}  // namespace
