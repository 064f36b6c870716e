/*
 * These tests check the ruler of Dystopia: when he may make each offer, what each answer costs or
 * brings, and what follows later in the world. Conditions are tested by arranging the state and
 * asking him directly, and answers by calling React and comparing goodwill, budget, rating and
 * population with values set just before. Delayed results, such as his statue or his nuclear
 * strike, are found by running game time. The fixture starts from a goodwill of zero and an empty
 * queue, so the changes can be read as plain numbers.
 */
#include <gtest/gtest.h>

#include <functional>

#include "characters/CharacterLevel.h"
#include "game/buildings/BuildingManager.h"
#include "game/buildings/Plant.h"
#include "game/buildings/Statue.h"
#include "game/characters/Dictator.h"
#include "game/chronicle/NewsManager.h"
#include "game/core/Date.h"
#include "game/map/Map.h"
#include "game/state/Dystopia.h"
#include "game/state/Economy.h"
#include "game/state/Reich.h"
#include "game/state/Society.h"
#include "game/ui/LevelUI.h"
#include "game/units/Solider.h"

using namespace game;

namespace dictator_test {

using R = DictatorReactions;
// Offers carry their reaction as a plain integer and React takes one, so the enumeration is
// converted in one place.
int Id(R r) { return static_cast<int>(r); }

struct DictatorLevel : testing_support::CharacterLevel {
  Dictator* dictator = nullptr;
  Dystopia* dystopia = nullptr;
  void SetUp() override {
    CharacterLevel::SetUp();
    dictator = Arrive<Dictator>("Dictator");
    dystopia = Dystopia::instance();
    // Goodwill begins at zero, so a rate of -1 after a refusal is exactly what that refusal cost.
    dystopia->cooperationRate = 0;
    // Offers queued by the opening or by his arrival are dropped, so that Queued reports what a
    // test's own answers bring.
    queue->StopAllOffers();
  }
  void War() { reich().StartWar(dystopia); }
  template <class T>
  size_t Count(const AState* state) {
    // The result counts the hexes that hold such a building on the given state's land.
    return AState::FindMap()->GetHexesWith<T>(state).size();
  }
  // Soldiers of ours along the eastern border, where Dystopia's generals can see them.
  void ClearEasternBorder() {
    // The cast gives null for an empty hex or another kind of building, so only soldiers are
    // removed from the border.
    for (Hex* hex : AState::FindMap()->GetBorderline(&reich(), dystopia, MapDirection::East, false))
      if (dynamic_cast<Solider*>(hex->buildable)) hex->ClearBuilding();
  }
  void PutSoldierOnEasternBorder() {
    // This walks the same border as ClearEasternBorder and stops at the first free hex, so one
    // soldier is added. Reaching the end of the loop means that there was no room, which fails the
    // test instead of leaving the case unprepared.
    for (Hex* hex : AState::FindMap()->GetBorderline(&reich(), dystopia, MapDirection::East, false))
      if (BuildingManager::Instance()->IsFree(hex)) {
        BuildingManager::Instance()->Build("Solider_Reich", hex, false);
        return;
      }
    FAIL() << "no free hex on the eastern border";
  }
};

TEST_F(DictatorLevel, ArrivesToRuleDystopiaWithHisOffersBuilt) {
  EXPECT_EQ(dictator->dystopia, dystopia);
  EXPECT_FLOAT_EQ(dictator->additionalDelay, 0.07f);
  // Both totals are fixed here, so adding or removing an offer means changing them.
  EXPECT_EQ(dictator->offers.size(), 16u);
  EXPECT_EQ(dictator->offersCalledOutside.size(), 3u);
  for (const auto& offer : dictator->offers) EXPECT_FALSE(offer->calculatePrice) << offer->text;
  // The union must be his first offer, and its text is one of two variants, so either is accepted.
  const std::string union_ = dictator->offers.front()->text;
  EXPECT_TRUE(union_ == "dictator_willWeCooperate_0" || union_ == "dictator_willWeCooperate_1") << union_;
}

TEST_F(DictatorLevel, OffersComeOnlyWhenTheirConditionsHold) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::function<bool()> condition;
    bool expected;
  } cases[] = {
      {"share at 3, peace", [&] { dystopia->cooperationRate = 3; }, [&] { return dictator->CanOfferToShareResouces(); },
       true},
      {"share at 2.9", [&] { dystopia->cooperationRate = 2.9f; }, [&] { return dictator->CanOfferToShareResouces(); },
       false},
      {"share at 3, war",
       [&] {
         // A goodwill of 3 is enough in peace, as the first case shows, so here it is the war that
         // blocks the offer.
         dystopia->cooperationRate = 3;
         War();
       },
       [&] { return dictator->CanOfferToShareResouces(); }, false},
      {"nuclear pride at 0", [] {}, [&] { return dictator->CanOfferOccupation(); }, true},
      {"nuclear pride at 0.5", [&] { dystopia->cooperationRate = 0.5f; },
       [&] { return dictator->CanOfferOccupation(); }, false},
      {"troops on day 4", [] { Date::Instance()->SetDay(4); }, [] { return Dictator::CanOfferToPlaceTroops(); }, false},
      {"troops on day 5", [] { Date::Instance()->SetDay(5); }, [] { return Dictator::CanOfferToPlaceTroops(); }, true},
      {"statue on day 9", [] { Date::Instance()->SetDay(9); }, [&] { return dictator->CanOfferToBuildStatueInReich(); },
       false},
      {"statue on day 10", [] { Date::Instance()->SetDay(10); },
       [&] { return dictator->CanOfferToBuildStatueInReich(); }, true},
      {"threat at war with the button",
       [&] {
         War();
         dystopia->ownsNuclearButton = true;
       },
       [&] { return dictator->CanThreatNuclearBomb(); }, true},
      {"threat at war without the button", [&] { War(); }, [&] { return dictator->CanThreatNuclearBomb(); }, false},
      {"threat with the button at peace", [&] { dystopia->ownsNuclearButton = true; },
       [&] { return dictator->CanThreatNuclearBomb(); }, false},
      {"threat once warned",
       [&] {
         War();
         dystopia->ownsNuclearButton = true;
         dictator->warnedAboutNuclearWeapon = true;
       },
       [&] { return dictator->CanThreatNuclearBomb(); }, false},
      {"peace at 85 % left",
       [&] {
         War();
         // Adding 84 before dividing by 85 rounds the starting size up, so the land left is at
         // most 85 percent of it. With 50 hexes the result is 59 and the share 84.7 percent;
         // rounding down would give 58 and 86.2 percent, above the mark.
         dystopia->HexesCountOnStart = (dystopia->CountHexes() * 100 + 84) / 85;
       },
       [&] { return dictator->CanOfferPeace(); }, true},
      {"peace with the land whole", [&] { War(); }, [&] { return dictator->CanOfferPeace(); }, false},
      {"peace at 85 % left but no war", [&] { dystopia->HexesCountOnStart = (dystopia->CountHexes() * 100 + 84) / 85; },
       [&] { return dictator->CanOfferPeace(); }, false},
      {"hairstyle at war", [&] { War(); }, [&] { return dictator->CanAskAboutHairstyle(); }, false},
      {"people at peace", [] {}, [&] { return dictator->CanOfferToBuyPeople() && dictator->CanOfferToReturnPeople(); },
       true},
      {"forest at war", [&] { War(); }, [&] { return dictator->CanOfferToBuyForest(); }, false},
      {"pooh at peace", [] {}, [&] { return dictator->CanOfferToAskWinnieThePooh(); }, true},
      {"prostitution legal", [&] { reich().isProstitutionLegal = true; },
       [&] { return dictator->CanOfferToIllegaliseProstitution(); }, true},
      {"prostitution banned", [&] { reich().isProstitutionLegal = false; },
       [&] { return dictator->CanOfferToIllegaliseProstitution(); }, false},
      {"prostitution answered",
       [&] {
         reich().isProstitutionLegal = true;
         // The law stays legal, so it is his having had an answer that must stop the offer from
         // coming again.
         dictator->React(Id(R::YouShouldIllegaliseProstitution), false);
       },
       [&] { return dictator->CanOfferToIllegaliseProstitution(); }, false},
      {"marriage allowed", [] {}, [] { return Dictator::CanOfferToProhibitMarriage(); }, true},
      {"no soldiers on the border", [&] { ClearEasternBorder(); },
       [&] { return dictator->CanCheckBorderlineOnEnemySoliders(); }, false},
      {"a soldier on the border",
       [&] {
         // The border is cleared first so that the soldier placed next is the one that makes the
         // condition true.
         ClearEasternBorder();
         PutSoldierOnEasternBorder();
       },
       [&] { return dictator->CanCheckBorderlineOnEnemySoliders(); }, true},
  };
  for (auto& c : cases) {
    // All cases share one level, so what earlier ones changed is put back before each. Peace comes
    // first, so that any goodwill it moves is wiped by the zero that follows. The date and the law
    // on prostitution are not reset, and the cases about them set their own.
    if (reich().IsInWarWith(dystopia)) reich().MakePeace(dystopia);
    dystopia->cooperationRate = 0;
    dystopia->ownsNuclearButton = false;
    dystopia->HexesCountOnStart = dystopia->CountHexes();
    dictator->warnedAboutNuclearWeapon = false;
    dictator->offeredToProhibitProstitution = false;
    c.arrange();
    EXPECT_EQ(c.condition(), c.expected) << c.what;
  }
}

TEST_F(DictatorLevel, TheUnionIsProposedOnceAndItsAcceptanceBringsTheBanquet) {
  int unions = 0;
  // A draw may yield nothing, so the offer is tested before its reaction is read. In 200 draws the
  // union must come up exactly once.
  for (int i = 0; i < 200; ++i)
    if (auto offer = dictator->GetRandomOffer(); offer && offer->reactionId == Id(R::WillWeCooperate)) ++unions;
  EXPECT_EQ(unions, 1);

  const int published = NewsManager::Instance()->published;
  dictator->React(Id(R::WillWeCooperate), false);
  EXPECT_FALSE(Queued(CharacterIds::Dictator, Id(R::EatOurDogs)));
  EXPECT_FLOAT_EQ(dystopia->cooperationRate, -1);
  dictator->React(Id(R::WillWeCooperate), true);
  EXPECT_TRUE(Queued(CharacterIds::Dictator, Id(R::EatOurDogs)));
  // The refusal above left goodwill at -1 and accepting adds 3, which gives 2.
  EXPECT_FLOAT_EQ(dystopia->cooperationRate, 2);
  // The two answers together bring two publications, so a refusal does not go by without notice
  // from the press.
  EXPECT_EQ(NewsManager::Instance()->published, published + 2);
}

// Each answer's bargain: the goodwill it moves and what the treasury, the ruler and the people pay.
TEST_F(DictatorLevel, AnswersMoveGoodwillTreasuryRatingAndPeople) {
  struct Case {
    R reaction;
    bool allowed;
    float cooperation;
    // The ranges are changes from the values set before each answer, not totals: -13 to -9 for
    // food means that a budget of 100 ends between 87 and 91.
    int budgetMin, budgetMax, ratingMin, ratingMax, populationMin, populationMax;
  } cases[] = {
      {R::WillWeCooperate, true, 3, 0, 0, 0, 0, 0, 0},
      {R::YouShouldIllegaliseProstitution, false, -1, 0, 0, 0, 0, 0, 0},
      {R::WeHaveNoFood, true, 1, -13, -9, 0, 0, 0, 0},
      {R::WeHaveNoFood, false, -1, 0, 0, 0, 0, 0, 0},
      {R::WeAreTheOnlyNuclearCountry, true, 1, 0, 0, -2, -2, 0, 0},
      {R::WeAreTheOnlyNuclearCountry, false, 0, 0, 0, 1, 2, 0, 0},
      {R::WeShallPlaceTroops, false, -1, 0, 0, 0, 0, 0, 0},
      {R::DoYouLikeMyNewHairstyle, true, 1, 0, 0, 0, 0, 0, 0},
      {R::DoYouLikeMyNewHairstyle, false, -1, 0, 0, 0, 0, 0, 0},
      {R::ProhibitSameSexMarriage, true, 1, 0, 0, -2, -2, 0, 0},
      {R::ProhibitSameSexMarriage, false, 0, 0, 0, 0, 0, 0, 0},
      {R::WinnieThePooh, true, -2, 0, 0, 0, 0, 0, 0},
      {R::WinnieThePooh, false, 2, 0, 0, 0, 0, 0, 0},
      {R::EatOurDogs, false, -1, 0, 0, 0, 0, 0, 0},
      {R::BuyPeople, true, 1, 12, 15, 0, 0, -5, -4},
      {R::BuyPeople, false, -1, 0, 0, 0, 0, 0, 0},
      {R::ReturnPeople, true, 2, 8, 21, 0, 0, -5, -2},  // day 10: up to day + 11
      {R::ReturnPeople, false, -2, 0, 0, 0, 0, 0, 0},
      {R::offerToBuildStatue, true, 3, 8, 9, 0, 0, 0, 0},
      {R::offerToBuildStatue, false, -1, 0, 0, 0, 0, 0, 0},
      {R::WeWantToBuyYourForest, false, -1, 0, 0, 0, 0, 0, 0},
  };
  // Some sums depend on the date, so the day is fixed before the table is run; another day would
  // need other limits.
  Date::Instance()->SetDay(10);
  for (auto& c : cases)
    for (int trial = 0; trial < 20; ++trial) {
      // The starting values are restored for each of the 20 trials, as the amounts are drawn at
      // random within their ranges and would otherwise add up.
      dystopia->cooperationRate = 0;
      reich().SetRating(50);
      reich().economy->SetBudget(100);
      reich().society->SetPopulation(60);
      // The population is read back after being set, so the change is measured from the figure
      // that the society really holds.
      const int population = reich().society->Population();
      dictator->React(Id(c.reaction), c.allowed);
      const int budget = static_cast<int>(reich().economy->Budget()) - 100;
      const int rating = reich().Rating() - 50;
      const int people = reich().society->Population() - population;
      const auto what = testing::Message() << Id(c.reaction) << (c.allowed ? " accepted" : " declined");
      // No game time passes between the answer and these checks, so they cover what React does at
      // once and not what comes later.
      ASSERT_FLOAT_EQ(dystopia->cooperationRate, c.cooperation) << what;
      ASSERT_GE(budget, c.budgetMin) << what;
      ASSERT_LE(budget, c.budgetMax) << what;
      ASSERT_GE(rating, c.ratingMin) << what;
      ASSERT_LE(rating, c.ratingMax) << what;
      ASSERT_GE(people, c.populationMin) << what;
      ASSERT_LE(people, c.populationMax) << what;
    }
}

TEST_F(DictatorLevel, AnswersChangeTheLawsTheArmiesAndTheCompass) {
  reich().isProstitutionLegal = true;
  dictator->React(Id(R::YouShouldIllegaliseProstitution), true);
  EXPECT_FALSE(reich().isProstitutionLegal);
  EXPECT_FLOAT_EQ(dystopia->cooperationRate, 1);

  const float social = reich().stateCourseCompass.Social();
  dictator->React(Id(R::ProhibitSameSexMarriage), true);
  EXPECT_FALSE(reich().isSameSexMarriageAllowed);
  // The small allowance absorbs floating-point rounding when the step is exactly 0.5.
  EXPECT_GE(reich().stateCourseCompass.Social(), social + 0.5f - 1e-4f);

  const int ours = reich().militarynRate, theirs = dystopia->militaryRate;
  dictator->React(Id(R::WeAreTheOnlyNuclearCountry), false);
  dictator->React(Id(R::WeHaveNoFood), false);
  dictator->React(Id(R::WeShallPlaceTroops), false);
  // The three refusals are judged by their joint effect: one step more for our army and two for
  // theirs.
  EXPECT_EQ(reich().militarynRate, ours + 1);
  EXPECT_EQ(dystopia->militaryRate, theirs + 2);

  // The ban on marriage has already moved the compass, so it is set back to the centre and the 1
  // expected below belongs to the returned people alone.
  reich().stateCourseCompass = PoliticalCompass(0, 0);
  dictator->React(Id(R::ReturnPeople), true);
  EXPECT_FLOAT_EQ(reich().stateCourseCompass.Social(), 1);
}

TEST_F(DictatorLevel, SharingResourcesPaysMoreTheFriendlierDystopiaIs) {
  for (float cooperation : {3.0f, 6.0f}) {
    dystopia->cooperationRate = cooperation;
    for (int trial = 0; trial < 30; ++trial) {
      // The budget is reset for each gift, but goodwill is not, since the gift leaves it alone;
      // the check after the trials confirms this.
      reich().economy->SetBudget(100);
      dictator->React(Id(R::ShareResources), true);
      const int gift = static_cast<int>(reich().economy->Budget()) - 100;
      ASSERT_GE(gift, 4);
      // The upper limit grows with goodwill and is cut to a whole number: 4 + 4.5 gives 8 at a
      // rate of 3, and 4 + 9 gives 13 at a rate of 6.
      ASSERT_LE(gift, static_cast<int>(4 + 1.5f * cooperation));
    }
    EXPECT_FLOAT_EQ(dystopia->cooperationRate,
                    cooperation);  // a gift, not a favour
  }
}

TEST_F(DictatorLevel, TheForestSaleOnDayTenFellsATreeAndBuildsThemAFactory) {
  Date::Instance()->SetDay(10);
  // A tree is planted first, so that at least the first sale has something to fell.
  BuildingManager::Instance()->BuildInRandomPlace("Tree_1", &reich(), false);
  // These start values lie far outside the possible payments, so the first sale replaces both.
  int least = 1000, most = -1000;
  for (int trial = 0; trial < 200; ++trial) {
    reich().economy->SetBudget(100);
    dictator->React(Id(R::WeWantToBuyYourForest),
                    false);  // declining sells nothing
    ASSERT_EQ(reich().economy->Budget(), 100);
    const size_t trees = Count<Plant>(&reich());
    dictator->React(Id(R::WeWantToBuyYourForest), true);
    const int paid = static_cast<int>(reich().economy->Budget()) - 100;
    least = std::min(least, paid);
    most = std::max(most, paid);
    // Counts are unsigned, so taking one from zero would wrap round to a huge number; once nothing
    // is left to fell, the expected count stays at zero.
    ASSERT_EQ(Count<Plant>(&reich()), trees > 0 ? trees - 1 : 0);
  }
  // Both ends of the range have to turn up within 200 sales. As no payment is below 17, a sale
  // made after the last plant is gone is still paid for.
  EXPECT_EQ(least, 17);
  EXPECT_EQ(most, 47);
  EXPECT_TRUE(dystopia->haveBuiltWoodworkingFactory);
}

TEST_F(DictatorLevel, HisStatueRisesInOurCountrySixSecondsAfterWeAgree) {
  const size_t statues = Count<Statue>(&reich());
  dictator->React(Id(R::offerToBuildStatue), true);
  // The statue is due six seconds after the answer, so it must be missing at 5.9 and standing at
  // 6.1, and just one may be added.
  Run(5.9);
  EXPECT_EQ(Count<Statue>(&reich()), statues);
  Run(0.2);
  EXPECT_EQ(Count<Statue>(&reich()), statues + 1);
}

TEST_F(DictatorLevel, AcceptedTroopsOccupyTheBorderAndThePressCheers) {
  Date::Instance()->SetDay(5);
  reich().SetRating(50);
  const size_t soldiers = Count<Solider>(dystopia);
  const int published = NewsManager::Instance()->published;
  dictator->React(Id(R::WeShallPlaceTroops), true);
  EXPECT_FLOAT_EQ(dystopia->cooperationRate, 2);
  EXPECT_EQ(reich().Rating(), 47);
  EXPECT_EQ(NewsManager::Instance()->published, published + 1);
  EXPECT_TRUE(LevelUI::instance()->informationBoard.shown);
  // The soldiers do not come with the answer itself, so up to 30 seconds are allowed for the first
  // new one to stand on Dystopia's land.
  EXPECT_TRUE(RunUntil([&] { return Count<Solider>(dystopia) > soldiers; }, 30));
}

TEST_F(DictatorLevel, HisPeaceEndsTheWar) {
  War();
  // The refusal is tried first, while the war is still on; after the acceptance it could no longer
  // show that refusing changes nothing.
  dictator->React(Id(R::OfferPeace), false);
  EXPECT_TRUE(reich().IsInWarWith(dystopia));
  dictator->React(Id(R::OfferPeace), true);
  EXPECT_FALSE(reich().IsInWarWith(dystopia));
  // Peace has to be seen from both states, as each is asked about the other.
  EXPECT_FALSE(dystopia->IsInWarWith(&reich()));
}

TEST_F(DictatorLevel, OneBanquetInAHundredPoisonsTheRuler) {
  // Refusing 300 times must not end the game, so the danger lies in eating and not in being asked.
  for (int i = 0; i < 300; ++i) dictator->React(Id(R::EatOurDogs), false);
  EXPECT_FALSE(LevelUI::instance()->endMessage.shown);
  int banquets = 0;
  // At one in a hundred the end comes after about 100 banquets on average. The limit of 3000 keeps
  // the loop finite, and the chance of surviving that many is below one in a billion.
  while (!LevelUI::instance()->endMessage.shown && banquets < 3000) {
    // Goodwill goes back to zero each round, so each banquet must show its own gain of exactly 1,
    // the fatal one included.
    dystopia->cooperationRate = 0;
    dictator->React(Id(R::EatOurDogs), true);
    ++banquets;
    ASSERT_FLOAT_EQ(dystopia->cooperationRate, 1);
  }
  EXPECT_TRUE(LevelUI::instance()->endMessage.shown);
  EXPECT_GT(banquets, 1);  // a certain death would be a fault, not bad luck
  EXPECT_TRUE(LevelUI::instance()->endMessage.shown);
}

// Once warned, a war with Dystopia may end in its strike; unwarned, the button stays cold.
TEST_F(DictatorLevel, HisNuclearWarningArmsDystopiasStrike) {
  War();
  dystopia->ownsNuclearButton = true;
  // War and the button are both in place here, so for these 60 seconds the missing warning is what
  // holds the strike back.
  Run(60);
  EXPECT_FALSE(LevelUI::instance()->nuclearWarScreen.shown);
  // The warning takes hold although the player answers no, and it also stops the same threat from
  // being made again.
  dictator->React(Id(R::ThreatNuclearBomb), false);
  EXPECT_TRUE(dictator->warnedAboutNuclearWeapon);
  EXPECT_FALSE(dictator->CanThreatNuclearBomb());
  // The strike comes at some later moment, so the test waits up to 250 seconds for its screen.
  EXPECT_TRUE(RunUntil([] { return LevelUI::instance()->nuclearWarScreen.shown; }, 250));
}

TEST_F(DictatorLevel, AWarningFromADictatorWhoHasLeftCountsForNothing) {
  dictator->warnedAboutNuclearWeapon = true;
  // The state learns of the warning through a callable that may be empty, so its presence is
  // checked before it is called.
  ASSERT_TRUE(dystopia->isPlayerWarnedAboutNuclearWeapon && dystopia->isPlayerWarnedAboutNuclearWeapon());
  // The registry's list is emptied before he is destroyed, so that it does not keep a pointer to
  // an object that is gone.
  registry->instances.clear();
  dictator->gameObject().scene().Destroy(dictator->gameObject());
  // A short run lets the destruction take effect. From here on the dictator pointer must not be
  // used.
  Run(0.1);
  // The callable may outlive him, so it has to cope with his absence and answer no, although his
  // own flag was set when he left.
  EXPECT_FALSE(dystopia->isPlayerWarnedAboutNuclearWeapon());
}

}  // namespace
