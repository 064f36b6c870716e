/*
 * Puts answers to Satan's and the Angel's offers straight into their React methods and checks what
 * changes in the treasury, population, rating, compass, map, gallery and offer queue. The fixture
 * starts with Satan alone and an empty queue; a test calls BringAngel before it answers for the
 * Angel, whose pointer is null until then. Outcomes drawn at random are repeated many times and
 * gathered in sets, so that the ends of a range are checked as well as single results. Delayed
 * effects are caught by running game time to just before and just after they are due.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "characters/CharacterLevel.h"
#include "game/characters/Angel.h"
#include "game/characters/Dictator.h"
#include "game/characters/Satan.h"
#include "game/chronicle/NewsManager.h"
#include "game/chronicle/PaintingsController.h"
#include "game/core/Date.h"
#include "game/core/GameEvents.h"
#include "game/map/Hex.h"
#include "game/map/Map.h"
#include "game/persistence/Localization.h"
#include "game/state/Economy.h"
#include "game/state/Reich.h"
#include "game/state/Society.h"
#include "game/ui/IndicatorUI.h"
#include "game/ui/LevelUI.h"
#include "game/ui/OfferUI.h"

using namespace game;

namespace {

using S = SatanReactions;
using A = AngelReactions;
constexpr int kReward = static_cast<int>(A::TemptationsDeclained);

struct HeavenAndHellLevel : testing_support::CharacterLevel {
  Satan* satan = nullptr;
  Angel* angel = nullptr;
  void SetUp() override {
    CharacterLevel::SetUp();
    satan = Arrive<Satan>("Satan");
    Run(1);  // the level's opening draw is spent, so the queue holds only what the answers put there
    queue->StopAllOffers();
    reich().SetRating(50);
    Refill();
  }
  // Kept out of SetUp because some tests check what happens while he is away. Clearing the queue
  // afterwards removes what his arrival added, so later counts start from zero.
  void BringAngel() {
    angel = Arrive<Angel>("Angel");
    queue->StopAllOffers();
  }
  // A treasury and a town with room both ways, so no clamp hides a change.
  void Refill() {
    reich().economy->SetBudget(1000);
    Society& society = *reich().society;
    society.SetPopulation(society.maxPeopleAvailable / 2);
  }
  int Budget() { return reich().economy->Budget(); }
  int Population() { return reich().society->Population(); }
  void Tempt(S reaction, bool accept) { satan->React(static_cast<int>(reaction), accept); }
  void Answer(A reaction, bool accept) { angel->React(static_cast<int>(reaction), accept); }
  // Returns a number, not a yes or no, so a test can tell one reward from three.
  size_t Queued(int senderId, int reaction) {
    return static_cast<size_t>(std::count_if(queue->offers.begin(), queue->offers.end(), [&](const auto& offer) {
      return offer->senderId == senderId && offer->reactionId == reaction;
    }));
  }
  // A reserved hex counts as taken, so a soldier still on his way down is found right after the
  // answer, before game time has run.
  std::set<Hex*> TakenHexes() {
    std::set<Hex*> found;
    for (Hex* hex : Map::Instance()->GetAllHexes(&reich()))
      if (hex->isReserved || hex->buildable) found.insert(hex);
    return found;
  }
  // Lets the dropped soldiers land and sends them home, so the border has room for the next ones.
  void SendHomeAllBut(const std::set<Hex*>& kept) {
    Run(8);
    for (Hex* hex : TakenHexes())
      if (!kept.count(hex)) {
        // Both marks must go, since TakenHexes accepts either one. A hex left reserved would be
        // counted as a new soldier in the next trial.
        hex->ClearBuilding();
        hex->isReserved = false;
      }
  }
};

// What the player says to the tempter, in order: a refusal is false.
struct Temptation {
  S reaction;
  bool accept;
};

TEST_F(HeavenAndHellLevel, RefusalsInARowBringTheAngelsRewardOnlyWhenHeIsThere) {
  const Temptation noSouls{S::ExchangeSouls, false}, souls{S::ExchangeSouls, true}, noChildren{S::TakeChildren, false},
      children{S::TakeChildren, true}, noWar{S::MaybeMakeWar, false}, hair{S::PluckPinkynHair, false};
  struct Case {
    const char* what;
    std::vector<Temptation> answers;
    int declined;
    size_t rewards;
  } cases[] = {
      {"two refusals", {noSouls, noChildren}, 2, 0},
      {"three refusals", {noSouls, noSouls, noSouls}, 3, 1},
      {"every refusal after the third", {noSouls, noChildren, noSouls, noChildren, noSouls}, 5, 3},
      {"a sold soul starts the count again", {noSouls, noSouls, souls, noSouls, noSouls}, 2, 0},
      {"sold children start it again", {noChildren, noChildren, children, noChildren}, 1, 0},
      {"a refused war is not counted", {noSouls, noWar, noChildren, noWar}, 2, 0},
      {"the hair deal is not a temptation", {noSouls, noSouls, hair}, 2, 0},
  };
  // The pass without the Angel has to come first, because he stays once he has been brought and
  // the level is not set up again.
  for (bool angelIn : {false, true}) {
    if (angelIn) BringAngel();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (angelIn ? ", Angel in" : ", Angel away"));
      satan->SetTemptationsDeclined(0);
      queue->StopAllOffers();
      for (const Temptation& t : c.answers) {
        Refill();
        Tempt(t.reaction, t.accept);
      }
      // The count is the same with or without the Angel; only the reward depends on him.
      EXPECT_EQ(satan->TemptationsDeclined(), c.declined);
      EXPECT_EQ(Queued(CharacterIds::Angel, kReward), angelIn ? c.rewards : 0u);
      // The total must match as well, so no offer of another kind slips in.
      EXPECT_EQ(queue->count(), angelIn ? c.rewards : 0u);
    }
  }
}

TEST_F(HeavenAndHellLevel, SoldSoulsAndChildrenArePaidForByTheHead) {
  // Souls go by the head: a heads, each worth 3 or 4 people and, drawn apart, 3 or 4 coins.
  std::set<int> soulLosses, soulEarnings;
  bool pricedApart = false;
  for (int trial = 0; trial < 300; ++trial) {
    SCOPED_TRACE(trial);
    Refill();
    const int people = Population(), budget = Budget();
    Tempt(S::ExchangeSouls, true);
    const int lost = people - Population(), earned = Budget() - budget;
    bool byTheHead = false;
    // The number of heads runs from 7 to 11 and must be the same for both sums. For 9 heads at 4
    // people and 3 coins, 36 people are lost and 27 coins earned.
    for (int heads = 7; heads < 12; ++heads)
      byTheHead |= (lost == 3 * heads || lost == 4 * heads) && (earned == 3 * heads || earned == 4 * heads);
    EXPECT_TRUE(byTheHead) << lost << " people for " << earned;
    // One trial with unequal sums is enough to show that the two rates are not a single draw.
    pricedApart |= lost != earned;
    soulLosses.insert(lost);
    soulEarnings.insert(earned);
  }
  EXPECT_TRUE(pricedApart);
  // The extremes are 3 * 7 = 21 and 4 * 11 = 44, for people and coins alike.
  EXPECT_EQ(*soulLosses.begin(), 21);
  EXPECT_EQ(*soulLosses.rbegin(), 44);
  EXPECT_EQ(*soulEarnings.begin(), 21);
  EXPECT_EQ(*soulEarnings.rbegin(), 44);

  // A child fetches two coins.
  std::set<int> childLosses;
  for (int trial = 0; trial < 100; ++trial) {
    Refill();
    const int people = Population(), budget = Budget();
    Tempt(S::TakeChildren, true);
    const int lost = people - Population();
    EXPECT_EQ(Budget() - budget, 2 * lost);
    childLosses.insert(lost);
  }
  // Needs all four sizes to turn up, with none outside them: 2 children bring 4 coins and 5 bring
  // 10.
  EXPECT_EQ(childLosses, (std::set<int>{2, 3, 4, 5}));
}

TEST_F(HeavenAndHellLevel, TheWarPloySendsSoldiersOrTurnsOutALie) {
  BringAngel();
  LevelUI* ui = LevelUI::instance();
  // Splits the map into the two sides on which the dropped soldiers are counted.
  const int centre = Map::Instance()->GetCenterX(&reich(), 5, 0, false)->column;
  const std::string lie = Localization::GetLocalized("information_satan_liedWar");
  const auto home = TakenHexes();
  int kept = 0, lied = 0, alsoWest = 0;
  for (int trial = 0; trial < 24; ++trial) {
    SCOPED_TRACE(trial);
    // Starts one refusal short of the reward, so an acceptance wrongly taken for a refusal would
    // queue it.
    satan->SetTemptationsDeclined(2);
    queue->StopAllOffers();
    // Takes down the message of an earlier lie, which would otherwise spoil the check that the
    // board is still hidden.
    ui->HideInformationBoeard();
    reich().SetRating(50);
    reich().stateCourseCompass.SetSocial(0);
    const int military = reich().militarynRate;
    const int published = NewsManager::Instance()->published;
    Tempt(S::MaybeMakeWar, true);
    // Whatever he did, the run of refusals is over: no reward.
    EXPECT_EQ(queue->count(), 0u);
    int east = 0, west = 0;
    for (Hex* hex : TakenHexes())
      if (!home.count(hex)) ++(hex->column > centre ? east : west);
    // The count also tells which way the draw went: 1 when he kept his word, 0 when he lied.
    if (satan->TemptationsDeclined() == 1) {
      ++kept;
      // A kept word puts one soldier in the east each time and at most one in the west, while the
      // state's own figures stay as they were.
      EXPECT_EQ(east, 1);
      EXPECT_LE(west, 1);
      alsoWest += west;
      EXPECT_EQ(reich().Rating(), 50);
      EXPECT_EQ(reich().militarynRate, military);
      EXPECT_EQ(NewsManager::Instance()->published, published);
      EXPECT_FLOAT_EQ(reich().stateCourseCompass.Social(), 0);
      // Every kept promise needs a free hex in the east, so the soldiers are removed before the
      // next trial. A lie places none and needs no such step.
      SendHomeAllBut(home);
      continue;
    }
    ++lied;
    EXPECT_EQ(satan->TemptationsDeclined(), 0);
    EXPECT_EQ(east + west, 0);
    // The lie costs 3 or 4 points of the 50 set above.
    EXPECT_GE(reich().Rating(), 46);
    EXPECT_LE(reich().Rating(), 47);
    EXPECT_EQ(reich().militarynRate, military + 2);
    EXPECT_EQ(NewsManager::Instance()->published, published + 1);
    EXPECT_GE(reich().stateCourseCompass.Social(), 0.99f);
    EXPECT_LE(reich().stateCourseCompass.Social(), 1.41f);
    // The truth comes out ten seconds later.
    Run(9.9);
    EXPECT_FALSE(ui->informationBoard.shown);
    Run(0.2);
    EXPECT_TRUE(ui->informationBoard.shown);
    EXPECT_EQ(ui->informationBoardText.text, lie);
  }
  // Both outcomes must occur within the 24 trials, or half of the checks above would never have
  // run. The western soldier must come sometimes but not with every kept promise.
  EXPECT_GT(kept, 0);
  EXPECT_GT(lied, 0);
  EXPECT_GT(alsoWest, 0);
  EXPECT_LT(alsoWest, kept);
}

TEST_F(HeavenAndHellLevel, TheHairDealReachesTheDictatorWhateverTheAnswer) {
  constexpr int kPlucked = static_cast<int>(DictatorReactions::AreYouCrazyPluckedHair);
  // With the Dictator away, neither answer may leave an offer behind for him to find later.
  for (bool accept : {true, false}) Tempt(S::PluckPinkynHair, accept);
  EXPECT_EQ(queue->count(), 0u);  // nobody to pluck
  Arrive<Dictator>("Dictator");
  queue->StopAllOffers();
  for (bool accept : {true, false}) Tempt(S::PluckPinkynHair, accept);
  // Accepting and declining queue one offer each, and the second is not dropped as a duplicate of
  // the first.
  EXPECT_EQ(Queued(CharacterIds::Dictator, kPlucked), 2u);
  EXPECT_EQ(queue->count(), 2u);
}

TEST_F(HeavenAndHellLevel, APlaceInHeavenDearensDayByDay) {
  struct Case {
    int day, low, high;
  } cases[] = {{1, 13, 17}, {10, 18, 28}, {20, 23, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    Date::Instance()->SetDay(c.day);
    std::set<int> prices;
    // The price depends on the current day and is static, so the Angel need not have arrived. The
    // set is sorted, which puts the cheapest draw first and the dearest last.
    for (int i = 0; i < 3000; ++i) prices.insert(Angel::CalculateHeavenCost());
    EXPECT_EQ(*prices.begin(), c.low);
    // The top is reached only by the very top of the draw.
    EXPECT_GE(*prices.rbegin(), c.high - 1);
    EXPECT_LE(*prices.rbegin(), c.high);
  }
}

TEST_F(HeavenAndHellLevel, TheContractChargesWhatTheCardShowed) {
  BringAngel();
  OfferUI* card = OfferUI::instance();
  Date::Instance()->SetDay(30);
  // Takes the Angel's own contract offer, which is queued anew in every trial.
  const auto contract = *std::find_if(angel->offers.begin(), angel->offers.end(), [](const auto& offer) {
    return offer->reactionId == static_cast<int>(A::Contract);
  });
  std::set<int> raises;
  for (int trial = 0; trial < 12; ++trial) {
    SCOPED_TRACE(trial);
    queue->StopAllOffers();
    queue->AddOffer(contract);
    card->ShowOffer(*queue->Current());
    // The price is random, so it is read from the indicator after the card is shown and before the
    // answer. If React drew a new one, the charge would differ: with 40 shown, the budget must end
    // at 960.
    const int shown = IndicatorUI::instance()->priceValue;
    reich().economy->SetBudget(1000);
    reich().SetRating(50);
    // Answers through the card and not through the Angel directly, because the shown price is what
    // this test is about.
    card->React(true);
    EXPECT_EQ(Budget(), 1000 - shown);
    raises.insert(reich().Rating() - 50);
  }
  EXPECT_EQ(raises, (std::set<int>{3, 4, 5}));
  // Heaven turned down costs standing, not money.
  reich().economy->SetBudget(1000);
  reich().SetRating(50);
  Answer(A::Contract, false);
  EXPECT_EQ(reich().Rating(), 48);
  EXPECT_EQ(Budget(), 1000);
}

TEST_F(HeavenAndHellLevel, PeopleFromHeavenSettleOnlyWhenLetIn) {
  BringAngel();
  Date::Instance()->SetDay(6);
  std::set<int> arrivals;
  for (int trial = 0; trial < 300; ++trial) {
    Refill();
    const int people = Population();
    Answer(A::PeopleFromHeaven, true);
    // Refill puts the population back to half of the capacity each time, so the arrivals neither
    // pile up nor run into the limit.
    arrivals.insert(Population() - people);
  }
  // The day is fixed at 6 because these bounds, 2 and 10, are checked for that day alone.
  EXPECT_EQ(*arrivals.begin(), 2);
  EXPECT_EQ(*arrivals.rbegin(), 10);
  Refill();
  const int people = Population();
  Answer(A::PeopleFromHeaven, false);
  EXPECT_EQ(Population(), people);
}

TEST_F(HeavenAndHellLevel, AKeptBookClaimsMoreReadersAndABannedOneNone) {
  BringAngel();
  std::set<int> waves;
  for (int trial = 0; trial < 12; ++trial) {
    SCOPED_TRACE(trial);
    Refill();
    reich().SetRating(50);
    const int people = Population(), suicides = reich().suicidesCommited;
    // Declining the ban is what keeps the book: it costs 2 points of rating and starts the deaths.
    Answer(A::ProhibitBook, false);
    EXPECT_EQ(Population(), people - 1);  // the first reader goes at once
    EXPECT_EQ(reich().Rating(), 48);
    // Runs past the 17 seconds, so that a late death is counted in its own trial and not in the
    // next.
    Run(18);  // a second one, if any, within 15 to 17 seconds
    const int died = people - Population();
    EXPECT_EQ(reich().suicidesCommited - suicides, died);
    waves.insert(died);
  }
  // Both sizes must appear in the 12 trials: a wave that stops at the first reader and one that
  // takes a second.
  EXPECT_EQ(waves, (std::set<int>{1, 2}));

  reich().SetRating(50);
  reich().stateCourseCompass.SetSocial(0);
  // The ban has to come after the trials, since nothing here makes the book legal again.
  Answer(A::ProhibitBook, true);
  EXPECT_FALSE(reich().isBookLegal);
  EXPECT_EQ(reich().Rating(), 52);
  EXPECT_FLOAT_EQ(reich().stateCourseCompass.Social(), 0.8f);
  const int people = Population();
  // A wave of two is started outright, and with the book banned it must claim nobody in the same
  // 18 seconds.
  reich().StartSuicideVawe(2);
  Run(18);
  EXPECT_EQ(Population(), people);
}

TEST_F(HeavenAndHellLevel, ASuicideWaveOfThreeBringsTheBookRequestTwentyFourSecondsLater) {
  constexpr int kBook = static_cast<int>(A::ProhibitBook);
  reich().StartMassiveSuicides(3);
  // Longer than the 24 seconds the request takes, so an offer queued without the Angel would show
  // up here.
  Run(25);
  EXPECT_EQ(queue->count(), 0u);  // no Angel yet to ask
  BringAngel();
  reich().StartMassiveSuicides(3);
  Run(23.9);
  EXPECT_EQ(Queued(CharacterIds::Angel, kBook), 0u);
  // Brings the wait to 24.1 seconds, just past the moment the request is due.
  Run(0.2);
  EXPECT_EQ(Queued(CharacterIds::Angel, kBook), 1u);
}

TEST_F(HeavenAndHellLevel, TheMandelaEffectBringsTheAngelsWord) {
  BringAngel();
  GameEvents::Instance()->EnableMandelaEffect();
  EXPECT_EQ(Queued(CharacterIds::Angel, static_cast<int>(A::MandelaEnabled)), 1u);
  // His remarks are only remarks.
  for (A remark : {A::MandelaEnabled, A::Transcendence})
    for (bool accept : {true, false}) {
      Answer(remark, accept);
      // These are still the 1000 and 50 from SetUp, as no game time has run since.
      EXPECT_EQ(Budget(), 1000);
      EXPECT_EQ(reich().Rating(), 50);
    }
}

TEST_F(HeavenAndHellLevel, EitherAnswerToAGiftHangsItsPainting) {
  BringAngel();
  PaintingsController* gallery = PaintingsController::Instance();
  // Resets ownership and selection alike. With the black rectangle selected, the later check
  // proves that the gift itself changed the choice.
  auto forgetAll = [&] {
    for (Painting& painting : gallery->paintings) painting.isOwned = false;
    gallery->selectedPainting = static_cast<int>(PaintingTypes::BlackRect);
  };
  auto owned = [&] {
    return std::count_if(gallery->paintings.begin(), gallery->paintings.end(),
                         [](const Painting& p) { return p.isOwned; });
  };
  struct Case {
    const char* what;
    std::function<void(bool)> answer;
    PaintingTypes painting;
  } cases[] = {{"Satan's wave", [&](bool accept) { Tempt(S::GiveWavePainting, accept); }, PaintingTypes::Wave},
               {"the Angel's reward", [&](bool accept) { Answer(A::TemptationsDeclained, accept); },
                PaintingTypes::SaintAnthony}};
  // Each painting is tried with both answers, and forgetAll runs before each so that the one just
  // hung cannot pass for the next.
  for (const Case& c : cases)
    for (bool accept : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (accept ? ", accepted" : ", declined"));
      forgetAll();
      c.answer(accept);
      EXPECT_TRUE(gallery->paintings[static_cast<size_t>(c.painting)].isOwned);
      EXPECT_EQ(gallery->selectedPainting, static_cast<int>(c.painting));
      // Exactly one owned painting means that the gift brought no other along with it.
      EXPECT_EQ(owned(), 1);
    }

  // Three refusals put the reward on the card; signing it there hangs the saint.
  forgetAll();
  queue->StopAllOffers();
  // The count runs 1, 2, 3 and queues a single reward, so the wave painting declined above must
  // not have been counted as a refusal.
  for (int refusal = 0; refusal < 3; ++refusal) Tempt(S::TakeChildren, false);
  ASSERT_EQ(queue->count(), 1u);
  OfferUI* card = OfferUI::instance();
  card->ShowOffer(*queue->Current());
  // Declining on the card still hangs the painting, as it does when the Angel is answered
  // directly.
  card->React(false);
  EXPECT_TRUE(gallery->paintings[static_cast<size_t>(PaintingTypes::SaintAnthony)].isOwned);
  EXPECT_EQ(owned(), 1);
}

}  // namespace
