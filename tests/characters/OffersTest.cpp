/*
 * Checks how the offer queue fills, shows its head and returns answers, using a Clerk whose offers
 * the test chooses and who just records what he is told. SetUp leaves him as the sole character,
 * so a drawn offer can come from nobody else. Offers arrive through AddOffer, by number from his
 * outside list, or by the queue's own draw; the head appears on OfferUI after a delay, and the
 * answer goes to its sender's React. canAddOffers and canShowOffer close the two ends of the
 * queue, and tests close the showing end to hold the queue still.
 */
#include <gtest/gtest.h>

#include "game/characters/Character.h"
#include "game/characters/Characters.h"
#include "game/characters/OffersController.h"
#include "game/core/Date.h"
#include "game/core/Player.h"
#include "game/ui/IndicatorUI.h"
#include "game/ui/OfferUI.h"
#include "support/LevelFixture.h"

using namespace game;

namespace {

// A character whose offers and answers the test controls.
class Clerk : public Character {
  Z_COMPONENT(Clerk)
 public:
  // The second argument becomes the prefix of his text keys, which is why the offer "first" reads
  // omega_first below.
  Clerk() : Character(CharacterIds::Omega, "omega") {}
  std::vector<std::pair<int, bool>> answers;
  void React(int requestID, bool isAllowed) override { answers.emplace_back(requestID, isAllowed); }
  // Both lists are replaced whole, so a second Build in a test drops the earlier offers; left out,
  // the outside list becomes empty. He is marked as built last, once the lists are in place.
  void Build(std::vector<std::shared_ptr<Offer>> random, std::vector<std::shared_ptr<Offer>> outside = {}) {
    offers = std::move(random);
    offersCalledOutside = std::move(outside);
    MarkOffersBuilt();
  }
};

struct OffersTest : testing_support::LevelFixture {
  OffersTest() : LevelFixture({{"Language", 10}, {"GenderSession", 1}}) {}
  OffersController* queue = nullptr;
  Clerk* clerk = nullptr;
  void SetUp() override {
    LoadLevel();
    Run(0.1);  // the registry has started; its schedule is replaced below
    queue = OffersController::Instance();
    // Only the clerk is present: the registry's own schedule must not interfere.
    auto* registry = Characters::Instance();
    // The routine stops before the lists are cleared, so it cannot bring anyone in afterwards.
    registry->StopAllRoutines();
    registry->instances.clear();
    registry->charactersToCreate.clear();
    clerk = registry->gameObject().scene().CreateObject("Clerk").AddComponent<Clerk>();
    // Creating the component is not enough: he is entered by hand because the registry did not
    // create him.
    registry->instances.push_back(clerk);
  }
  std::shared_ptr<Offer> Ready(int reaction) { return Offer::Ready(clerk->id, "Sign here", reaction); }
};

TEST_F(OffersTest, TheQueueHoldsNineAndDropsTheTenthAndAClosedQueueKeepsNothing) {
  // Reactions 0 to 9 are offered and the last finds no room. It is dropped without disturbing the
  // head, which stays 0.
  for (int i = 0; i < 10; ++i) queue->AddOffer(Ready(i));
  EXPECT_EQ(queue->count(), 9u);
  EXPECT_EQ(queue->Current()->reactionId, 0);
  queue->StopAllOffers();
  queue->canAddOffers = false;
  queue->AddOffer(Ready(1));
  EXPECT_EQ(queue->count(), 0u);
  queue->AddOffer(nullptr);  // ignored
  EXPECT_EQ(queue->count(), 0u);
}

TEST_F(OffersTest, TheShowDelayShrinksAsTheQueueFills) {
  struct Case {
    int queued;
    // Bounds in seconds for the random delay. One waiting offer gives up to 7.5 s; from four on
    // the delay rests at its floor of 2.5 s.
    float low, high;
  } cases[] = {{1, 4.2f, 7.5f}, {2, 2.5f, 4.25f}, {3, 2.5f, 2.834f}, {4, 2.5f, 2.5f}, {9, 2.5f, 2.5f}};
  for (auto& c : cases) {
    // With showing closed, the additions below do not start the timer of a real show.
    queue->canShowOffer = false;
    queue->StopAllOffers();
    for (int i = 0; i < c.queued; ++i) queue->AddOffer(Ready(i));
    for (int draw = 0; draw < 200; ++draw) {
      const float delay = queue->GetTimeOfferDelay();
      ASSERT_GE(delay, c.low - 1e-4f) << c.queued;
      ASSERT_LE(delay, c.high + 1e-4f) << c.queued;
    }
  }
}

TEST_F(OffersTest, TheHeadIsShownAfterItsDelayAndTheAnswerGoesToItsSender) {
  queue->canShowOffer = false;
  queue->AddOffer(Ready(3));
  queue->canShowOffer = true;
  queue->AddOffer(Ready(4));  // the show starts with two waiting
  auto* card = OfferUI::instance();
  Run(2.4);
  EXPECT_FALSE(card->offerMenu.shown);  // two waiting: at least 2.5 s
  // This makes 4.4 s in all, past the 4.25 s that is the longest delay with two waiting.
  Run(2.0);
  ASSERT_TRUE(card->offerMenu.shown);
  EXPECT_EQ(card->offerText.text, "Sign here");
  const int hours = Date::Instance()->hours;
  card->ClickedAllow();
  EXPECT_EQ(clerk->answers, (std::vector<std::pair<int, bool>>{{3, true}}));
  EXPECT_EQ(queue->count(), 1u);
  // An answer moves the clock on by six hours.
  EXPECT_EQ(Date::Instance()->hours, hours + 6);
  EXPECT_FALSE(card->offerMenu.shown);
  EXPECT_EQ(queue->answered, 1);
}

TEST_F(OffersTest, ACoveredQueueWaitsUntilTheNextAddOrAnswer) {
  queue->canShowOffer = false;
  queue->AddOffer(Ready(1));
  // Longer than the longest delay, so a show that had been started would be visible by now.
  Run(10);
  EXPECT_FALSE(OfferUI::instance()->offerMenu.shown);
  queue->canShowOffer = true;
  Run(10);
  EXPECT_FALSE(OfferUI::instance()->offerMenu.shown);  // reopening shows nothing by itself
  queue->AddOffer(Ready(2));
  Run(4.3);
  EXPECT_TRUE(OfferUI::instance()->offerMenu.shown);
  // The later addition only wakes the queue; the offer that came first is the one on the card.
  EXPECT_EQ(OffersController::Instance()->Current()->reactionId, 1);
}

TEST_F(OffersTest, EarlierOffersTakePrecedenceAndTheDrawActionRunsAtTheDraw) {
  int drawn = 0;
  auto sure = Offer::RandomWithAction(1.0f, [] { return true; }, "first", 1, clerk->id, [&] { ++drawn; });
  auto never = Offer::Random(1.0f, [] { return false; }, "blocked", 0, clerk->id);
  auto second = Offer::Random(1.0f, [] { return true; }, "second", 2, clerk->id);
  // The blocked offer stands first and is passed over for its closed gate. Of the two that would
  // pass, list order decides, so "second" is never reached.
  clerk->Build({never, sure, second});
  for (int i = 0; i < 5; ++i) EXPECT_EQ(clerk->GetRandomOffer(), sure);
  EXPECT_EQ(drawn, 5);
  EXPECT_EQ(sure->text, "omega_first");
  // An open gate does not help an offer of zero probability, and a draw without a result gives
  // null.
  clerk->Build({never, Offer::Random(0.0f, [] { return true; }, "zero", 3, clerk->id)});
  EXPECT_EQ(clerk->GetRandomOffer(), nullptr);
}

TEST_F(OffersTest, TheDrawPassesOverAnOfferAlreadyWaiting) {
  // A one-off offer whose gate closes only when it is answered: it must not pile up meanwhile.
  auto once = Offer::Random(1.0f, [] { return true; }, "once", 1, clerk->id);
  auto other = Offer::Random(1.0f, [] { return true; }, "other", 2, clerk->id);
  clerk->Build({once, other});
  queue->canShowOffer = false;
  queue->AddOffer(Ready(9));
  Run(4.5);  // the level's first draw
  auto reactions = [&] {
    std::vector<int> ids;
    for (auto& offer : queue->offers) ids.push_back(offer->reactionId);
    return ids;
  };
  ASSERT_EQ(reactions(), (std::vector<int>{9, 1}));
  // From {9, 1}: answering 9 leaves "once" waiting, so "other" is drawn and gives {1, 2}.
  // Answering 1 frees "once", which comes first again: {2, 1}. Answering 2 leaves 1 waiting and
  // brings 2 back: {1, 2}.
  const std::vector<std::vector<int>> afterEachAnswer = {{1, 2}, {2, 1}, {1, 2}};
  for (const auto& expected : afterEachAnswer) {
    queue->Reacted(true);
    Run(0.1);  // the fresh draw
    EXPECT_EQ(reactions(), expected);
  }
  clerk->Build({once});
  queue->Reacted(true);  // the head was "once": answered, so it may come again
  Run(0.1);
  EXPECT_EQ(reactions(), (std::vector<int>{2, 1}));
  queue->Reacted(true);
  Run(OffersController::kDrawRetry * 2);  // "once" waits: nothing else to offer, nothing added
  EXPECT_EQ(reactions(), (std::vector<int>{1}));
}

TEST_F(OffersTest, AnUrgentOfferGoesBeforeEveryWaitingOneEvenInAFullQueue) {
  queue->canShowOffer = false;
  for (int i = 0; i < 9; ++i) queue->AddOffer(Ready(i));
  auto urgent = Ready(42);
  urgent->urgent = true;
  queue->AddOffer(urgent);
  EXPECT_EQ(queue->count(), 9u);
  EXPECT_EQ(queue->Current()->reactionId, 42);
  EXPECT_EQ(queue->offers.back()->reactionId, 7);  // the last in line gave way
}

TEST_F(OffersTest, AClosedQueueDrawsNothingSoNoDrawActionRunsInVain) {
  int drawn = 0;
  clerk->Build({Offer::RandomWithAction(1.0f, [] { return true; }, "first", 1, clerk->id, [&] { ++drawn; })});
  queue->canShowOffer = false;
  // The final offer empties the queue and closes it to additions. A draw made now would run its
  // action for an offer that could not be added.
  ASSERT_TRUE(queue->ReplaceAllWithFinalOffer(Ready(0)));
  Run(5);  // past the level's first draw
  queue->Reacted(true);
  Run(5);
  EXPECT_EQ(drawn, 0);
  EXPECT_EQ(clerk->answers, (std::vector<std::pair<int, bool>>{{0, true}}));
}

TEST_F(OffersTest, AnOfferTakenOffTheQueueLeavesTheCardToo) {
  auto* card = OfferUI::instance();
  for (bool everything : {false, true}) {
    queue->AddOffer(Ready(1));
    // Just over the 7.5 s that a single waiting offer can take, so the card is certain to be up.
    Run(7.6);
    ASSERT_TRUE(card->offerMenu.shown);
    if (everything)
      queue->StopAllOffers();
    else
      queue->RemoveCurrentOffer();
    EXPECT_FALSE(card->offerMenu.shown) << everything;
    EXPECT_EQ(queue->count(), 0u);
  }
}

TEST_F(OffersTest, TheCandidateRollPassesWithOneInOnePlusTheDelay) {
  struct Case {
    float delay;
    // 1 / (1 + delay): no delay always passes, 0.18 passes about 85 times in 100, and 3 passes one
    // time in four.
    double expected;
  } cases[] = {{0, 1.0}, {0.18f, 1 / 1.18}, {1, 0.5}, {3, 0.25}};
  for (auto& c : cases) {
    clerk->additionalDelay = c.delay;
    int passed = 0;
    // Over 4000 rolls chance moves the share by about 0.008 at most typically, so a tolerance of
    // 0.03 leaves ample room.
    for (int i = 0; i < 4000; ++i) passed += OffersController::TryRollCandidate(*clerk) ? 1 : 0;
    EXPECT_NEAR(passed / 4000.0, c.expected, 0.03) << c.delay;
  }
}

TEST_F(OffersTest, WhenNobodyCanOfferTheDrawRetriesLaterInsteadOfSpinning) {
  // The level's first draw comes 4 s in; the clerk has nothing that passes yet.
  clerk->Build({Offer::Random(1.0f, [] { return false; }, "blocked", 0, clerk->id)});
  Run(5);
  EXPECT_EQ(queue->count(), 0u);
  clerk->Build({Offer::Random(1.0f, [] { return true; }, "open", 5, clerk->id)});
  // The draw at 4 s found nothing and set up a retry. The offer that opened meanwhile is picked up
  // by it, without an answer or an addition to prompt it.
  Run(OffersController::kDrawRetry + 0.2);
  ASSERT_EQ(queue->count(), 1u);
  EXPECT_EQ(queue->Current()->reactionId, 5);
}

TEST_F(OffersTest, OffersQueuedByNumberComeFromTheOutsideList) {
  // The random list stays empty, so the queued offer can only have come from the outside list. It
  // marks dot 3 and works out its price by a call.
  clerk->Build({}, {Offer::Numbered("called", 7, clerk->id, std::vector<int>{3}, [] { return 250; })});
  clerk->StartOfferByNumber(8);  // no such offer: nothing
  EXPECT_EQ(queue->count(), 0u);
  clerk->StartOfferByNumber(7);
  ASSERT_EQ(queue->count(), 1u);
  Run(7.6);
  auto* indicators = IndicatorUI::instance();
  EXPECT_EQ(indicators->price.text, "-250");
  EXPECT_TRUE(indicators->dots[3].shown);
  // Declining also clears the indicators, so the next card does not inherit this one's dot or
  // price.
  OfferUI::instance()->ClickedCancel();
  EXPECT_FALSE(indicators->dots[3].shown);
  EXPECT_FALSE(indicators->priceTable.shown);
  EXPECT_EQ(clerk->answers, (std::vector<std::pair<int, bool>>{{7, false}}));
}

TEST_F(OffersTest, AnsweringTimeFeedsThePlayersAverage) {
  queue->AddOffer(Ready(1));
  Run(7.6);
  // The card came up 7.5 s after the addition at the latest, so at the click it has been open for
  // at least 2.1 s. The waiting time before that does not count as answering time.
  Run(2.0);
  OfferUI::instance()->ClickedAllow();
  EXPECT_GT(Player::Instance()->averageAnswerTime, 1.9f);
  EXPECT_FALSE(Player::Instance()->doWriteTime);
}

}  // namespace
