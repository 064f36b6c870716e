/*
 * Plays the last stretch of a reign through the offer queue and the card on screen, and checks
 * which ending it reaches. Each test spoils the rating or the budget, or kills the ruler outright;
 * where a verdict is due, game time runs until a character's own check queues it, and a click on
 * the card answers it. The result is then read from the endings screen, the day report, the finish
 * menu and the reported achievements. A queued offer comes up only while canShowOffer is set, so
 * the tests use that flag to choose between a visible card and a waiting queue.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "characters/CharacterLevel.h"
#include "game/autoplay/DayReport.h"
#include "game/characters/Joe.h"
#include "game/characters/Mamontov.h"
#include "game/core/LevelController.h"
#include "game/persistence/Localization.h"
#include "game/state/Economy.h"
#include "game/state/Society.h"
#include "game/ui/EndingsLevelUI.h"
#include "game/ui/FinishMenu.h"
#include "game/ui/OfferUI.h"

using namespace game;

namespace {

// The reign's last cards: the verdicts of Joe and Mamontov and the rescue before them.
struct ReignEnd : testing_support::CharacterLevel {
  OfferUI& card() { return *OfferUI::instance(); }
  bool CardShows(const std::string& key) {
    return card().offerMenu.shown && card().offerText.text == Localization::GetLocalized(key);
  }
  bool CardUp() { return card().offerMenu.shown; }
  // Counts rather than searches, so an achievement reported twice for one ending fails the test.
  long Reported(const std::string& achievement) {
    const auto& all = t.platform.gameService.achievements;
    return std::count(all.begin(), all.end(), achievement);
  }
  std::optional<EndingType> Reached() { return EndingsLevelUI::instance()->reached; }
  // An empty queue gives -1, so RunUntil can poll this before an offer has reached the head.
  int HeadReaction() { return queue->Current() ? queue->Current()->reactionId : -1; }
};

TEST_F(ReignEnd, AVerdictStaysTheOneOfferThroughLaterChecksUntilItsAnswerEndsTheReign) {
  struct Case {
    const char* name;
    bool mamontovFirst;  // he arrives before Joe, so his check comes first
    int rating, population, budget;
    const char* key;
    int sender, reaction;
    EndingType ending;
    const char* achievement;
  } cases[] = {
      {"zero approval", false, 0, 50, 100, "joe_lose_zeroRating", CharacterIds::Joe,
       static_cast<int>(JoeReactions::ZeroRating), EndingType::Tarvane, "achievement_tarvane"},
      {"zero approval in an empty country", false, 0, 0, 100, "joe_lose_zeroRating", CharacterIds::Joe,
       static_cast<int>(JoeReactions::ZeroRating), EndingType::Tarvane, "achievement_tarvane"},
      {"Joe's check, then Mamontov's", false, 0, 50, -5, "joe_lose_zeroRating", CharacterIds::Joe,
       static_cast<int>(JoeReactions::ZeroRating), EndingType::Tarvane, "achievement_tarvane"},
      {"Mamontov's check, then Joe's", true, 0, 50, -5, "mamontov_noBudget", CharacterIds::Mamontov,
       static_cast<int>(MamontovReactions::NoBudget), EndingType::PoorEconomy, "achievement_poor_economy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();  // a fresh level for every case
    // Three rows expect achievement_tarvane exactly once, so nothing reported in an earlier row
    // may still be listed.
    t.platform.gameService.achievements.clear();
    queue->canShowOffer = true;
    auto* mamontov = c.mamontovFirst ? Arrive<Mamontov>("Mamontov") : nullptr;
    // When Mamontov is first, these five seconds put his checks ahead of Joe's. In the other rows
    // both arrive after the wait, Joe first.
    Run(5);
    Arrive<Joe>("Joe");
    if (!mamontov) mamontov = Arrive<Mamontov>("Mamontov");
    mamontov->timesBunkrupted = 1;  // the rescue is behind us
    reich().SetRating(c.rating);
    reich().society->SetPopulation(c.population);
    reich().economy->SetBudget(c.budget);
    Run(70);  // a slow player: several checks of both come and go
    // One offer after 70 seconds means that later checks neither repeated the verdict nor added a
    // rival one. It is an assertion because the next line dereferences the head.
    ASSERT_EQ(queue->count(), 1u);
    EXPECT_EQ(queue->Current()->senderId, c.sender);
    EXPECT_EQ(HeadReaction(), c.reaction);
    EXPECT_FALSE(queue->canAddOffers);
    ASSERT_TRUE(CardShows(c.key));
    EXPECT_EQ(DayReport::Ending(), "running");  // decided, but the ruler has not read it yet
    card().ClickedAllow();
    EXPECT_EQ(Reached(), c.ending);
    EXPECT_EQ(DayReport::Ending(), ToString(c.ending));
    EXPECT_TRUE(FinishMenu::instance()->loseMenu.shown);
    EXPECT_EQ(Reported(c.achievement), 1);
    // The rating and budget are still ruinous here, so a check that ignored the finished reign
    // would bring a card up again.
    Run(30);
    EXPECT_FALSE(CardUp());
  }
}

TEST_F(ReignEnd, AVerdictTakesTheCardFromTheOfferThatWasUp) {
  auto* joe = Arrive<Joe>("Joe");
  // Clears whatever the arrival queued, so that "Sign here" is the offer that comes up.
  queue->StopAllOffers();
  queue->canShowOffer = true;
  queue->AddOffer(Offer::Ready(joe->id, "Sign here", static_cast<int>(JoeReactions::NotFindCorruption)));
  ASSERT_TRUE(RunUntil([&] { return CardUp() && card().offerText.text == "Sign here"; }, 8));
  reich().SetRating(0);
  // Waits for the head of the queue, not for the card: the verdict takes its place first and its
  // card follows, and the old card must already be down in between.
  ASSERT_TRUE(RunUntil([&] { return HeadReaction() == static_cast<int>(JoeReactions::ZeroRating); }, 15));
  // The old card is gone, so no answer to it can reach the verdict.
  EXPECT_FALSE(CardUp() && card().offerText.text == "Sign here");
  ASSERT_TRUE(RunUntil([&] { return CardShows("joe_lose_zeroRating"); }, 8));
  // The first test answers with Allow and this one with Cancel; a verdict ends the reign either
  // way.
  card().ClickedCancel();
  EXPECT_EQ(Reached(), EndingType::Tarvane);
}

TEST_F(ReignEnd, NothingComesUnderTheFinishScreenOnceTheRulerStepsDown) {
  auto* joe = Arrive<Joe>("Joe");
  queue->StopAllOffers();
  // The low rating offer goes in ahead of three others, so accepting it leaves a backlog that must
  // vanish with the reign.
  joe->StartOfferByNumber(static_cast<int>(JoeReactions::LowRating));
  for (int i = 0; i < 3; ++i)
    queue->AddOffer(Offer::Ready(joe->id, "Sign here", static_cast<int>(JoeReactions::NotFindCorruption)));
  queue->canShowOffer = true;
  queue->TryToShowOffer();
  ASSERT_TRUE(RunUntil([&] { return CardShows("joe_lowRating"); }, 8));
  card().ClickedAllow();
  ASSERT_EQ(Reached(), EndingType::Democrat);
  reich().SetRating(0);  // the checks go on under the finish screen
  // RunUntil returns false when the time runs out, so this demands 40 seconds without a card.
  EXPECT_FALSE(RunUntil([&] { return CardUp(); }, 40));
  EXPECT_EQ(queue->count(), 0u);
  LevelController::Instance()->Finish();  // a second verdict changes nothing
  EXPECT_EQ(runtime().prefs.GetInt("PlayedGames"), 1);
}

TEST_F(ReignEnd, TheRescueIsShownNextAndTheVerdictWaitsForItsAnswer) {
  const int rescue = static_cast<int>(MamontovReactions::PreventBunkrupcyAds);
  // The flag serves as the value of canShowOffer and as the expected result of waiting for a card.
  for (bool cardUp : {true, false}) {
    SCOPED_TRACE(cardUp ? "an offer is up" : "offers wait behind a covering screen");
    SetUp();
    t.platform.gameService.achievements.clear();
    auto* mamontov = Arrive<Mamontov>("Mamontov");
    for (int i = 0; i < 3; ++i)
      queue->AddOffer(Offer::Ready(mamontov->id, "Sign here", static_cast<int>(MamontovReactions::LowEnergy)));
    queue->canShowOffer = cardUp;
    queue->TryToShowOffer();
    ASSERT_EQ(RunUntil([&] { return CardUp(); }, 8), cardUp);
    reich().economy->SetBudget(-1);
    // The counter goes from 0 to 1 when the rescue is offered, which makes it the signal to look
    // for that offer in the queue.
    ASSERT_TRUE(RunUntil([&] { return mamontov->timesBunkrupted == 1; }, 15));
    const auto& offers = queue->offers;
    const auto at = std::find_if(offers.begin(), offers.end(), [&](auto& o) { return o->reactionId == rescue; });
    ASSERT_NE(at, offers.end());
    // With a card up the queue reads "Sign here", rescue, "Sign here", "Sign here", so the rescue
    // is at index 1. With nothing shown it goes before all three, at index 0.
    EXPECT_EQ(at - offers.begin(), cardUp ? 1 : 0);  // only the card already up comes first
    Run(20);                                         // the next check finds the treasury still empty
    EXPECT_TRUE(queue->canAddOffers);
    EXPECT_FALSE(Queued(mamontov->id, static_cast<int>(MamontovReactions::NoBudget)));
    EXPECT_FALSE(Reached());
    if (cardUp) {
      // Answering the card that is up makes way for the rescue, with no call to TryToShowOffer.
      card().ClickedCancel();
    } else {
      queue->canShowOffer = true;
      queue->TryToShowOffer();
    }
    ASSERT_TRUE(RunUntil([&] { return CardShows("mamontov_preventBunkrupcyAds"); }, 8));
    // Turning the rescue down is itself the end: PoorEconomy is reached without a separate
    // NoBudget verdict.
    card().ClickedCancel();
    EXPECT_EQ(Reached(), EndingType::PoorEconomy);
    EXPECT_EQ(Reported("achievement_poor_economy"), 1);
  }
}

// A reign can end with no ending at all (the poisoning): the summary still says what ended it.
TEST_F(ReignEnd, APoisonedRulersReignEndsWithItsMessageInTheSummary) {
  EXPECT_FALSE(DayReport::Summary(1).contains("endMessage"));
  reich().PoisonedToDeath("information_finish_poisonedByDogsAndRats");
  const auto summary = DayReport::Summary(1);
  EXPECT_EQ(summary["ending"], "finished");
  EXPECT_EQ(summary["endMessage"], "information_finish_poisonedByDogsAndRats");
}

}  // namespace
