/*
 * Checks the offers, answers and city rounds of Prescott, who speaks for Utopia. The PrescottLevel
 * fixture brings him in with goodwill at 0, an empty queue and a budget of 1000; the tests then
 * read offer conditions directly or send answers through React and compare Reich and Utopia before
 * and after. Randomly drawn results are repeated many times to find their bounds. His city rounds
 * take their dice as an argument, so scripted rolls decide what is built or pulled down and also
 * record which rolls were asked for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "characters/CharacterLevel.h"
#include "game/buildings/House.h"
#include "game/buildings/PowerGenerator.h"
#include "game/buildings/Wall.h"
#include "game/characters/Prescott.h"
#include "game/chronicle/NewsManager.h"
#include "game/core/Date.h"
#include "game/map/Hex.h"
#include "game/map/Map.h"
#include "game/persistence/Localization.h"
#include "game/state/Economy.h"
#include "game/state/Reich.h"
#include "game/state/Society.h"
#include "game/state/Utopia.h"
#include "game/ui/LevelUI.h"
#include "game/units/Solider.h"
#include "state/StateTestSupport.h"

using namespace game;

namespace prescott_test {

using R = PrescottReactions;
int Id(R r) { return static_cast<int>(r); }

struct PrescottLevel : testing_support::CharacterLevel {
  Prescott* prescott = nullptr;
  Utopia* utopia = nullptr;
  // Dice for his city; they live as long as the level, like the routine that rolls them.
  state_tests::ScriptedRolls dice{{}};
  // The order matters: the level must exist before Prescott can arrive, and only after his arrival
  // is the queue emptied, so that nothing he queued on the way in is left. The goodwill of 0 keeps
  // the harvest closed until a test raises it.
  void SetUp() override {
    CharacterLevel::SetUp();
    prescott = Arrive<Prescott>("Prescott");
    utopia = Utopia::instance();
    utopia->cooperationRate = 0;
    queue->StopAllOffers();
    reich().economy->SetBudget(1000);
  }
  // Goes straight to React, past queue and condition, so a test can give any answer in any state.
  void Answer(R reaction, bool accept) { prescott->React(Id(reaction), accept); }
  template <class T>
  size_t Count(const AState* state) {
    // Counts the hexes of the given state that hold a T, so the result shows what stands on the
    // map now.
    return AState::FindMap()->GetHexesWith<T>(state).size();
  }
  // Asks for both the shown flag and the right text, so neither a hidden board nor another message
  // passes.
  bool BoardShows(const std::string& key) {
    const LevelUI* ui = LevelUI::instance();
    return ui->informationBoard.shown &&
           ui->informationBoardText.text == Localization::GetLocalized("information_" + key);
  }
  // Every value an answer's draw gives over many tries: the lowest and the highest.
  static std::pair<int, int> Span(const std::function<int()>& draw) {
    // Starting values far outside anything drawn, so the first draw replaces both.
    int low = 1 << 30, high = -(1 << 30);
    // Callers compare the result with exact ends, so both must turn up. With eight equally likely
    // values the chance of missing a given one is (7/8) to the power of 600, which is practically
    // nil.
    for (int i = 0; i < 600; ++i) {
      const int value = draw();
      low = std::min(low, value);
      high = std::max(high, value);
    }
    return {low, high};
  }
};

TEST_F(PrescottLevel, ArrivesWithSixOffersInHisOrderAndNoPrices) {
  EXPECT_FLOAT_EQ(prescott->additionalDelay, 0);
  ASSERT_EQ(prescott->offers.size(), 6u);
  EXPECT_TRUE(prescott->offersCalledOutside.empty());
  struct Row {
    std::vector<std::string> texts;  // the variants the text may have been fixed to
    R reaction;
    float probability;
    // An empty optional means the offer carries no dots at all, which is not the same as a list
    // holding dot 0.
    std::optional<std::vector<int>> dots;
    bool drawAction;
  } rows[] = {
      {{"prescott_restoreYourEcologyOrWeShallAttack"}, R::RestoreYourEcologyOrWeShallAttack, 0.28f, {}, false},
      {{"prescott_moveToCommonGoal_0", "prescott_moveToCommonGoal_1", "prescott_moveToCommonGoal_2"},
       R::MoveToCommonGoal,
       0.5f,
       {},
       true},
      {{"prescott_shareHarvest_0", "prescott_shareHarvest_1"}, R::ShareHarvest, 0.25f, std::vector<int>{3}, true},
      {{"prescott_stopHouseHeating"}, R::StopHouseHeating, 0.2f, std::vector<int>{0, 1}, true},
      {{"prescott_closeRampiWell"}, R::CloseRampiWell, 0.2f, std::vector<int>{0}, true},
      {{"prescott_buildAWall"}, R::BuildAWall, 0.1f, std::vector<int>{3}, false},
  };
  // Rows and offers are paired by position, so this checks the order too. The size assertion above
  // keeps the index inside the list.
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Offer& offer = *prescott->offers[i];
    const Row& row = rows[i];
    SCOPED_TRACE(offer.text);
    // An offer with several variants settles on one of them when it is built, so any text from the
    // row is accepted.
    EXPECT_NE(std::find(row.texts.begin(), row.texts.end(), offer.text), row.texts.end());
    EXPECT_EQ(offer.reactionId, Id(row.reaction));
    EXPECT_FLOAT_EQ(offer.probability, row.probability);
    EXPECT_EQ(offer.dots, row.dots);
    EXPECT_EQ(static_cast<bool>(offer.doWhenOfferShown), row.drawAction);
    EXPECT_FALSE(offer.calculatePrice);
  }
}

TEST_F(PrescottLevel, OffersComeOnlyWhileTheirConditionsHold) {
  // Two limits can be read from the rows. The threat needs an ecology below 0: it is closed at 0
  // and open at -1. The harvest needs a goodwill of at least 1: it is closed at 0.9 and open at 1.
  // Neither has a flag that ends it, so both stay open in the last row, where the four others are
  // closed.
  struct Case {
    const char* what;
    int ecology;
    float cooperation;
    bool cooperated, heatingOffered, wellOffered, wallBuilt;
    bool attack, commonGoal, harvest, heating, well, wall;
  } cases[] = {
      {"a fresh neighbour", 0, 0, false, false, false, false, false, true, false, true, true, true},
      {"ruined nature, friendly Utopia", -1, 1, false, false, false, false, true, true, true, true, true, true},
      {"goodwill just short", 5, 0.9f, false, false, false, false, false, true, false, true, true, true},
      {"everything already offered", -3, 2, true, true, true, true, true, false, true, false, false, false},
  };
  // Each pass writes all six inputs, so unlike rows that build on one another these can be moved
  // freely.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reich().ecology = c.ecology;
    utopia->cooperationRate = c.cooperation;
    prescott->offeredToCooperate = c.cooperated;
    prescott->offeredToDestroyHeatSystem = c.heatingOffered;
    prescott->offeredToCloseTheWell = c.wellOffered;
    prescott->isWallBuilt = c.wallBuilt;
    // Must stand in the order of prescott->offers, as the loop below pairs them by index.
    const bool expected[] = {c.attack, c.commonGoal, c.harvest, c.heating, c.well, c.wall};
    for (size_t i = 0; i < prescott->offers.size(); ++i)
      EXPECT_EQ(prescott->offers[i]->offerCondition(), expected[i]) << prescott->offers[i]->text;
  }
}

TEST_F(PrescottLevel, DrawingAnOfferRetiresTheOnesThatComeOncePerReign) {
  struct Case {
    R reaction;
    std::function<bool()> retired;  // the gate of the offer that no longer comes
  } cases[] = {
      {R::MoveToCommonGoal, [&] { return !prescott->CanOfferGoToLightFuture(); }},
      // the harvest, once offered, also ends the call to the common goal
      {R::ShareHarvest, [&] { return !prescott->CanOfferGoToLightFuture(); }},
      {R::StopHouseHeating, [&] { return !prescott->CanOfferToStopHeating(); }},
      {R::CloseRampiWell, [&] { return !prescott->CanOfferToCloseWell(); }},
  };
  // Enough goodwill for the harvest, which the last line needs to find still open after all the
  // draws.
  utopia->cooperationRate = 2;
  for (const Case& c : cases) {
    // The common goal and the harvest set the same flag, so without this reset the harvest's case
    // would start out retired.
    prescott->offeredToCooperate = prescott->offeredToDestroyHeatSystem = prescott->offeredToCloseTheWell = false;
    // The reaction number serves as the index into offers. That works as long as the reactions are
    // numbered in the order in which the offers are built.
    const auto& offer = prescott->offers[static_cast<size_t>(Id(c.reaction))];
    EXPECT_FALSE(c.retired()) << offer->text;
    offer->doWhenOfferShown();
    EXPECT_TRUE(c.retired()) << offer->text;
  }
  EXPECT_TRUE(Prescott::CanShareHarvest());  // the harvest itself keeps coming while goodwill lasts
}

TEST_F(PrescottLevel, AnswersMoveGoodwillAndTheCompass) {
  // The bounds are signed, so the low one is the more negative: accepting the heating plan draws 9
  // to 14 and moves the economic axis by -1.4 to -0.9. Refusals do not simply mirror acceptances:
  // refusing to close the well still moves the axis down, by 0.4 to 0.7. Either answer to the
  // threat leaves goodwill and compass alone.
  struct Case {
    R reaction;
    bool accept;
    float cooperation;
    float economicLow, economicHigh;  // the compass moves a tenth of the drawn value
    float social;
  } cases[] = {
      {R::MoveToCommonGoal, true, 1, -0.8f, -0.6f, 0},
      {R::MoveToCommonGoal, false, -1, 0.6f, 0.8f, 0},
      {R::ShareHarvest, false, 0, 0, 0, 0},
      {R::StopHouseHeating, true, 0, -1.4f, -0.9f, 0},
      {R::StopHouseHeating, false, -1, 0.5f, 0.8f, 0},
      {R::CloseRampiWell, true, 0, -1.0f, -0.6f, 0},
      {R::CloseRampiWell, false, -1, -0.7f, -0.4f, 0},
      {R::BuildAWall, true, 1, 0.5f, 0.6f, 0.3f},
      {R::BuildAWall, false, -2, 0, 0, 0},
      {R::RestoreYourEcologyOrWeShallAttack, true, 0, 0, 0, 0},
      {R::RestoreYourEcologyOrWeShallAttack, false, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(Id(c.reaction)) + (c.accept ? " accepted" : " declined"));
    for (int i = 0; i < 40; ++i) {
      // Goodwill and compass both add up, so they start afresh before each draw.
      utopia->cooperationRate = 0;
      reich().stateCourseCompass = PoliticalCompass();
      Answer(c.reaction, c.accept);
      EXPECT_FLOAT_EQ(utopia->cooperationRate, c.cooperation);
      // The small margin allows for float rounding at the ends of the range.
      EXPECT_GE(reich().stateCourseCompass.Economic(), c.economicLow - 1e-4f);
      EXPECT_LE(reich().stateCourseCompass.Economic(), c.economicHigh + 1e-4f);
      EXPECT_NEAR(reich().stateCourseCompass.Social(), c.social, 1e-4f);
    }
  }
}

TEST_F(PrescottLevel, TheHarvestPaysMoreTheFriendlierUtopiaIs) {
  // Both ends rise by two for each point of goodwill, from 8 and 15 at none: for 2.5 that gives 8
  // + 5 = 13 and 15 + 5 = 20.
  struct Case {
    float cooperation;
    int low, high;
  } cases[] = {{3, 14, 21}, {1, 10, 17}, {2.5f, 13, 20}};
  for (const Case& c : cases) {
    utopia->cooperationRate = c.cooperation;
    const auto [low, high] = Span([&] {
      const int before = reich().economy->Budget();
      Answer(R::ShareHarvest, true);
      return reich().economy->Budget() - before;
    });
    EXPECT_EQ(low, c.low) << c.cooperation;
    EXPECT_EQ(high, c.high) << c.cooperation;
  }
  EXPECT_TRUE(BoardShows("youGotPrescottGift"));

  // An accepted harvest is published once; the refusal further down changes neither the budget nor
  // the number of news.
  const int published = NewsManager::Instance()->published;
  Answer(R::ShareHarvest, true);
  EXPECT_EQ(NewsManager::Instance()->published, published + 1);
  const int budget = reich().economy->Budget();
  Answer(R::ShareHarvest, false);
  EXPECT_EQ(reich().economy->Budget(), budget);
  EXPECT_EQ(NewsManager::Instance()->published, published + 1);
}

TEST_F(PrescottLevel, ColdHousesAndAClosedWellCostPeopleAndTellTheirNewsLater) {
  struct Case {
    R reaction;
    int lossLow, lossHigh;
    int ecology;
    const char* board;
    double delay;
  } cases[] = {{R::StopHouseHeating, 10, 21, 1, "youDestroyedHeatSystem", 4},
               {R::CloseRampiWell, 15, 22, 0, "wellWasClosed", 3}};
  Society& society = *reich().society;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.board);
    // Takes down the message of the previous case, so that the check before the delay is over
    // starts from a hidden board.
    LevelUI::instance()->HideInformationBoeard();
    const int population = society.Population();
    // With fewer people than the largest loss, the population could not fall by the full amount
    // and the bounds would be wrong.
    ASSERT_GE(population, c.lossHigh);
    reich().ecology = 0;
    Answer(c.reaction, true);
    EXPECT_GE(population - society.Population(), c.lossLow);
    EXPECT_LE(population - society.Population(), c.lossHigh);
    EXPECT_EQ(reich().ecology, c.ecology);
    // The board is checked 0.1 seconds before and after its time: at 3.9 and 4.1 for the heating,
    // at 2.9 and 3.1 for the well.
    Run(c.delay - 0.1);
    EXPECT_FALSE(LevelUI::instance()->informationBoard.shown);
    Run(0.2);
    EXPECT_TRUE(BoardShows(c.board));

    const int left = society.Population();
    Answer(c.reaction, false);  // a refusal costs goodwill, never people
    EXPECT_EQ(society.Population(), left);
    EXPECT_EQ(reich().ecology, c.ecology);
  }
  const auto [low, high] = Span([&] {
    // Six hundred acceptances would take at least 9000 people, so the population is refilled
    // before each one.
    society.SetPopulation(100);
    const int before = society.Population();
    Answer(R::CloseRampiWell, true);
    return before - society.Population();
  });
  EXPECT_EQ(low, 15);
  EXPECT_EQ(high, 22);
}

TEST_F(PrescottLevel, TheWesternWallOnDayTenCostsHalfAndClosesTheBorder) {
  Date::Instance()->SetDay(10);
  // Half of Stephan's 75 to 85 for the same day, in whole numbers: 37 and 42.
  const auto [low, high] = Span(&Prescott::CalculateWallPrice);
  EXPECT_EQ(low, 37);
  EXPECT_EQ(high, 42);

  // The border hexes are collected once before the answer, so the same ones are checked for being
  // bare now and for carrying a wall later.
  const auto border = AState::FindMap()->GetBorderline(&reich(), utopia, MapDirection::West, true);
  ASSERT_FALSE(border.empty());
  for (const Hex* hex : border) ASSERT_EQ(hex->wall, nullptr);
  reich().society->SetCrimeRate(5);
  utopia->society->SetCrimeRate(2);
  ASSERT_TRUE(reich().IsBorderWithUtopiaOpened());

  // The refusal comes first, while nothing is built, to show that it leaves flag, budget and
  // border untouched.
  Answer(R::BuildAWall, false);
  EXPECT_FALSE(prescott->isWallBuilt);
  EXPECT_EQ(reich().economy->Budget(), 1000);
  EXPECT_TRUE(reich().IsBorderWithUtopiaOpened());

  Answer(R::BuildAWall, true);
  EXPECT_TRUE(prescott->isWallBuilt);
  EXPECT_FALSE(prescott->CanOfferToBuildAWall());
  EXPECT_FALSE(reich().IsBorderWithUtopiaOpened());
  const int paid = 1000 - reich().economy->Budget();
  EXPECT_GE(paid, 37);
  EXPECT_LE(paid, 42);
  // The wall takes a tenth of the crime; the closed border takes another 0.2 to 0.8.
  EXPECT_GE(reich().society->CrimeRate(), 4.5f - 0.8f - 1e-4f);
  // From 5 the wall leaves 4.5, so the closed border must bring the rate to between 3.7 and 4.3.
  EXPECT_LE(reich().society->CrimeRate(), 4.5f - 0.2f + 1e-4f);
  // Utopia's own crime falls as well, from 2 to 1.4.
  EXPECT_NEAR(utopia->society->CrimeRate(), 1.4f, 1e-4f);
  for (const Hex* hex : border) {
    ASSERT_NE(hex->wall, nullptr) << hex->ToString();
    EXPECT_EQ(hex->wall->wallState, WallState::West);
  }
}

// Each answer in a level of its own: a second soldier may draw the first one's row,
// find its front hex taken and stay at home, as the rules let it.
struct PrescottThreat : PrescottLevel, testing::WithParamInterface<bool> {};

TEST_P(PrescottThreat, EitherAnswerSendsAUtopianSoldierEast) {
  // Utopia may already have soldiers on the map, so the test waits for one more than before, for
  // up to thirty seconds.
  const size_t soldiers = Count<Solider>(utopia);
  Answer(R::RestoreYourEcologyOrWeShallAttack, GetParam());
  EXPECT_TRUE(RunUntil([&] { return Count<Solider>(utopia) > soldiers; }, 30));
}

// testing::Bool supplies false and true, which the test passes on as the answer; the lambda turns
// them into readable test names.
INSTANTIATE_TEST_SUITE_P(Answers, PrescottThreat, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Accepted" : "Refused"; });

TEST_F(PrescottLevel, HisCityRoundBuildsAndPullsDownAsTheDiceFall) {
  // Coin 1 ends the round at once, even for a military rate of 5. With coin 0, the rate of 3
  // brings a soldier without a roll of its own, and a 0 on Int(0,10) and Int(0,15) builds. In the
  // calm city those two rolls fail with 1, and a 0 on Int(0,14) and Int(0,19) then pulls down one
  // house and one generator. In the last row the same five rolls come up high and change nothing.
  struct Case {
    const char* what;
    int militaryRate;
    std::vector<double> rolls;
    std::vector<std::string> calls;
    int soldiers, houses, generators;
  } cases[] = {
      {"the coin says no", 5, {1}, {"Int(0,2)"}, 0, 0, 0},
      {"a militant Utopia builds everything", 3, {0, 0, 0}, {"Int(0,2)", "Int(0,10)", "Int(0,15)"}, 1, 1, 1},
      {"a calm Utopia pulls down",
       2,
       {0, 1, 0, 1, 0},
       {"Int(0,2)", "Int(0,10)", "Int(0,14)", "Int(0,15)", "Int(0,19)"},
       0,
       -1,
       -1},
      {"the coin alone",
       2,
       {0, 9, 13, 14, 18},
       {"Int(0,2)", "Int(0,10)", "Int(0,14)", "Int(0,15)", "Int(0,19)"},
       0,
       0,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    utopia->militaryRate = c.militaryRate;
    // Counts are turned into int because a demolition gives -1, which an unsigned difference
    // cannot hold. They are taken anew in each pass, as buildings and soldiers from earlier cases
    // stay on the map.
    const int soldiers = static_cast<int>(Count<Solider>(utopia));
    const int houses = static_cast<int>(Count<House>(utopia));
    const int generators = static_cast<int>(Count<PowerGenerator>(utopia));
    // There must be something to pull down, or the case that expects -1 could not succeed.
    ASSERT_GT(houses, 0);
    ASSERT_GT(generators, 0);
    state_tests::ScriptedRolls rolls(c.rolls);
    prescott->TendCity(rolls);
    // Compares number, order and bounds of the rolls, so an extra or a missing one is noticed even
    // if the city ends up the same.
    EXPECT_EQ(rolls.calls, c.calls);
    EXPECT_EQ(static_cast<int>(Count<Solider>(utopia)) - soldiers, c.soldiers);
    EXPECT_EQ(static_cast<int>(Count<House>(utopia)) - houses, c.houses);
    EXPECT_EQ(static_cast<int>(Count<PowerGenerator>(utopia)) - generators, c.generators);
  }
}

TEST_F(PrescottLevel, HisCityRoundsComeAtTheirWaitsAndPaceThemselvesByTheAnswers) {
  // Ends the rounds that began with his arrival, so that the routine started below is the one
  // being timed.
  prescott->StopAllRoutines();
  // A 1 on the coin ends a round after a single roll, so the number of recorded calls is the
  // number of rounds.
  dice.values = {1, 1, 1};
  prescott->StartCityRoutine(2, dice);
  // The first wait is 2 seconds: no roll at 1.9, one at 2.1.
  Run(1.9);
  EXPECT_TRUE(dice.calls.empty());
  Run(0.2);
  EXPECT_EQ(dice.calls.size(), 1u);
  // One character present, no offer queued, no answer timed yet: the next round is
  // 0.75 × (3.5 + 0.18) = 2.76 seconds on, plus up to two fifths of that.
  Run(2.65);
  // 4.75 seconds have passed, just short of the earliest second round at 2 + 2.76 = 4.76.
  EXPECT_EQ(dice.calls.size(), 1u);
  // Leads to 5.95 seconds, past the latest second round at 2 + 1.4 × 2.76 = 5.86 and well before a
  // third could come at 7.52.
  Run(1.2);
  EXPECT_EQ(dice.calls.size(), 2u);
}

}  // namespace
