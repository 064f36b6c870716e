/*
 * These tests follow the captain from his shipwreck to his life in Reich or his departure to a
 * neighbour. Most answers go straight to his React method, and the effects are then read from the
 * treasury, the societies, the newspapers, the ship and the offers queue. Many effects come after
 * a delay, so tests step game time to just before and just after the expected moment. The fixture
 * begins each test with him arrived and a budget of 1000, which several checks use as their
 * baseline.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "characters/CharacterLevel.h"
#include "game/buildings/BuildingManager.h"
#include "game/buildings/Ship.h"
#include "game/characters/Captain.h"
#include "game/characters/Characters.h"
#include "game/characters/OffersController.h"
#include "game/chronicle/NewsManager.h"
#include "game/chronicle/Newspaper.h"
#include "game/core/Date.h"
#include "game/map/Hex.h"
#include "game/map/Map.h"
#include "game/persistence/Localization.h"
#include "game/state/Dystopia.h"
#include "game/state/Economy.h"
#include "game/state/NeutralTerritory.h"
#include "game/state/Reich.h"
#include "game/state/Society.h"
#include "game/state/Utopia.h"
#include "game/ui/IndicatorUI.h"
#include "game/ui/LevelUI.h"
#include "game/ui/OfferUI.h"

using namespace game;

namespace captain_test {

using R = CaptainReactions;
constexpr int kWavePainting = 4;

// Satan as far as the captain knows him: someone who may follow a refused ship with an offer.
class StandInSatan : public Character {
  Z_COMPONENT(Satan)
 public:
  StandInSatan() : Character(CharacterIds::Satan, "satan") {}

 protected:
  engine::Routine StartCharacter() override {
    // The offer sits among those called from outside, so it reaches the queue when other code asks
    // for it and not through his own random draw.
    offersCalledOutside = {Offer::Numbered("giveWavePainting", kWavePainting, id)};
    MarkOffersBuilt();
    // This keyword makes the function a coroutine, which its return type calls for, although there
    // is nothing to wait for.
    co_return;
  }
};

struct CaptainLevel : testing_support::CharacterLevel {
  Captain* captain = nullptr;
  void SetUp() override {
    // The base set-up has to run first: it loads the level and fetches the registry through which
    // Arrive creates him.
    CharacterLevel::SetUp();
    captain = Arrive<Captain>("Captain");
    reich().economy->SetBudget(1000);
  }
  void Answer(R reaction, bool accept) { captain->React(static_cast<int>(reaction), accept); }
  int Budget() { return reich().economy->Budget(); }
  // A count, where Queued gives only yes or no, lets tests notice the same request waiting twice.
  int Waiting(R reaction) {
    return static_cast<int>(std::count_if(queue->offers.begin(), queue->offers.end(), [&](const auto& o) {
      return o->senderId == CharacterIds::Captain && o->reactionId == static_cast<int>(reaction);
    }));
  }
  Ship* FindShip() { return runtime().FindObjectOfType<Ship>(); }
  // The wreck turns up on the lake somewhere between 36 and 86 seconds after he arrives.
  Ship* AwaitShip() {
    // The limit of 90 seconds lies just past the latest moment of 86. If no ship appears the
    // result is null, so callers assert on it before use.
    RunUntil([&] { return FindShip() != nullptr; }, 90);
    return FindShip();
  }
  // Fishing runs until the boat first breaks.
  void FishUntilTheBoatBreaks() {
    // He must be taken in and fishing must be allowed, or the boat does not break. Both flags stay
    // set afterwards. If the boat is already broken the wait ends at once, so a test that loops
    // over this has to repair it in between.
    captain->isInReich = true;
    reich().isFishingAllowed = true;
    ASSERT_TRUE(RunUntil([&] { return !captain->isVesselIsWorking; }, 400));
  }
  std::string LastCaption() {
    const auto& pile = NewsManager::Instance()->newspapers;
    // The newest paper lies at the back, and an empty pile gives an empty caption instead of
    // reading past the end.
    return pile.empty() ? "" : pile.back()->caption.text;
  }
  static std::string Text(const std::string& key) { return Localization::GetLocalized(key); }
};

TEST_F(CaptainLevel, PricesOnDayTenSpanTheirWholeRange) {
  Date::Instance()->SetDay(10);
  struct Case {
    const char* what;
    int (*price)();
    int low, high;
  } cases[] = {{"fishing licence", &Captain::CalculateAuthoriseFishingPrice, 26, 42},
               {"repair", &Captain::CalculateRepairBoatPrice, 23, 34}};
  for (const Case& c : cases) {
    std::set<int> seen;
    // The set is ordered, so its first and last elements are the lowest and highest of 4000 draws.
    // For the licence the lowest must be exactly 26, while the highest may be 41 or 42.
    for (int i = 0; i < 4000; ++i) seen.insert(c.price());
    EXPECT_EQ(*seen.begin(), c.low) << c.what;
    // The top figure needs the draw to land on the very end of its range.
    EXPECT_GE(*seen.rbegin(), c.high - 1) << c.what;
    EXPECT_LE(*seen.rbegin(), c.high) << c.what;
  }
}

TEST_F(CaptainLevel, FishingIsOfferedOnceToACaptainTakenInFromDaySix) {
  struct Case {
    const char* what;
    bool inReich, requested;
    int day;
    bool offered;
  } cases[] = {{"still at sea", false, false, 9, false},
               {"day 5", true, false, 5, false},
               {"day 6", true, false, 6, true},
               {"already asked", true, true, 9, false}};
  for (const Case& c : cases) {
    captain->isInReich = c.inReich;
    captain->requestedToFish = c.requested;
    Date::Instance()->SetDay(c.day);
    EXPECT_EQ(captain->CanStartAuthoriseFishing(), c.offered) << c.what;
  }
  // The last case left him in Reich on day 9 with the request made, so clearing this flag is all
  // that is needed to make the offer possible again.
  captain->requestedToFish = false;
  std::shared_ptr<Offer> drawn;
  // A draw may yield nothing even when the offer is possible, so it is repeated until the first
  // one comes.
  for (int i = 0; i < 200 && !drawn; ++i) drawn = captain->GetRandomOffer();
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->reactionId, static_cast<int>(R::AuthorizeFishing));
  // Drawn is asked, whatever the answer will be.
  EXPECT_TRUE(captain->requestedToFish);
  // Fishing is the one offer he can draw here, so after it has been asked all further draws must
  // come back empty.
  for (int i = 0; i < 200; ++i) EXPECT_EQ(captain->GetRandomOffer(), nullptr);
}

TEST_F(CaptainLevel, TheWreckRunsAgroundOnTheLakeAndCallsForHelp) {
  // Arrive has already used half a second, so this takes the clock to 36 seconds after he was
  // created.
  Run(35.5);  // his call starts a little after he arrives, and waits at least 36 s
  EXPECT_EQ(FindShip(), nullptr);
  EXPECT_EQ(Waiting(R::WeHaveBeenSaved), 0);
  Ship* ship = AwaitShip();
  ASSERT_NE(ship, nullptr);
  ASSERT_NE(ship->hex, nullptr);
  EXPECT_EQ(ship->hex->state, NeutralTerritory::Instance());
  // The link must hold both ways: the ship knows its hex and the hex holds the ship.
  EXPECT_EQ(ship->hex->buildable, ship);
  const engine::GameObject* dust = BuildingManager::Instance()->dust;
  ASSERT_NE(dust, nullptr);
  EXPECT_EQ(dust->parent(), &ship->hex->gameObject());
  EXPECT_EQ(Waiting(R::WeHaveBeenSaved), 1);
}

TEST_F(CaptainLevel, WithNoFreeWaterHeStaysLostAtSea) {
  // Reserving all of the neutral hexes before his ship is due leaves it no place to land. The 90
  // seconds that follow outlast the latest arrival at 86, so a missing ship is not merely a late
  // one.
  for (Hex* hex : Map::Instance()->GetAllHexes(NeutralTerritory::Instance())) hex->isReserved = true;
  Run(90);
  EXPECT_EQ(FindShip(), nullptr);
  EXPECT_EQ(Waiting(R::WeHaveBeenSaved), 0);
}

TEST_F(CaptainLevel, TakenInHeBringsMoneyPeopleAndSometimesTheFlu) {
  Society& society = *reich().society;
  int colds = 0;
  const int trials = 20;
  for (int trial = 0; trial < trials; ++trial) {
    SCOPED_TRACE(trial);
    reich().epidemies.clear();
    reich().economy->SetBudget(1000);
    // Half the maximum leaves room for the 12 to 14 newcomers, so the upper limit does not cut the
    // measured increase.
    society.SetPopulation(society.maxPeopleAvailable / 2);
    const int population = society.Population();
    Answer(R::WeHaveBeenSaved, true);
    EXPECT_TRUE(captain->isInReich);
    EXPECT_GE(Budget(), 1020);
    EXPECT_LE(Budget(), 1025);
    EXPECT_GE(society.Population() - population, 12);
    EXPECT_LE(society.Population() - population, 14);
    EXPECT_EQ(LastCaption(), Text("article_captain_hasArrivedToState_caption"));
    Run(19.9);
    EXPECT_TRUE(reich().epidemies.empty());  // never before 20 s
    // Each trial runs its full 35 seconds, so an illness brought by one arrival shows up in that
    // trial and does not spill into the next.
    Run(35 - 19.9);
    if (reich().epidemies.empty()) continue;
    ++colds;
    ASSERT_EQ(reich().epidemies.size(), 1u);
    EXPECT_EQ(reich().epidemies[0].selfName, Text("epidemy_flu"));
    EXPECT_EQ(reich().epidemies[0].casesNumber, 5);
  }
  // The flu has to be a matter of chance: between 1 and 19 of the 20 arrivals must bring it.
  EXPECT_GT(colds, 0);
  EXPECT_LT(colds, trials);
}

TEST_F(CaptainLevel, TurnedAwayHeSailsToTheNeighbourThatLikesThePlayerLeast) {
  ASSERT_NE(AwaitShip(), nullptr);
  struct Case {
    float utopia, dystopia;
    bool toUtopia;
  } cases[] = {{0, 0, false}, {0, 2, true}, {3, 1, false}, {-1, -0.5f, true}};
  Utopia& utopia = *Utopia::instance();
  Dystopia& dystopia = *Dystopia::instance();
  const int budget = Budget();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Utopia " << c.utopia << ", Dystopia " << c.dystopia);
    utopia.cooperationRate = c.utopia;
    dystopia.cooperationRate = c.dystopia;
    // The casts give both branches the common base type, without which the conditional could not
    // yield one reference.
    AState& host = c.toUtopia ? static_cast<AState&>(utopia) : dystopia;
    AState& other = c.toUtopia ? static_cast<AState&>(dystopia) : utopia;
    for (AState* neighbour : {&host, &other})
      neighbour->society->SetPopulation(neighbour->society->maxPeopleAvailable / 2);
    // Populations were just put back to half, so the 20 to 29 newcomers fit each time and do not
    // pile up from case to case.
    const int hosts = host.society->Population(), others = other.society->Population();
    Answer(R::WeHaveBeenSaved, false);
    EXPECT_GE(host.society->Population() - hosts, 20);
    EXPECT_LE(host.society->Population() - hosts, 29);
    EXPECT_EQ(other.society->Population(), others);
    EXPECT_EQ(FindShip()->lastAnimation, c.toUtopia ? "RunToUtopia" : "RunToDystopia");
    EXPECT_EQ(LevelUI::instance()->informationBoardText.text,
              Text(c.toUtopia ? "information_arrivedToUtopia" : "information_arrivedToDystopia"));
    EXPECT_EQ(LastCaption(), Text("captain_article_governmentDidntPass_caption"));
  }
  EXPECT_EQ(Budget(), budget);
  // The last of them went west: the ship turns its bow that way and fades from the lake.
  Ship* ship = FindShip();
  auto* picture = ship->gameObject().GetComponent<engine::SpriteRenderer>();
  EXPECT_TRUE(picture->flipX);
  // No game time passed while the cases were answered, so the voyage is timed from the last
  // refusal: the picture is still there 0.1 seconds before its end and gone 0.1 seconds after.
  Run(ship->sailDuration - 0.1);
  EXPECT_TRUE(picture->enabled);
  EXPECT_LT(picture->offset.x, -0.5f);
  Run(0.2);
  EXPECT_FALSE(picture->enabled);
  EXPECT_EQ(ship->hex->buildable, ship);  // the berth stays taken
  // Sent away, he has nothing more to offer: not even fishing.
  EXPECT_FALSE(captain->isInReich);
  Date::Instance()->SetDay(12);
  EXPECT_FALSE(captain->CanStartAuthoriseFishing());
}

TEST_F(CaptainLevel, SatanSometimesFollowsARefusedShip) {
  const int trials = 30;
  auto followers = [&] {
    int followed = 0;
    for (int trial = 0; trial < trials; ++trial) {
      Answer(R::WeHaveBeenSaved, false);
      followed += Queued(CharacterIds::Satan, kWavePainting) ? 1 : 0;
      // Clearing the queue after each refusal keeps one follower from being counted again in the
      // next trial.
      queue->StopAllOffers();
    }
    return followed;
  };
  EXPECT_EQ(followers(), 0);  // nobody to follow him

  // Looking up a missing entry creates an empty one, which is why the end of the swap either
  // restores the saved factory or erases the entry.
  Characters::Factory saved = Characters::Catalog()["Satan"];
  Characters::Catalogue<StandInSatan>();
  Arrive<StandInSatan>("Satan");
  if (saved)
    Characters::Catalog()["Satan"] = saved;
  else
    Characters::Catalog().erase("Satan");
  const int followed = followers();  // one refusal in three
  // One in three of 30 refusals is about 10; the bounds accept 4 to 19 to leave room for chance.
  EXPECT_GT(followed, 3);
  EXPECT_LT(followed, 20);
}

TEST_F(CaptainLevel, FishingPaysForTheLicenceAndEarnsOnlyWhileTheBoatFloats) {
  Date::Instance()->SetDay(10);
  const float economic = reich().stateCourseCompass.Economic();
  Answer(R::AuthorizeFishing, false);
  // The difference is old minus new, so a positive figure means that refusing lowers the economic
  // value.
  const float moved = economic - reich().stateCourseCompass.Economic();
  EXPECT_TRUE(moved > 0.79f && moved < 0.91f) << moved;

  Answer(R::AuthorizeFishing, true);
  EXPECT_GE(1000 - Budget(), 26);
  EXPECT_LE(1000 - Budget(), 42);
  EXPECT_EQ(LastCaption(), Text("article_captain_runBuisness_caption"));
  // The licence takes effect about 13 seconds after the answer: not yet at 12.9, but in force at
  // 13.1.
  Run(12.9);
  EXPECT_FALSE(reich().isFishingAllowed);
  Run(0.2);
  ASSERT_TRUE(reich().isFishingAllowed);
  const auto& list = *reich().economy->buisnesses;
  auto fishing = std::find_if(list.begin(), list.end(), [](const Buisness& b) { return b.nameKey() == "fishing"; });
  ASSERT_NE(fishing, list.end());
  // The condition is a callable that may be empty, and calling an empty one would throw, so it is
  // checked first.
  ASSERT_TRUE(fishing->CanEarnMoney);
  EXPECT_TRUE(fishing->CanEarnMoney());
  // The same condition now has to answer differently, which shows that it reads the boat's present
  // state each time it is called.
  captain->isVesselIsWorking = false;
  EXPECT_FALSE(fishing->CanEarnMoney());
}

TEST_F(CaptainLevel, TheBoatBreaksOnlyWhileHeFishesForTheState) {
  struct Case {
    const char* what;
    bool inReich, fishingAllowed, breaks;
  } cases[] = {{"at sea, fishing allowed", false, true, false},
               {"taken in, not fishing", true, false, false},
               {"fishing", true, true, true}};
  for (const Case& c : cases) {
    queue->StopAllOffers();
    // Each case begins with a working boat and an empty queue, so a breakdown can only come from
    // its own 200 seconds.
    captain->isVesselIsWorking = true;
    captain->isInReich = c.inReich;
    reich().isFishingAllowed = c.fishingAllowed;
    Run(200);
    EXPECT_EQ(!captain->isVesselIsWorking, c.breaks) << c.what;
    EXPECT_EQ(Waiting(R::VesselIsBroken), c.breaks ? 1 : 0) << c.what;
  }
}

// A broken boat waiting for its answer cannot be reported broken again: the
// player is asked, and charged, once per breakdown.
TEST_F(CaptainLevel, ABrokenBoatAsksForOneRepairAtATime) {
  FishUntilTheBoatBreaks();
  Run(600);
  // Exactly one is expected after ten more minutes: none would mean a lost request, and two would
  // charge the player twice.
  EXPECT_EQ(Waiting(R::VesselIsBroken), 1);
  EXPECT_FALSE(captain->isVesselIsWorking);
}

TEST_F(CaptainLevel, TheRepairTakesEightSecondsAndIsNotAskedForAgainMeanwhile) {
  for (int trial = 0; trial < 20; ++trial) {
    SCOPED_TRACE(trial);
    queue->StopAllOffers();
    FishUntilTheBoatBreaks();
    // The answer comes a while later, so the boat is in the yard when the next check comes.
    Run(5);
    // The request from the breakdown is removed here, so the zero at the end of the trial proves
    // that no new one came during the repair.
    queue->StopAllOffers();
    reich().economy->SetBudget(1000);
    Answer(R::VesselIsBroken, true);
    EXPECT_LT(Budget(), 1000);
    Run(7.9);
    // Measured from the answer, the boat is still out of service at 7.9 seconds and back at 8.1.
    // That also leaves it working for the next trial, which needs it to break again.
    EXPECT_FALSE(captain->isVesselIsWorking);
    Run(0.2);
    EXPECT_TRUE(captain->isVesselIsWorking);
    EXPECT_EQ(Waiting(R::VesselIsBroken), 0);
  }
}

TEST_F(CaptainLevel, ARefusedRepairLeavesTheBoatBrokenUntilHeAsksAgain) {
  FishUntilTheBoatBreaks();
  // With the old request gone, the one awaited below must be a fresh one.
  queue->StopAllOffers();
  Answer(R::VesselIsBroken, false);
  EXPECT_EQ(Budget(), 1000);
  EXPECT_FALSE(captain->isVesselIsWorking);
  EXPECT_TRUE(RunUntil([&] { return Waiting(R::VesselIsBroken) == 1; }, 400));
  EXPECT_FALSE(captain->isVesselIsWorking);
}

// The prices are drawn afresh at the answer, but the player pays what the card said.
TEST_F(CaptainLevel, TheAnswerChargesThePriceTheCardShowed) {
  auto* card = OfferUI::instance();
  Date::Instance()->SetDay(60);
  // One offer comes from his regular list and one from those called from outside. The array shares
  // ownership of both, so emptying the queue between trials does not destroy them.
  const std::shared_ptr<Offer> priced[] = {captain->offers[0],
                                           captain->OfferCalledOutside(static_cast<int>(R::VesselIsBroken))};
  for (const auto& offer : priced) {
    ASSERT_TRUE(offer);
    for (int trial = 0; trial < 5; ++trial) {
      SCOPED_TRACE(testing::Message() << offer->text << " " << trial);
      queue->StopAllOffers();
      // The queue has just been emptied, so the current offer is the one added here.
      queue->AddOffer(offer);
      card->ShowOffer(*queue->Current());
      // The figure is read before the answer. If 30 is shown, the budget must end at 970, and a
      // price drawn again at the answer would show up as a difference.
      const int shown = IndicatorUI::instance()->priceValue;
      reich().economy->SetBudget(1000);
      card->React(true);
      EXPECT_EQ(Budget(), 1000 - shown);
    }
  }
}

}  // namespace
