/*
 * Checks the population rules of Society: births, deaths, murders, suicides, epidemics, migration
 * and housing. The first tests call static formulas with fixed inputs, and the later ones build a
 * live Society in a StateScene, on a bare ProbeState or on Reich, Dystopia and Utopia where the
 * kind of state matters. SetPopulation is the path that respects housing: it limits the number to
 * the places available, settles tenants and reports real changes to the listeners. Tests that need
 * inhabitants without houses write the population field directly. Results that depend on random
 * draws are checked against bounds rather than exact values.
 */
#include "state/StateTestSupport.h"

#include "game/state/Dystopia.h"
#include "game/state/Reich.h"
#include "game/state/Utopia.h"

using namespace game;
using state_tests::StateScene;

TEST(SocietyFormulas, MurdersAreTheCrimeRateAsAPercentage) {
  struct Case {
    int population;
    float crimeRate;
    int murders;
  };
  // The product is cut down, not rounded: 199 at 1.5 gives 2.985 and so 2 murders, while 200 gives
  // exactly 3.
  for (const Case& c : {Case{200, 1.5f, 3}, Case{199, 1.5f, 2}, Case{0, 1.5f, 0}, Case{200, 0.0f, 0}, Case{85, 100.0f, 85}})
    EXPECT_EQ(Society::Murders(c.population, c.crimeRate), c.murders) << c.population << " at " << c.crimeRate;
}

TEST(SocietyFormulas, EcologyScalesBirthsWithinClamps) {
  struct Case {
    int ecology;
    float factor;
  };
  // The factor moves by 0.04 for each point of ecology: -6 gives 1 - 0.24 = 0.76 and 5 gives 1.2.
  // At -10 the line would reach 0.6, so the lower limit 0.75 holds, and at 20 the upper limit 1.4
  // does.
  for (const Case& c : {Case{-10, 0.75f}, Case{-6, 0.76f}, Case{0, 1.0f}, Case{5, 1.2f}, Case{20, 1.4f}, Case{-100, 0.75f}})
    EXPECT_FLOAT_EQ(Society::BirthFactor(c.ecology), c.factor) << c.ecology;
}

TEST(SocietyFormulas, EpidemicsGrowAndKillByRoundingToEven) {
  struct Case {
    float rate;
    int cases;
    float u;
    int result;
  };
  // Flu: 5 cases grow by 1 or 2; the dead of 6 or 7 cases are 0 or 1.
  for (const Case& c : {Case{0.3f, 5, 0.6f, 1}, Case{0.3f, 5, 1.2f, 2}, Case{0.5f, 5, 1.0f, 2}, Case{0.5f, 7, 1.0f, 4}})
    EXPECT_EQ(Epidemy::NewCases(c.rate, c.cases, c.u), c.result) << c.rate << " " << c.cases << " " << c.u;
  // The halves again go to the even side: 0.25 × 2 = 0.5 kills nobody, 0.25 × 6 = 1.5 kills 2.
  for (const Case& c : {Case{0.1f, 6, 0.8f, 0}, Case{0.1f, 7, 1.2f, 1}, Case{0.25f, 2, 1.0f, 0}, Case{0.25f, 6, 1.0f, 2}})
    EXPECT_EQ(Epidemy::Deaths(c.rate, c.cases, c.u), c.result) << c.rate << " " << c.cases << " " << c.u;
}

// Gives each test a new scene with a fixed seed, so the random draws repeat from run to run.
struct SocietyTest : StateScene {};

TEST_F(SocietyTest, CrimeRateStaysAPercentage) {
  Society& society = *Probe()->society;
  struct Case {
    float set, stored;
  };
  for (const Case& c : {Case{-4, 0}, Case{250, 100}, Case{2.5f, 2.5f}}) {
    society.SetCrimeRate(c.set);
    EXPECT_FLOAT_EQ(society.CrimeRate(), c.stored) << c.set;
  }
}

TEST_F(SocietyTest, TheSuicideReportHalvesItsTerms) {
  Society& society = *Probe()->society;
  society.hikikomoriPercent = 1.5f;
  society.suicideRate = 0.02f;
  // ⌊0.5 × (⌊1.5 × 0.01 × 0.02 × k⌋ + s + ⌊0.02 × population⌋)⌋: s is 1 when j = 0, else the counted wave.
  struct Case {
    int population, j, k, counted, expected;
  };
  // The third case adds 0 + 5 + 2 = 7 and halves it to 3. The fourth has j = 0, so its counted 7
  // is ignored: 0 + 1 + 6 = 7, again 3.
  for (const Case& c : {Case{100, 0, 30, 0, 1}, Case{100, 1, 30, 0, 1}, Case{100, 2, 30, 5, 3}, Case{300, 0, 49, 7, 3},
                        Case{0, 1, 25, 0, 0}})
    EXPECT_EQ(society.Suicides(c.population, c.j, c.k, c.counted), c.expected)
        << c.population << " j=" << c.j << " counted=" << c.counted;
}

TEST_F(SocietyTest, WithoutHousesNobodyCanLiveHereAndNoChangeIsNoEvent) {
  Society& society = *Probe()->society;
  std::vector<std::pair<int, int>> changes;
  society.OnChangedPopulation.push_back([&](int delta, int population) { changes.emplace_back(delta, population); });
  // No house was added, so the limit is 0 and the request for 84 leaves the population where it
  // was.
  society.SetPopulation(84);
  EXPECT_EQ(society.Population(), 0);
  EXPECT_TRUE(changes.empty());
  EXPECT_FALSE(ui->informationBoard.shown);  // only the player's state complains about housing
}

TEST_F(SocietyTest, HousingSpreadsTheChangeOverHousesWithinTheirCapacities) {
  auto* state = Probe();
  Society& society = *state->society;
  // The three capacities add up to 40, the limit for every step below.
  House* a = HouseFor(state, 15);
  House* b = HouseFor(state, 15);
  House* c = HouseFor(state, 10);
  std::vector<std::pair<int, int>> changes;
  society.OnChangedPopulation.push_back([&](int delta, int population) { changes.emplace_back(delta, population); });
  struct Step {
    int set, population;
  };
  for (const Step& step : {Step{25, 25}, Step{40, 40}, Step{55, 40}, Step{12, 12}, Step{-3, 0}}) {
    society.SetPopulation(step.set);
    EXPECT_EQ(society.Population(), step.population) << "set " << step.set;
    // The tenants must add up to the population after each step, whether people move in or out.
    EXPECT_EQ(a->tenants + b->tenants + c->tenants, step.population) << "set " << step.set;
    for (House* house : {a, b, c}) EXPECT_LE(house->tenants, house->capacity);
    for (House* house : {a, b, c}) EXPECT_GE(house->tenants, 0);
  }
  ASSERT_EQ(changes.size(), 4u);  // 55 clamps to the 40 already there: no change
  // The listener gets the change that really happened: the request for -3 stops at 0, so 12 people
  // leave, not 15.
  EXPECT_EQ(changes[3], std::make_pair(-12, 0));
}

TEST_F(SocietyTest, ThePlayersStateIsToldWhenHousesRunOut) {
  auto* reich = Make<Reich>("Reich");
  // The society has to exist before HouseFor is called, because HouseFor raises maxPeopleAvailable
  // only on a state that already has one.
  reich->society = std::make_unique<Society>(reich, 0.05f, 3.5f);
  HouseFor(reich, 15);
  reich->society->SetPopulation(20);
  EXPECT_EQ(reich->society->Population(), 15);
  EXPECT_TRUE(ui->informationBoard.shown);
  EXPECT_EQ(ui->informationBoardText.text, "There are no free flats left. New citizens are sleeping in the parks.");
}

TEST_F(SocietyTest, AtLeastOneIsBornBeforeTheModifiersCutIt) {
  auto* state = Probe(0);
  Society& society = *state->society;
  state->isSameSexMarriageAllowed = false;
  // With no inhabitants the product is 0, and the added 1 is the whole result.
  EXPECT_EQ(society.CalculatePeopleBorn(), 1);
  state->isSameSexMarriageAllowed = true;  // ⌊1 × 0.95⌋
  EXPECT_EQ(society.CalculatePeopleBorn(), 0);
  // 100 inhabitants at 0.05 with the best ecology: ⌊0.05 × 1.4 × 100 × u⌋ + 1 for u in [0.9, 1.1], then × 0.95.
  society.population = 100;
  state->ecology = 40;
  for (int i = 0; i < 30; ++i) {
    const int born = society.CalculatePeopleBorn();
    // The lowest draw gives ⌊6.3⌋ + 1 = 7, cut by 0.95 to 6; the highest gives ⌊7.7⌋ + 1 = 8, cut
    // to 7.
    EXPECT_GE(born, static_cast<int>((6 + 1) * 0.95f));
    EXPECT_LE(born, static_cast<int>((7 + 1) * 0.95f));
  }
}

TEST_F(SocietyTest, TheDayReportsSuicidesAndEpidemicsWithoutTakingThemOffThePopulation) {
  auto* state = Probe();
  Society& society = *state->society;
  // Room for 500 is made first, otherwise SetPopulation would cut the 200 down to the places
  // available.
  HouseFor(state, 500);
  society.SetPopulation(200);
  society.deathCoefficient = 0;  // deaths from age: exactly ⌊1 + 2 × 1⌋ = 3
  society.birthCoefficient = 0;  // births: ⌊0⌋ + 1, × 0.95 → 0
  society.todayCommitedSuicieds = 4;
  // Adding the epidemic already puts its announcement on the information board, before any day is
  // calculated.
  state->epidemies.emplace_back("flu", 0.1f, 5, 0.3f);
  EXPECT_EQ(Board().substr(0, 15), "An epidemic of ");
  int recalculated = 0;
  society.OnCalculatePopulation.push_back([&] { ++recalculated; });

  const PopulationGrowth growth = society.CalculatePopulationGrowth();
  EXPECT_EQ(growth.born, 0);
  EXPECT_EQ(growth.migrants, 0);
  EXPECT_EQ(growth.diedFromAge, 3);
  EXPECT_EQ(growth.diedFromMuders, 3);
  EXPECT_EQ(growth.diedFromWars, 0);
  EXPECT_GE(growth.diedFromSuicide, 2);  // ⌊0.5 × (0 + s + 4)⌋ with s = 1 or the 4 counted
  EXPECT_LE(growth.diedFromSuicide, 4);
  EXPECT_LE(growth.diedFromEpidemies, 1);
  // Only the 3 dead of age and the 3 murdered (1.5% of 200) are taken off; suicides and epidemic
  // deaths appear in the report alone.
  EXPECT_EQ(society.Population(), 200 - 3 - 3);
  EXPECT_EQ(society.todayCommitedSuicieds, 0);
  // The 5 cases grow by 1 or 2 before the dead are removed, so the remaining cases plus the dead
  // give back the grown number.
  EXPECT_EQ(state->epidemies[0].casesNumber + growth.diedFromEpidemies == 6 ||
                state->epidemies[0].casesNumber + growth.diedFromEpidemies == 7,
            true);
  EXPECT_EQ(recalculated, 1);

  state->epidemies[0].Stop();  // a stopped epidemic kills nobody more and leaves the list
  EXPECT_EQ(society.CalculateDeathsFromAllEpidemies(), 0);
  EXPECT_TRUE(state->epidemies.empty());
}

TEST_F(SocietyTest, MigrantsComeOnlyToThePlayerAndOnlyThroughOpenBorders) {
  auto* reich = Make<Reich>("Reich");
  reich->society = std::make_unique<Society>(reich, 0.05f, 3.5f);
  auto* dystopia = Make<Dystopia>("Dystopia");
  dystopia->society = std::make_unique<Society>(dystopia, 0.05f, 3.5f);
  // Written directly, since these states have no houses and SetPopulation would keep them at 0.
  dystopia->society->population = 1000;
  auto* utopia = Make<Utopia>("Utopia");
  utopia->society = std::make_unique<Society>(utopia, 0.05f, 3.5f);
  utopia->society->population = 100;
  EXPECT_EQ(dystopia->society->CalculateMigrantsArrived(), 0);
  int most = 0;
  for (int i = 0; i < 100; ++i) {
    const int migrants = reich->society->CalculateMigrantsArrived();
    EXPECT_LE(migrants, 30 + 3);  // ⌊1.5 × 0.02 × 1000⌋ + ⌊1.5 × 0.02 × 100⌋
    most = std::max(most, migrants);
  }
  // Utopia can send at most 3, so a maximum above 20 shows that Dystopia's share really arrives.
  EXPECT_GT(most, 20);
  reich->SetIsBorderWithDystopiaOpened(false);
  // With Dystopia closed only Utopia's share is left, at most ⌊1.5 × 0.02 × 100⌋ = 3.
  for (int i = 0; i < 100; ++i) EXPECT_LE(reich->society->CalculateMigrantsArrived(), 3);
  reich->SetIsBorderWithUtopiaOpened(false);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(reich->society->CalculateMigrantsArrived(), 0);
  EXPECT_EQ(dystopia->society->Population(), 1000);  // the neighbours do not notice
}

TEST_F(SocietyTest, PlaceLeftPercentsAndTheDescription) {
  auto* state = Probe();
  Society& society = *state->society;
  EXPECT_EQ(society.GetHowMuchPlaceLeftPercents(), 0);  // no places at all counts as none left
  HouseFor(state, 40);
  society.SetPopulation(30);
  // 10 of the 40 places are free, which is 25 percent.
  EXPECT_EQ(society.GetHowMuchPlaceLeftPercents(), 25);
  EXPECT_EQ(society.placesForPeopleLeft(), 10);
  EXPECT_EQ(society.GetDescription(true), "\nPopulation: 30\nFree housing places: 10\nCrime rate: 1.5");
  EXPECT_EQ(society.GetDescription(false), society.GetDescription(true));
}
