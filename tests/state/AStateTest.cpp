/*
 * Pins the numeric rules and visible effects of the state code: rating drift, wars, the daily
 * tick, the nuclear weapon, energy gifts and description texts. The first tests call static
 * functions and need no scene. The rest share a fixture with three small states, advance game time
 * with Run where an effect is delayed, and read the outcome from the states, the diary and the
 * information board. Many expectations build on values left by earlier steps of the same test, so
 * the order of steps matters.
 */
#include "state/StateTestSupport.h"

#include "game/characters/Joe.h"
#include "game/chronicle/Diary.h"
#include "game/state/NeutralTerritory.h"
#include "game/state/Reich.h"
#include "game/state/Utopia.h"

using namespace game;
using state_tests::ProbeState;
using state_tests::StateScene;

TEST(AStateRules, RatingDriftStaysInsideOnlyWhileInside) {
  struct Case {
    int rating, delta, expected;
  };
  // A rating already out of range is returned unchanged instead of being pulled back: 146 with a
  // drift of -1 stays 146. Inside the range the drift applies, so 100 becomes 99, but 0 does not
  // fall to -1.
  for (const Case& c : {Case{0, -1, 0}, Case{0, 0, 0}, Case{100, -1, 99}, Case{50, -1, 49}, Case{146, -1, 146},
                        Case{146, 0, 146}, Case{-3, 0, -3}})
    EXPECT_EQ(AState::DriftedRating(c.rating, c.delta), c.expected) << c.rating << " " << c.delta;
}

TEST(AStateRules, LemmingTargetRoundsHalvesToEven) {
  struct Case {
    int population, target;
  };
  // 156 × 0.08 = 12.48, 157 × 0.08 = 12.56; 25 × 0.08 = 2 exactly; 0 asks for none.
  for (const Case& c : {Case{156, 12}, Case{157, 13}, Case{25, 2}, Case{0, 0}, Case{85, 7}})
    EXPECT_EQ(AState::LemmingsTarget(c.population), c.target) << c.population;
}

TEST(AStateRules, MultipliersOfTheCompass) {
  EXPECT_EQ(AState::GetMultiplier(true), 1);
  EXPECT_EQ(AState::GetMultiplier(false), -1);
  // Left is the one direction that turns a change negative; the rating test further down relies on
  // the same signs.
  EXPECT_EQ(AState::CalculateMultiplier(CompassDirection::Left), -1);
  for (auto d : {CompassDirection::Right, CompassDirection::Libertarian, CompassDirection::Authoritarian})
    EXPECT_EQ(AState::CalculateMultiplier(d), 1);
}

struct AStateTest : StateScene {
  ProbeState* a = nullptr;
  ProbeState* b = nullptr;
  ProbeState* c = nullptr;
  void SetUp() override {
    a = Probe(10);
    b = Probe(10);
    c = Probe(10);
    // Without this flag the diary drops deeds, and the tests that count recordings would find
    // none.
    Diary::Instance()->canLogActions = true;
  }
};

TEST_F(AStateTest, PeaceWithOneOfTwoEnemiesKeepsTheWarGoing) {
  a->StartWar(b);
  // Now a is attacked in turn: it has two enemies, listed in the order the wars began, and its own
  // goodwill is set to -5, which the peace below raises to -4.
  c->StartWar(a);
  EXPECT_TRUE(a->isInWar);
  EXPECT_EQ(a->enemies, (std::vector<AState*>{b, c}));
  EXPECT_TRUE(b->IsInWarWith(a));
  EXPECT_FLOAT_EQ(b->cooperationRate, -5);  // the attacked side's goodwill is set, not lowered
  b->cooperationRate = 3;
  c->StartWar(b);
  EXPECT_FLOAT_EQ(b->cooperationRate, -5);

  // Peace takes the pair off both sides' enemies and adds 1 to the goodwill of both. Here isInWar
  // stays true for both, because a and b each still have c as an enemy.
  a->MakePeace(b);
  EXPECT_TRUE(a->isInWar);
  EXPECT_FALSE(a->IsInWarWith(b));
  EXPECT_FALSE(b->IsInWarWith(a));
  EXPECT_TRUE(b->isInWar);  // still fighting c
  EXPECT_FLOAT_EQ(a->cooperationRate, -5 + 1);
  EXPECT_FLOAT_EQ(b->cooperationRate, -5 + 1);
  EXPECT_TRUE(ui->informationBoard.shown);

  a->StopWar(c);
  EXPECT_FALSE(a->isInWar);
  EXPECT_FLOAT_EQ(a->cooperationRate, -4);  // stopping is not peace: no goodwill
  EXPECT_FALSE(c->IsInWarWith(a));
  EXPECT_TRUE(c->isInWar);
}

TEST_F(AStateTest, WarsAreWrittenInTheDiaryOfTheAttacked) {
  auto* utopia = Make<Utopia>("Utopia");
  auto* reich = Make<Reich>("Reich");
  reich->StartWar(utopia);
  const auto& records = Diary::Instance()->recordings;
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].state, utopia);
  EXPECT_EQ(records[0].log, "war was declared by: The Reich");
  EXPECT_FALSE(ui->informationBoard.shown);  // the player hears of it 1.5 s later
  Run(1.6);
  EXPECT_EQ(Board(), "Your soldiers crossed the border. The newspapers call it a war against Utopia");
  reich->MakePeace(utopia);
  EXPECT_EQ(Board(), "The Reich has made peace with Utopia and both sides claim victory.");
  EXPECT_FALSE(reich->isInWar);
  EXPECT_FALSE(utopia->isInWar);
}

TEST_F(AStateTest, LegalisingAndOutlawingMoveTheRatingWithoutClamping) {
  a->politics->rulerRating = 2;
  a->ModifyRatingDependingOnSocietyPoliticalCompass(CompassDirection::Libertarian, 3);
  a->ModifyRatingDependingOnSocietyPoliticalCompass(CompassDirection::Left, 8);
  // 2 + 3 - 8 = -3: Libertarian adds, Left subtracts, and the sum may fall below 0.
  EXPECT_EQ(a->politics->rulerRating, -3);
  a->politics->rulerRating = 95;
  a->ModifyRatingDependingOnSocietyPoliticalCompass(CompassDirection::Authoritarian, 3);
  a->ModifyRatingDependingOnSocietyPoliticalCompass(CompassDirection::Right, 12);
  EXPECT_EQ(a->politics->rulerRating, 110);
}

TEST_F(AStateTest, TheDailyTickRunsEconomyPopulationRatingThenTheDayEvent) {
  std::vector<std::string> order;
  HouseFor(a, 100);
  a->society->SetPopulation(50);
  a->economy->GDPPerCapita = 1.3f;
  // Starting at 0 tests the lower bound of the drift whichever delta, 0 or -1, the day brings.
  a->politics->rulerRating = 0;
  int ratingSeen = -1;
  a->economy->OnBudgetUpdated.push_back([&](int) { order.push_back("economy"); });
  a->society->OnCalculatePopulation.push_back([&] { order.push_back("population"); });
  a->OnDayTicked.push_back([&](const BudgetRevenue& budget, const PopulationGrowth& growth, int delta) {
    order.push_back("day");
    ratingSeen = a->politics->rulerRating;
    EXPECT_TRUE(delta == 0 || delta == -1);
    // The probe's budget starts at 0, so after one tick it equals the day's revenue minus its
    // spending.
    EXPECT_EQ(budget.GetCommonRevenue() - budget.GetCommonSpending(), a->economy->Budget());
    EXPECT_GE(growth.born, 1);
  });
  a->OnWarTicked.push_back([&] { order.push_back("war"); });
  a->DayTick();
  EXPECT_EQ(order, (std::vector<std::string>{"economy", "population", "day", "war"}));
  EXPECT_EQ(ratingSeen, 0);  // a rating of 0 never drifts below
}

TEST_F(AStateTest, TheNuclearWeaponComesOnlyFromItsDayOnAndOnce) {
  // An unlock day of 0 switches the weapon off: even on day 30, sixty checks bring nothing. The
  // run afterwards gives a delayed grant time to land.
  a->dayToUnlockNuclearWeapon = 0;
  date->SetDay(30);
  for (int i = 0; i < 60; ++i) a->CheckUnlockNuclearWeapon();
  Run(14);
  EXPECT_FALSE(a->ownsNuclearButton);

  b->dayToUnlockNuclearWeapon = 8;
  date->SetDay(7);
  for (int i = 0; i < 60; ++i) b->CheckUnlockNuclearWeapon();
  Run(14);
  EXPECT_FALSE(b->ownsNuclearButton);

  date->SetDay(8);
  int days = 0;
  // The number of checks needed is not fixed, so the loop stops at the first success and gives up
  // after 100. Running 13.1 seconds after a check lets a grant land before the next one.
  while (!b->ownsNuclearButton && days < 100) {
    b->CheckUnlockNuclearWeapon();
    Run(13.1);
    ++days;
  }
  ASSERT_TRUE(b->ownsNuclearButton);
  EXPECT_GT(days, 0);
  EXPECT_FLOAT_EQ(b->stateCourseCompass.Social(), 0.8f);
  EXPECT_EQ(Board(), "Translation error now has the nuclear bomb. The world holds its breath and its tongue.");
  const size_t logged = Diary::Instance()->recordings.size();
  for (int i = 0; i < 60; ++i) b->CheckUnlockNuclearWeapon();
  Run(14);
  EXPECT_EQ(Diary::Instance()->recordings.size(), logged);  // owning it once is enough
  EXPECT_FLOAT_EQ(b->stateCourseCompass.Social(), 0.8f);
}

TEST_F(AStateTest, EnergyIsSharedOnlyWithGoodwillAndPowerToSpare) {
  auto* prescott = Make<state_tests::ProbeCharacter>("Prescott", CharacterIds::Prescott);
  prescott->selfName = "Prescott";
  auto* utopia = Make<Utopia>("Utopia");
  utopia->governor = prescott;
  a->energy = 0.2f;

  utopia->cooperationRate = 2;
  utopia->energy = 5;
  utopia->OnAskedEnergyRoutine(a);
  Run(9.9);
  EXPECT_FLOAT_EQ(a->energy, 0.2f);
  // The gift is still pending after 9.9 s and has arrived by 15.1 s: 0.2 + 1.3 = 1.5.
  Run(5.2);
  EXPECT_FLOAT_EQ(a->energy, 1.5f);
  EXPECT_FLOAT_EQ(utopia->energy, 5);  // generosity costs the giver nothing
  EXPECT_EQ(Board(), "Good news: Prescott of Utopia is sharing 1.3 " + Localization::GetLocalized("ui_hexInfo_energy_mw") +
                         " with you out of pure friendship, which will be invoiced later.");

  struct Refusal {
    float cooperation, energy;
  };
  // Each case breaks one condition: goodwill 1.9 lies just under the 2 that sufficed above, and
  // energy 2.9 is too little despite goodwill 5.
  for (const Refusal& r : {Refusal{1.9f, 5}, Refusal{5, 2.9f}}) {
    utopia->cooperationRate = r.cooperation;
    utopia->energy = r.energy;
    utopia->OnAskedEnergyRoutine(a);
    Run(15.1);
    EXPECT_FLOAT_EQ(a->energy, 1.5f);
    EXPECT_EQ(Board(), "Prescott regrets that there is no power to spare in Utopia.");
  }
}

TEST_F(AStateTest, TerritoryLeftIsWholeWithoutAStartCount) {
  // With no start count there is nothing to divide by, so the answer is 100; with 20 at the start
  // and 0 hexes now it is 0.
  EXPECT_FLOAT_EQ(a->CalculatePercentsFromTerritoryLeft(), 100);
  EXPECT_EQ(a->CountHexes(), 0);
  a->HexesCountOnStart = 20;
  EXPECT_FLOAT_EQ(a->CalculatePercentsFromTerritoryLeft(), 0);
}

TEST_F(AStateTest, DescriptionsListPoliticsSocietyEconomyAndEnergy) {
  a->militaryRate = 2;
  a->politics->rulerRating = 146;
  a->cooperationRate = -4;
  a->energy = 1.005f;
  a->ecology = -3;
  a->economy->currency = Currency("dystopia", 0.3f);
  // As the attacker, a keeps the goodwill of -4 set above; it is the attacked side whose goodwill
  // is set to -5.
  a->StartWar(b);
  const std::string name = "Translation error";  // probes have no name in the tables
  const std::string politics = "\nArea, hexes: 0\nMilitarism: 2\nApproval rating: 146%\nAt war with:  " + name +
                               ";";
  EXPECT_EQ(a->GetPoliticalInfo(false), politics + "\nCooperation: -4");
  EXPECT_EQ(a->GetPoliticalInfo(true), politics);  // no opposition leader yet
  // The opposition line appears once a Joe is in the scene, so the check without it has to come
  // first.
  Make<Joe>("Joe")->SetRating(17);
  EXPECT_EQ(a->GetPoliticalInfo(true), politics + "\nOpposition rating: 17%");
  const std::string society = "\nPopulation: 10\nFree housing places: -10\nCrime rate: 1.5";
  const std::string economy =
      "\nCurrency: Dystopian coupon\nIncome tax: 20%\nCorporate tax: 30%\nGDP: 0";
  // The foreign view shows cooperation but neither budget nor ecology; the home view below shows
  // the opposition rating in its place and adds both. Energy 1.005 prints as 1.
  EXPECT_EQ(a->GetDescription(false),
            name + "\n" + politics + "\nCooperation: -4" + society + economy + "\nSpare energy, MW: 1");
  EXPECT_EQ(a->GetDescription(true),
            name + "\n" + politics + "\nOpposition rating: 17%" + society + economy + "\nBudget: 0\nSpare energy, MW: 1\nEcology: -3");
  EXPECT_EQ(NeutralTerritory::Instance()->GetSelfName(), "Neutral waters");
}
