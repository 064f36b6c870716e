/*
 * Checks the neighbouring states from their pure rules up to their behaviour over time. The
 * decision rules run without any scene, on scripted draws that make the outcome exact and show
 * which rolls were asked for. The start tests then build one state in an empty scene and compare
 * its figures with the ranges its start routine may choose from. The last tests put several states
 * together for the tick order and for the nuclear strike, which depends on a war, a warning and
 * repeated chances.
 */
#include "state/StateTestSupport.h"

#include "engine/Display.h"
#include "game/Game.h"

#include "game/state/Dystopia.h"
#include "game/state/Reich.h"
#include "game/state/Sealand.h"
#include "game/state/Utopia.h"

using namespace game;
using state_tests::ProbeCharacter;
using state_tests::ScriptedRolls;
using state_tests::StateScene;

namespace {

using Decision = NeighbourBuilding::Decision;

// One row of the decision table: the inputs of Decide, the numbers its rolls will return in order,
// and the decision and roll requests expected from them.
struct DecisionCase {
  const char* name;
  NeighbourBuilding rules;
  int placeLeft, houses, militaryRate;
  float cooperation, energy;
  // Exactly as many values as the rules should consume; a value left over fails the row just like
  // a wrong decision.
  std::vector<double> draws;
  Decision expected;
  // The ranges in the order they are asked for, so a changed chance is caught even where the
  // scripted result would stay the same.
  std::vector<std::string> calls;
};

TEST(NeighbourBuilding, DailyDecisionsDrawOnlyWhatTheirRulesNeed) {
  const NeighbourBuilding utopia = Utopia::buildingRules, dystopia = Dystopia::buildingRules;
  // The order is house, army, power. With 25 places left Utopia first rolls 1 in 4 and then, if
  // that fails, 1 in 12; with 26 it goes straight to 1 in 12. Removal is rolled only when no house
  // is built, and a winning roll still spares the last house. Dystopia counts as short at 20
  // places and not at 21, and as low on power at 1.0 and not at 1.05.
  const std::vector<DecisionCase> cases = {
      {"short of places and lucky", utopia, 25, 2, 0, 0, 5, {0, 7}, {true, false, false, false}, {"Int(0,4)", "Int(0,30)"}},
      {"short of places, unlucky, then the 1 in 12", utopia, 10, 2, 0, 0, 5, {2, 0, 7},
       {true, false, false, false}, {"Int(0,4)", "Int(0,12)", "Int(0,30)"}},
      {"places to spare: only the 1 in 12", utopia, 26, 2, 0, 0, 5, {0, 7}, {true, false, false, false},
       {"Int(0,12)", "Int(0,30)"}},
      {"a house comes down", utopia, 60, 2, 0, 0, 5, {3, 0, 7}, {false, true, false, false},
       {"Int(0,12)", "Int(0,15)", "Int(0,30)"}},
      {"the last house stays", utopia, 60, 1, 0, 0, 5, {3, 0, 7}, {false, false, false, false},
       {"Int(0,12)", "Int(0,15)", "Int(0,30)"}},
      {"militarism and exactly one", utopia, 60, 2, 2, 1, 5, {3, 4, 1.0, 7}, {false, false, true, false},
       {"Int(0,12)", "Int(0,15)", "Real(0,3)", "Int(0,30)"}},
      {"militarism of one is not enough", utopia, 60, 2, 1, 1, 5, {3, 4, 7}, {false, false, false, false},
       {"Int(0,12)", "Int(0,15)", "Int(0,30)"}},
      {"low power and lucky", utopia, 60, 2, 0, 0, 1.2f, {3, 4, 0}, {false, false, false, true},
       {"Int(0,12)", "Int(0,15)", "Int(0,4)"}},
      {"low power, unlucky, then the 1 in 30", utopia, 60, 2, 0, 0, 1.2f, {3, 4, 1, 0},
       {false, false, false, true}, {"Int(0,12)", "Int(0,15)", "Int(0,4)", "Int(0,30)"}},
      {"Dystopia: tighter houses, 1 in 40 power", dystopia, 21, 3, 0, 0, 1.05f, {5, 5, 39},
       {false, false, false, false}, {"Int(0,12)", "Int(0,15)", "Int(0,40)"}},
      {"Dystopia: at its thresholds", dystopia, 20, 3, 0, 0, 1.0f, {0, 0}, {true, false, false, true},
       {"Int(0,4)", "Int(0,4)"}},
  };
  for (const auto& c : cases) {
    ScriptedRolls rolls(c.draws);
    const Decision d = c.rules.Decide(c.placeLeft, c.houses, c.militaryRate, c.cooperation, c.energy, rolls);
    EXPECT_EQ(d.buildHouse, c.expected.buildHouse) << c.name;
    EXPECT_EQ(d.removeHouse, c.expected.removeHouse) << c.name;
    EXPECT_EQ(d.buildArmy, c.expected.buildArmy) << c.name;
    EXPECT_EQ(d.buildPower, c.expected.buildPower) << c.name;
    EXPECT_EQ(rolls.calls, c.calls) << c.name;
    // An empty script proves that no expected roll was skipped.
    EXPECT_TRUE(rolls.values.empty()) << c.name;
  }
}

TEST(NeighbourBuilding, BadBloodNeverBuildsAnArmy) {
  testing_support::TestRuntime t(9);
  RuntimeRolls rolls;
  // Real random draws are used because the claim is about any roll: with cooperation at -5, even a
  // military rate of 5 must not lead to an army in 2000 tries.
  for (int i = 0; i < 2000; ++i)
    EXPECT_FALSE(Utopia::buildingRules.Decide(60, 2, 5, -5, 5, rolls).buildArmy);
}

TEST(DystopiaRules, StatuesComeAfterTheFirstWeekAtOneInEight) {
  struct Case {
    int day;
    std::vector<double> draws;
    bool build;
  };
  // Day 8 has no scripted draw because it is refused before any roll; day 9 is the first on which
  // the roll counts, with 0 building and 3 not.
  for (const Case& c : {Case{8, {}, false}, Case{9, {0}, true}, Case{9, {3}, false}, Case{30, {0}, true}}) {
    ScriptedRolls rolls(c.draws);
    EXPECT_EQ(Dystopia::ShouldBuildStatue(c.day, rolls), c.build) << c.day;
    EXPECT_TRUE(rolls.values.empty()) << c.day;
  }
}

TEST(DystopiaRules, TheNuclearStrikeNeedsTheWarningTheWarAndOneInFour) {
  struct Case {
    bool warned, atWar;
    std::vector<double> draws;
    bool launch;
  };
  // Only the rows with both conditions met carry a draw. The others expect the refusal to come
  // before the dice are touched.
  for (const Case& c : {Case{true, true, {0}, true}, Case{true, true, {1}, false}, Case{true, false, {}, false},
                        Case{false, true, {}, false}, Case{false, false, {}, false}}) {
    ScriptedRolls rolls(c.draws);
    EXPECT_EQ(Dystopia::ShouldLaunchNuclearStrike(c.warned, c.atWar, rolls), c.launch) << c.warned << c.atWar;
    EXPECT_TRUE(rolls.values.empty());
  }
}

// Neighbours started in a bare scene: no map, houses put in by hand.
struct NeighbourStartTest : StateScene {
  template <class T>
  T* Started(int places) {
    // The object is named after its type, and the house has to be in place before the people
    // arrive. The two runs add up to 1.8 s, by which time the start values are expected to be set.
    // With zero places no house is made, which is how Sealand is started.
    auto* state = Make<T>(std::string(T::kTypeName));
    Run(0.1);  // the records exist; the population comes at 0.2 s
    if (places > 0) HouseFor(state, places);
    Run(1.7);
    return state;
  }
};

TEST_F(NeighbourStartTest, UtopiaStartsGreenRichAndGovernedByPrescott) {
  // The character is created before the state so that he is already in the scene while the start
  // routine looks for its governor.
  auto* prescott = Make<ProbeCharacter>("Prescott", CharacterIds::Prescott);
  auto* utopia = Started<Utopia>(100);
  // Population, budget and rating are drawn at random, so they are checked as ranges with an open
  // upper end; the taxes and rates around them are fixed.
  EXPECT_GE(utopia->society->Population(), 45);
  EXPECT_LT(utopia->society->Population(), 50);
  EXPECT_FLOAT_EQ(utopia->society->birthCoefficient, 0.048f);
  EXPECT_FLOAT_EQ(utopia->society->deathCoefficient, 2.8f);
  EXPECT_FLOAT_EQ(utopia->economy->incomeTax, 0.63f);
  EXPECT_FLOAT_EQ(utopia->economy->GDPPerCapita, 2.3f);
  EXPECT_GE(utopia->economy->Budget(), 120);
  EXPECT_LT(utopia->economy->Budget(), 130);
  EXPECT_EQ(utopia->economy->currency.selfName, "Utopian credit");
  EXPECT_FLOAT_EQ(utopia->economy->currency.rateToStandartUnit, 3);
  EXPECT_GE(utopia->politics->rulerRating, 30);
  EXPECT_LT(utopia->politics->rulerRating, 60);
  EXPECT_FLOAT_EQ(utopia->stateCourseCompass.Economic(), -4.5f);
  EXPECT_FLOAT_EQ(utopia->stateCourseCompass.Social(), -1.5f);
  EXPECT_EQ(utopia->dayToUnlockNuclearWeapon, 14);
  EXPECT_EQ(utopia->economy->pensionFund, nullptr);
  EXPECT_NE(utopia->army, nullptr);
  EXPECT_EQ(utopia->governor.get(), prescott);
  EXPECT_TRUE(utopia->doApplyAI());
  EXPECT_EQ(Utopia::instance(), utopia);
}

TEST_F(NeighbourStartTest, DystopiaStartsPoorLoyalAndGovernedByTheDictator) {
  // As with Utopia, the governor has to exist before the state starts.
  auto* dictator = Make<ProbeCharacter>("Dictator", CharacterIds::Dictator);
  auto* dystopia = Started<Dystopia>(200);
  EXPECT_GE(dystopia->society->Population(), 110);
  EXPECT_LT(dystopia->society->Population(), 125);
  EXPECT_FLOAT_EQ(dystopia->society->birthCoefficient, 0.055f);
  EXPECT_FLOAT_EQ(dystopia->society->deathCoefficient, 3.7f);
  EXPECT_FLOAT_EQ(dystopia->economy->incomeTax, 0.28f);
  EXPECT_FLOAT_EQ(dystopia->economy->GDPPerCapita, 0.77f);
  EXPECT_GE(dystopia->economy->Budget(), 70);
  EXPECT_LT(dystopia->economy->Budget(), 80);
  EXPECT_EQ(dystopia->economy->currency.selfName, "Dystopian coupon");
  EXPECT_EQ(dystopia->politics->rulerRating, 146);
  EXPECT_FLOAT_EQ(dystopia->stateCourseCompass.Economic(), -2.5f);
  EXPECT_FLOAT_EQ(dystopia->stateCourseCompass.Social(), 7.5f);
  EXPECT_EQ(dystopia->dayToUnlockNuclearWeapon, 8);
  // Asserted and not merely expected, because the lines after it read through the pointer.
  ASSERT_NE(dystopia->economy->pensionFund, nullptr);
  EXPECT_EQ(dystopia->economy->pensionFund->type, PensionSystemType::SocialInsurance);
  EXPECT_EQ(dystopia->economy->pensionFund->age, 65);
  EXPECT_FLOAT_EQ(dystopia->economy->pensionFund->dailyContribution, 0.05f);
  EXPECT_EQ(dystopia->governor.get(), dictator);
  // 146 % is shown as it stands and never drifts.
  EXPECT_NE(dystopia->GetPoliticalInfo(false).find("Approval rating: 146%"), std::string::npos);
  for (int day = 0; day < 20; ++day) dystopia->DayTick();
  EXPECT_EQ(dystopia->politics->rulerRating, 146);
}

TEST_F(NeighbourStartTest, SealandKeepsItsPeopleWithoutHousesAndHasNoArmy) {
  auto* sealand = Started<Sealand>(0);
  // People settle here although Started was given no places, so this state's population must not
  // be limited by housing.
  EXPECT_GE(sealand->society->Population(), 5);
  EXPECT_LT(sealand->society->Population(), 10);
  EXPECT_FLOAT_EQ(sealand->economy->incomeTax, 0.33f);
  EXPECT_FLOAT_EQ(sealand->economy->GDPPerCapita, 4.3f);
  EXPECT_GE(sealand->economy->Budget(), 120);
  EXPECT_LT(sealand->economy->Budget(), 130);
  EXPECT_FLOAT_EQ(sealand->economy->currency.rateToStandartUnit, 8);
  EXPECT_FLOAT_EQ(sealand->stateCourseCompass.Economic(), 2.5f);
  EXPECT_FLOAT_EQ(sealand->stateCourseCompass.Social(), -4.5f);
  EXPECT_EQ(sealand->dayToUnlockNuclearWeapon, 0);
  EXPECT_EQ(sealand->army, nullptr);
  EXPECT_EQ(sealand->governor.get(), nullptr);
  // The panel shows a name and nothing else for a platform in the sea.
  EXPECT_EQ(sealand->GetDescription(false), "Sealand\n");
  // Sealand lives in the scene but is left out of the list that the clock walks through each day.
  const auto order = AState::DayTickOrder();
  EXPECT_EQ(std::find(order.begin(), order.end(), sealand), order.end());
}

TEST_F(NeighbourStartTest, TheClockTicksReichDystopiaThenUtopia) {
  // Created in exactly the reverse of the expected order, so the result can't come from the order
  // of creation.
  auto* utopia = Make<Utopia>("Utopia");
  auto* dystopia = Make<Dystopia>("Dystopia");
  auto* reich = Make<Reich>("Reich");
  EXPECT_EQ(AState::DayTickOrder(), (std::vector<AState*>{reich, dystopia, utopia}));
}

TEST_F(NeighbourStartTest, DystopiaStrikesOnceWarnedAndAtWarAndOnlyOnce) {
  game::RegisterGame(t.runtime);  // the bomb's template
  // Each comparison adds 0 or 1, so n is the number of bomb sprites in the scene.
  auto bombs = [&] {
    int n = 0;
    for (auto* sprite : t.runtime.FindObjectsOfType<engine::SpriteRenderer>()) n += sprite->sprite == "nuclear_bomb";
    return n;
  };
  auto* dystopia = Started<Dystopia>(200);
  auto* reich = Make<Reich>("Reich");
  bool warned = false;
  // The flag is captured by reference, so the test can flip it halfway and the state sees the new
  // value at its next check.
  dystopia->isPlayerWarnedAboutNuclearWeapon = [&] { return warned; };
  reich->StartWar(dystopia);
  // At war but not yet warned: six checks go by in a minute, and none may open the screen.
  Run(60);
  EXPECT_FALSE(ui->nuclearWarScreen.shown);
  warned = true;
  Run(200);  // 1 in 4 every 10 s: twenty chances
  // Twenty misses in a row have a chance of 0.75 to the 20th power, about 0.3 %.
  EXPECT_TRUE(ui->nuclearWarScreen.shown);
  // As many chances again, with the war and the warning still in force; a strike that could repeat
  // would very likely leave a second bomb.
  Run(200);
  EXPECT_EQ(bombs(), 1);
}

}  // namespace
