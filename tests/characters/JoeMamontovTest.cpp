/*
 * Puts Joe and Mamontov into a loaded level and checks what their offers and answers do to the
 * ratings, the treasury, the town and the ending. A test brings a character in with Arrive, sets
 * the state in reich() to a boundary value and lets time pass with Run, so that the character's
 * own periodic check can fire and queue an offer. Where the check does not matter, React is called
 * directly with a reaction number and an answer. Waiting offers stay in the queue, so it is
 * emptied with StopAllOffers before a test looks for a new one.
 */
#include <gtest/gtest.h>

#include "game/characters/Characters.h"
#include "game/characters/Joe.h"
#include "game/characters/Mamontov.h"
#include "game/characters/OffersController.h"
#include "game/core/Date.h"
#include "game/persistence/Localization.h"
#include "game/state/Economy.h"
#include "game/state/Reich.h"
#include "game/state/Society.h"
#include "game/ui/EndingsLevelUI.h"
#include "game/ui/FinishMenu.h"
#include "game/ui/IndicatorUI.h"
#include "game/ui/OfferUI.h"
#include "characters/CharacterLevel.h"

using namespace game;

namespace {

using testing_support::CharacterLevel;

TEST_F(CharacterLevel, TheRegistryBringsPresentClassesOnTheirDaysOnly) {
  registry->charactersToCreate.clear();
  registry->instances.clear();
  registry->AddCharacter("Nobody", 1);  // not in this build: nothing, no crash
  registry->AddCharacter("Mamontov", 1);
  registry->AddCharacter("Joe", 3);
  // The loop walks a copy, so it stays valid even if TryToCreateCharacter changes the list while
  // working through it.
  for (const auto& entry : std::vector(registry->charactersToCreate)) registry->TryToCreateCharacter(entry);
  ASSERT_EQ(registry->instances.size(), 1u);
  EXPECT_EQ(registry->instances[0]->TypeName(), "Mamontov");
  EXPECT_EQ(registry->CreateCharacter("Mamontov"), nullptr);  // one of each class
  Date::Instance()->SetDay(3);
  // The same pass on day 3 adds Joe and leaves Mamontov alone: two instances, not three.
  for (const auto& entry : std::vector(registry->charactersToCreate)) registry->TryToCreateCharacter(entry);
  ASSERT_EQ(registry->instances.size(), 2u);
  EXPECT_EQ(registry->GetCharacter(CharacterIds::Joe)->TypeName(), "Joe");
  Run(0.5);
  EXPECT_EQ(registry->GetCharacter(CharacterIds::Joe)->GetSelfName(), "Joe Average");
  // The flag is static and outlives the level. It is put back below, or later tests in the same
  // process would read the altered spelling.
  Character::isMandelaEffectEnabled = true;
  EXPECT_EQ(registry->GetCharacter(CharacterIds::Joe)->GetSelfName(), "Joe Averidge");
  Character::isMandelaEffectEnabled = false;
}

TEST_F(CharacterLevel, AnswerTimingFollowsTheWorkedExample) {
  registry->instances.clear();
  auto* mamontov = Arrive<Mamontov>("Mamontov");
  // One pointer entered fourteen times raises the head count without creating fourteen characters.
  // The result varies, so a hundred draws are held against the bounds; the upper is 1.4 times the
  // lower, 38.64 * 1.4 = 54.096.
  registry->instances.assign(14, mamontov);
  queue->StopAllOffers();
  for (int i = 0; i < 100; ++i) {
    const double t = Character::CalculateDeltaTime(0.1);
    ASSERT_GE(t, 38.64 - 1e-6);
    ASSERT_LE(t, 54.096 + 1e-6);
  }
}

TEST_F(CharacterLevel, JoeAsksOnceAtFifteenAndEndsTheReignAtZero) {
  auto* joe = Arrive<Joe>("Joe");
  struct Case {
    int rating;
    bool lowOffer;
  } cases[] = {{16, false}, {15, true}};
  for (auto& c : cases) {
    queue->StopAllOffers();
    // A warning sets this flag, so it is cleared for each case; otherwise an earlier warning could
    // silence the one under test.
    joe->showedLowRatingNotification = false;
    reich().SetRating(c.rating);
    Run(14.1);
    EXPECT_EQ(Queued(CharacterIds::Joe, static_cast<int>(JoeReactions::LowRating)), c.lowOffer) << c.rating;
  }
  // The flag is left set here while the rating is still 15, so an empty queue after another check
  // shows that the warning does not repeat.
  queue->StopAllOffers();
  Run(14.1);
  EXPECT_FALSE(Queued(CharacterIds::Joe, static_cast<int>(JoeReactions::LowRating)));  // once only

  reich().SetRating(0);
  Run(14.1);
  // The final card stands alone and the queue is closed behind it, so no later offer can get
  // between the player and the ending.
  ASSERT_EQ(queue->count(), 1u);
  EXPECT_TRUE(Queued(CharacterIds::Joe, static_cast<int>(JoeReactions::ZeroRating)));
  EXPECT_FALSE(queue->canAddOffers);
  // Even a refusal ends the reign at rating zero. The ending also opens the lose menu and counts
  // the game in the preferences.
  joe->React(static_cast<int>(JoeReactions::ZeroRating), false);
  EXPECT_EQ(EndingsLevelUI::instance()->reached, EndingType::Tarvane);
  EXPECT_TRUE(FinishMenu::instance()->loseMenu.shown);
  EXPECT_EQ(runtime().prefs.GetInt("PlayedGames"), 1);
}

TEST_F(CharacterLevel, AnEmptyCountryEndsWithGenocide) {
  auto* joe = Arrive<Joe>("Joe");
  reich().society->SetPopulation(0);
  Run(14.1);
  EXPECT_TRUE(Queued(CharacterIds::Joe, static_cast<int>(JoeReactions::Lose_genocide)));
  joe->React(static_cast<int>(JoeReactions::Lose_genocide), true);
  EXPECT_EQ(EndingsLevelUI::instance()->reached, EndingType::Genocide);
}

TEST_F(CharacterLevel, JoesAnswersMoveTheRatingsAsPromised) {
  auto* joe = Arrive<Joe>("Joe");
  reich().SetRating(40);
  joe->SetRating(15);
  // Refusing costs the reign one point, 40 to 39, and wins Joe three or four, 15 to 18 or 19.
  joe->React(static_cast<int>(JoeReactions::LowRating), false);
  EXPECT_EQ(reich().Rating(), 39);
  EXPECT_GE(joe->Rating(), 18);
  EXPECT_LE(joe->Rating(), 19);
  // Joe's own rating is capped: 250 is stored as 100.
  joe->SetRating(250);
  EXPECT_EQ(joe->Rating(), 100);
  Date::Instance()->SetDay(1);
  // The lowest fine is ten above the day: 11 on day 1, 20 on day 10. The spread grows as well,
  // from a single value on the first day to five values on the tenth, hence the repeated draws
  // below.
  EXPECT_EQ(Joe::CalculatePenaltyCorruptionPayment(), 11);
  Date::Instance()->SetDay(10);
  for (int i = 0; i < 50; ++i) {
    const int penalty = Joe::CalculatePenaltyCorruptionPayment();
    ASSERT_GE(penalty, 20);
    ASSERT_LE(penalty, 24);
  }
  joe->React(static_cast<int>(JoeReactions::LowRating), true);
  EXPECT_EQ(EndingsLevelUI::instance()->reached, EndingType::Democrat);
}

// The fine is drawn afresh at the answer, but the player pays what the card said.
TEST_F(CharacterLevel, TheAnswerChargesThePriceTheCardShowed) {
  auto* joe = Arrive<Joe>("Joe");
  auto* card = OfferUI::instance();
  Date::Instance()->SetDay(40);  // fines between 50 and 69: a fresh draw rarely repeats the shown one
  // A fine drawn again could match the shown one by luck in a single trial; ten trials in a row
  // make that practically impossible.
  for (int trial = 0; trial < 10; ++trial) {
    SCOPED_TRACE(trial);
    // With the queue emptied, Current() is certain to be the offer started on the next line.
    queue->StopAllOffers();
    joe->StartOfferByNumber(static_cast<int>(JoeReactions::WeFindCorruption));
    ASSERT_NE(queue->Current(), nullptr);
    // The card is filled directly, which skips the queue's delay, and the shown price is then read
    // from the indicators.
    card->ShowOffer(*queue->Current());
    const int shown = IndicatorUI::instance()->priceValue;
    reich().economy->SetBudget(500);
    card->React(true);
    EXPECT_EQ(reich().economy->Budget(), 500 - shown);
  }
}

TEST_F(CharacterLevel, MamontovRescuesTheFirstEmptyTreasuryAndEndsTheSecond) {
  auto* mamontov = Arrive<Mamontov>("Mamontov");
  queue->StopAllOffers();
  reich().economy->SetBudget(-1);
  // Just over fifteen seconds lets one treasury check happen. The first debt brings a rescue offer
  // and leaves the queue open.
  Run(15.1);
  EXPECT_EQ(mamontov->timesBunkrupted, 1);
  EXPECT_TRUE(Queued(CharacterIds::Mamontov, static_cast<int>(MamontovReactions::PreventBunkrupcyAds)));
  EXPECT_TRUE(queue->canAddOffers);
  // The rescue is thrown away unanswered and the budget stays at -1, so the next check meets the
  // same debt a second time.
  queue->StopAllOffers();
  Run(15.1);  // still negative at the next check: the end
  ASSERT_EQ(queue->count(), 1u);
  EXPECT_TRUE(Queued(CharacterIds::Mamontov, static_cast<int>(MamontovReactions::NoBudget)));
  EXPECT_FALSE(queue->canAddOffers);
  // React is not called in this test: the ending and its achievement are already recorded once the
  // final card is queued.
  EXPECT_EQ(EndingsLevelUI::instance()->reached, EndingType::PoorEconomy);
  EXPECT_EQ(t.platform.gameService.achievements.back(), "achievement_poor_economy");
}

TEST_F(CharacterLevel, DecliningTheRescueIsBankruptcyAtOnce) {
  auto* mamontov = Arrive<Mamontov>("Mamontov");
  mamontov->React(static_cast<int>(MamontovReactions::PreventBunkrupcyAds), false);
  EXPECT_EQ(EndingsLevelUI::instance()->reached, EndingType::PoorEconomy);
  EXPECT_TRUE(FinishMenu::instance()->loseMenu.shown);
}

TEST_F(CharacterLevel, MamontovsTaxesAndMigrants) {
  auto* mamontov = Arrive<Mamontov>("Mamontov");
  reich().economy->incomeTax = 0.2f;
  mamontov->React(static_cast<int>(MamontovReactions::RaiseIncomeTax), true);
  EXPECT_NEAR(reich().economy->incomeTax, 0.21f, 1e-6);
  Society& society = *reich().society;
  society.SetPopulation(society.maxPeopleAvailable);  // a full town
  const int full = society.Population();
  // Crime is read after the town has been filled, so the later comparison measures the migrants
  // alone. They cannot lift the population above its maximum, yet crime still rises by 0.25.
  const float crime = society.CrimeRate();
  mamontov->React(static_cast<int>(MamontovReactions::ImportMigrants), true);
  Run(35.1);
  EXPECT_EQ(society.Population(), full);  // no answers, so no day has turned meanwhile
  EXPECT_FLOAT_EQ(society.CrimeRate(), crime + 0.25f);
}

TEST_F(CharacterLevel, MamontovsTaxStepsAreWholePercents) {
  auto* mamontov = Arrive<Mamontov>("Mamontov");
  const auto lower = static_cast<int>(MamontovReactions::LowerIncomeTax);
  const auto raise = static_cast<int>(MamontovReactions::RaiseIncomeTax);
  std::shared_ptr<Offer> lowering;
  for (auto& offer : mamontov->offers)
    if (offer->reactionId == lower) lowering = offer;
  ASSERT_TRUE(lowering);
  Economy& economy = *reich().economy;
  economy.incomeTax = 0.2f;
  const std::string label = Localization::GetLocalized("ui_worlInfo_tax") + ": ";
  // Held as the very fraction of that percent, and shown as that percent.
  auto shows = [&](int percent) {
    // Exact equality is intended. A tax kept by adding 0.01f again and again would drift away from
    // percent / 100.0f and fail here.
    return economy.incomeTax == static_cast<float>(percent) / 100.0f &&
           economy.GetDescription(false).find(label + std::to_string(percent) + "%") != std::string::npos;
  };
  struct Step {
    int percent;
    // Whether a further cut is on offer after this step: still open at 17 percent, closed at 16.
    bool loweringOffered;
  } lowerings[] = {{19, true}, {18, true}, {17, true}, {16, false}};
  for (const Step& step : lowerings) {
    mamontov->React(lower, true);
    EXPECT_TRUE(shows(step.percent)) << step.percent;
    EXPECT_EQ(lowering->offerCondition(), step.loweringOffered) << step.percent;
  }
  // Starts at 17 because the cuts above left the tax at 16.
  for (int percent = 17; percent <= 60; ++percent) {  // far enough up for the steps to have drifted
    mamontov->React(raise, true);
    EXPECT_TRUE(shows(percent)) << percent;
  }
}

}  // namespace
