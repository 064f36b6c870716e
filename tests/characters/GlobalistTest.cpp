/*
 * Checks how the Globalist comes into a level and what his offers do once he is there. One group
 * of tests creates him directly and compares his offer conditions and answers with tables covering
 * the political course, the newspapers, the businesses and the queue. Another seeds the random
 * generator so that the registry takes a chosen route, with or without a host who asks the player
 * first. The last lets the level's own schedule run and watches for the registry's move. Seeding
 * works only if nothing else draws in between, so the order of arrival, seeding and running
 * matters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "characters/CharacterLevel.h"
#include "game/characters/Characters.h"
#include "game/characters/Globalist.h"
#include "game/characters/OffersController.h"
#include "game/characters/Penrose.h"
#include "game/characters/Stephan.h"
#include "game/characters/Urbanist.h"
#include "game/chronicle/NewsManager.h"
#include "game/chronicle/Newspaper.h"
#include "game/core/Date.h"
#include "game/persistence/Localization.h"
#include "game/state/Economy.h"
#include "game/state/Politics.h"
#include "game/state/Reich.h"
#include "support/LevelFixture.h"

using namespace game;

namespace globalist_test {

using R = GlobalistReactions;
int N(R r) { return static_cast<int>(r); }
// These belong to other characters' enums; the queue and the offers compare reactions as plain
// numbers.
constexpr int kRefuge = static_cast<int>(PenroseReactions::AskGlobalistRefuge);
constexpr int kRecommendation = static_cast<int>(UrbanistReactions::RecommendGlobalist);
constexpr int kLibraryRaid = static_cast<int>(StephanReactions::ReactOnLibraryInvasion);

// Null while he is not in the level, which the tests use to tell whether he has arrived. The cast
// relies on the id alone to know the type.
Globalist* PresentGlobalist() {
  return static_cast<Globalist*>(Characters::Instance()->GetCharacter(CharacterIds::Globalist));
}

// A running total, so tests compare it before and after an answer.
int Papers() { return NewsManager::Instance()->published; }

// Pages on the pile under the headline of that event's article.
int PagesHeadlined(const std::string& baseKey) {
  // The key is the event's name plus a suffix, for example "article_decreeBooksBanning_caption".
  // Pages are matched by their localized caption, so two events with the same headline would be
  // counted together.
  const std::string headline = Localization::GetLocalized(baseKey + "_caption");
  const auto& pile = NewsManager::Instance()->newspapers;
  return static_cast<int>(
      std::count_if(pile.begin(), pile.end(), [&](const Newspaper* page) { return page->caption.text == headline; }));
}

// Counts instead of merely finding, so a party founded twice shows up as 2.
int PartiesNamed(const std::string& key) {
  const auto& parties = Reich::instance()->politics->parties;
  return static_cast<int>(std::count_if(parties.begin(), parties.end(), [&](const Party& p) { return p.key == key; }));
}

struct GlobalistLevel : testing_support::CharacterLevel {
  Globalist* globalist = nullptr;
  void SetUp() override {
    CharacterLevel::SetUp();
    registry->CreateGlobalist();
    // He needs a moment of running level to settle in before his offers can be looked up.
    Run(0.5);
    globalist = PresentGlobalist();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the pointer
    // without checking it.
    ASSERT_NE(globalist, nullptr);
    queue->StopAllOffers();
  }
  // A missing offer is reported as a failure of its own; returning false alone would satisfy rows
  // that expect the offer to be closed.
  bool Offered(R reaction) {
    for (const auto& offer : globalist->offers)
      if (offer->reactionId == N(reaction)) return offer->offerCondition();
    ADD_FAILURE() << "no random offer " << N(reaction);
    return false;
  }
};

TEST_F(GlobalistLevel, HisOffersComeInTheirOrderUnpricedAndTheComplaintOnlyByNumber) {
  std::vector<std::string> texts;
  for (const auto& offer : globalist->offers) {
    texts.push_back(offer->text);
    EXPECT_FLOAT_EQ(offer->probability, 0.1f) << offer->text;
    EXPECT_FALSE(offer->calculatePrice) << offer->text;
    EXPECT_FALSE(offer->dots) << offer->text;
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"globalist_clearLibraries", "globalist_launchDimber",
                                             "globalist_prohibitPleas"}));
  // The complaint about refused libraries is kept apart from the ordinary offers, so it is not
  // among the three texts above and is reached by its reaction number.
  ASSERT_EQ(globalist->offersCalledOutside.size(), 1u);
  EXPECT_EQ(globalist->offersCalledOutside[0]->text, "globalist_globalist_onClearLibrariesDeclined");
  EXPECT_EQ(globalist->offersCalledOutside[0]->reactionId, N(R::OnClearLibrariesDeclined));
  EXPECT_FLOAT_EQ(globalist->additionalDelay, 0.55f);
}

TEST_F(GlobalistLevel, TheLibrariesWaitForTheArmyChiefTheAppForItsReignThePleasForDayFifteen) {
  // Inputs come first, then the three expected answers. The libraries need both Stephan and day
  // 14: day 14 without him and day 13 with him both stay closed. The app needs day 13, a reign
  // that drew it and that it is not running yet. The pleas need day 15 and no ban so far.
  struct Case {
    const char* what;
    int day;
    bool stephan, dimberDrawn, dimberRunning, pleasProhibited;
    bool libraries, dimber, pleas;
  } cases[] = {
      // Stephan arrives part-way down the table and stays.
      {"day 12", 12, false, true, false, false, false, false, false},
      {"day 13", 13, false, true, false, false, false, true, false},
      {"day 14 without the army chief", 14, false, true, false, false, false, true, false},
      {"day 15 without the army chief", 15, false, true, false, false, false, true, true},
      {"no app in this reign", 15, false, false, false, false, false, false, true},
      {"day 13 with the army chief", 13, true, true, false, false, false, true, false},
      {"day 14 with the army chief", 14, true, true, false, false, true, true, false},
      {"the app already runs", 15, true, true, true, false, true, false, true},
      {"pleas already banned", 15, true, true, false, true, true, true, false},
  };
  for (const auto& c : cases) {
    // Stephan cannot be taken out again, so rows without him must stand above those with him; the
    // assertion below catches a misplaced row.
    if (c.stephan && !Character::Find(CharacterIds::Stephan)) Arrive<Stephan>("Stephan");
    ASSERT_EQ(Character::Find(CharacterIds::Stephan) != nullptr, c.stephan) << "table order: " << c.what;
    Date::Instance()->SetDay(c.day);
    // His own draw on arrival would make the table depend on chance, so each row writes the value
    // over it.
    globalist->doRunDimbler = c.dimberDrawn;
    globalist->isDimberRunnung = c.dimberRunning;
    globalist->isPleasProhibited = c.pleasProhibited;
    EXPECT_EQ(Offered(R::ClearLibraries), c.libraries) << c.what;
    EXPECT_EQ(Offered(R::LaunchDimber), c.dimber) << c.what;
    EXPECT_EQ(Offered(R::ProhibitPleas), c.pleas) << c.what;
  }
}

TEST_F(GlobalistLevel, EachAnswerMovesTheCourseAndTheStateAsItShould) {
  // The raid report is queued for Stephan, so he has to be present before the libraries are
  // cleared.
  Arrive<Stephan>("Stephan");
  // The course move, the article, the businesses and the two queue columns describe one answer
  // alone. The last two columns are lasting state: once the pleas are banned or the app runs, the
  // rows below must expect true as well, so rows cannot be reordered freely.
  struct Case {
    R offer;
    bool accept;
    float economic, social;  // the course's move
    const char* article;     // the event the papers print, if any
    int businesses;
    bool complaint, raidReported, pleasBanned, appRunning;
  } cases[] = {
      {R::ClearLibraries, true, -0.5f, 1.0f, "article_decreeBooksBanning", 0, false, true, false, false},
      {R::ClearLibraries, false, 0.3f, -0.7f, "article_presidentAgainstSafety", 0, true, false, false, false},
      {R::ProhibitPleas, false, 0, 0, nullptr, 0, false, false, false, false},
      {R::ProhibitPleas, true, 0, 1.0f, "article_GraeffAgainstReformation", 0, false, false, true, false},
      {R::LaunchDimber, false, 0, 0, nullptr, 0, false, false, true, false},
      {R::LaunchDimber, true, 0, -0.7f, nullptr, 1, false, false, true, true},
      {R::MoveToReich, true, 0, 0, nullptr, 0, false, false, true, true},
      {R::MoveToReich, false, 0, 0, nullptr, 0, false, false, true, true},
      {R::OnClearLibrariesDeclined, true, 0, 0, nullptr, 0, false, false, true, true},
      {R::OnClearLibrariesDeclined, false, 0, 0, nullptr, 0, false, false, true, true},
  };
  for (const auto& c : cases) {
    const std::string what = std::to_string(N(c.offer)) + (c.accept ? " accepted" : " declined");
    // Empties the queue so that a complaint or report from an earlier row is not taken for this
    // one's.
    queue->StopAllOffers();
    reich().stateCourseCompass = PoliticalCompass();
    // Papers and businesses pile up over the table, so each row is judged by the difference, for
    // example one new business when the app is launched.
    const int papers = Papers(), businesses = reich().economy->BuisnessCount();
    globalist->React(N(c.offer), c.accept);
    EXPECT_NEAR(reich().stateCourseCompass.Economic(), c.economic, 1e-5) << what;
    EXPECT_NEAR(reich().stateCourseCompass.Social(), c.social, 1e-5) << what;
    EXPECT_EQ(Papers() - papers, c.article ? 1 : 0) << what;
    if (c.article) EXPECT_EQ(PagesHeadlined(c.article), 1) << what;
    EXPECT_EQ(reich().economy->BuisnessCount() - businesses, c.businesses) << what;
    EXPECT_EQ(Queued(CharacterIds::Globalist, N(R::OnClearLibrariesDeclined)), c.complaint) << what;
    EXPECT_EQ(Queued(CharacterIds::Stephan, kLibraryRaid), c.raidReported) << what;
    EXPECT_EQ(globalist->isPleasProhibited, c.pleasBanned) << what;
    EXPECT_EQ(globalist->isDimberRunnung, c.appRunning) << what;
  }
  // The rows after the launch open no business, so the app is still the last in the list.
  EXPECT_EQ(reich().economy->buisnesses->back().nameKey(), "dimber");
}

TEST_F(GlobalistLevel, ClearedLibrariesWithoutTheArmyChiefGoUnreported) {
  globalist->React(N(R::ClearLibraries), true);
  // With nobody to report the raid, acceptance leaves the queue empty. The same answer is given
  // again below with Stephan present, so his absence is the only difference.
  EXPECT_EQ(queue->count(), 0u);
  Arrive<Stephan>("Stephan");
  queue->StopAllOffers();
  globalist->React(N(R::ClearLibraries), true);
  EXPECT_TRUE(Queued(CharacterIds::Stephan, kLibraryRaid));
}

TEST_F(GlobalistLevel, AKeptLibraryFoundsHisPartyFiftySecondsLaterAndOnlyOnce) {
  const char* announcement = "globalist_onPartyBased";
  globalist->React(N(R::ClearLibraries), false);
  // Stops 0.2 seconds before the party is due; the 0.4 that follows ends 0.2 seconds after it.
  Run(Globalist::kPartyDelay - 0.2);
  EXPECT_EQ(PartiesNamed(Globalist::kPartyKey), 0);
  EXPECT_EQ(PagesHeadlined(announcement), 0);
  Run(0.4);
  ASSERT_EQ(PartiesNamed(Globalist::kPartyKey), 1);
  EXPECT_EQ(PagesHeadlined(announcement), 1);
  // A new party goes to the end of the list, so the last one is taken as his and the founder check
  // confirms it.
  const Party& party = reich().politics->parties.back();
  EXPECT_EQ(party.founder, globalist);
  EXPECT_NEAR(party.compass.Economic(), -5.5f, 1e-5);
  EXPECT_NEAR(party.compass.Social(), 8.0f, 1e-5);

  // Refused again, twice in a row: more complaints and more papers, but he already has his party.
  for (int refusal = 0; refusal < 2; ++refusal) {
    queue->StopAllOffers();
    globalist->React(N(R::ClearLibraries), false);
    EXPECT_TRUE(Queued(CharacterIds::Globalist, N(R::OnClearLibrariesDeclined)));
  }
  // Long enough for whatever either of the two refusals scheduled to come due, so a second party
  // or announcement would be counted.
  Run(Globalist::kPartyDelay + 1);
  EXPECT_EQ(PartiesNamed(Globalist::kPartyKey), 1);
  EXPECT_EQ(PagesHeadlined(announcement), 1);
}

// One of the three routes the registry may take when it decides the Globalist's time has come.
struct Route {
  const char* what;
  int draw;               // the registry's pick among its three routes
  bool hostsPresent;      // Penrose and the Urbanist are in the level
  int hostId, hostOffer;  // whose request the player answers first (-1: none, he comes at once)
  bool hostAccepted;
  bool arrives;
};

// Lets the test framework name a route by its description when it prints a parameter.
std::ostream& operator<<(std::ostream& out, const Route& r) { return out << r.what; }

struct GlobalistRoute : testing_support::CharacterLevel, ::testing::WithParamInterface<Route> {
  // The player declines whatever the others put before him until the newcomer's own offer is queued.
  bool HisOfferReachesTheQueue() {
    // Searches the whole queue and not just the current offer, since his may be waiting behind
    // others.
    auto his = [&] {
      return std::any_of(queue->offers.begin(), queue->offers.end(),
                         [](const auto& o) { return o->senderId == CharacterIds::Globalist; });
    };
    // Each round waits up to ten seconds for an offer and declines the current one. The second
    // look at the queue matters because his offer may have come in during the wait, and it must
    // not be declined. After 300 rounds the search gives up and the result is false.
    for (int answers = 0; answers < 300 && !his(); ++answers)
      if (RunUntil([&] { return queue->count() > 0; }, 10) && !his()) queue->Reacted(false);
    return his();
  }
};

// A seed whose first draw in [0, 3) is the wanted route.
uint64_t SeedDrawing(int route) {
  // Tries seeds from 1 upwards, each on a fresh generator, so the result is the same on each run.
  // The route must be 0, 1 or 2; with another value the loop would never end.
  for (uint64_t seed = 1;; ++seed) {
    engine::Random probe(seed);
    if (probe.Range(0, 3) == route) return seed;
  }
}

TEST_P(GlobalistRoute, TheRegistrysRouteBringsHimAndHisOfferReachesTheQueue) {
  const Route& route = GetParam();
  if (route.hostsPresent) {
    // The hosts come in before the seeding below, because whatever they draw on arrival would use
    // up the seeded number.
    Arrive<Penrose>("Penrose");
    Arrive<Urbanist>("Urbanist");
  }
  Date::Instance()->SetDay(15);  // late enough for his ban on pleas
  queue->StopAllOffers();
  // Must stay directly before the registry's call, so that the first number drawn is its pick
  // among the routes.
  runtime().random.Seed(SeedDrawing(route.draw));
  registry->TryToAddGlobalist();
  if (route.hostId >= 0) {
    EXPECT_EQ(PresentGlobalist(), nullptr) << "he waits for the player's word";
    // The queue was emptied above, so the single entry has to be the host's request; sender and
    // reaction confirm which host is asking.
    ASSERT_EQ(queue->count(), 1u);
    EXPECT_EQ(queue->Current()->senderId, route.hostId);
    EXPECT_EQ(queue->Current()->reactionId, route.hostOffer);
    queue->Reacted(route.hostAccepted);  // as the card answers it
  } else {
    // Covers both his coming unasked and a route whose host is absent; in neither case is the
    // player asked anything.
    EXPECT_EQ(queue->count(), 0u);
  }
  if (!route.arrives) {
    // Gives a late arrival a second to show itself before his absence is checked; the remaining
    // checks apply only to routes that bring him.
    Run(1);
    EXPECT_EQ(PresentGlobalist(), nullptr);
    return;
  }
  ASSERT_NE(PresentGlobalist(), nullptr);
  EXPECT_TRUE(HisOfferReachesTheQueue());
  // Once in, never twice.
  registry->CreateGlobalist();
  // Counts all registered characters with his id, so a second copy made by the repeated call would
  // give 2.
  EXPECT_EQ(std::count_if(registry->instances.begin(), registry->instances.end(),
                          [](const Character* c) { return c->id == CharacterIds::Globalist; }),
            1);
}

// The first two draws are tried with their host accepting, with their host refused and with no
// host at all, where nobody comes. Draw 2 needs no host and always brings him.
INSTANTIATE_TEST_SUITE_P(
    Routes, GlobalistRoute,
    ::testing::Values(Route{"Penrose asks refuge for him", 0, true, CharacterIds::Penrose, kRefuge, true, true},
                      Route{"Penrose is refused", 0, true, CharacterIds::Penrose, kRefuge, false, false},
                      Route{"the Urbanist recommends him", 1, true, CharacterIds::Urbanist, kRecommendation, true,
                            true},
                      Route{"the Urbanist is refused", 1, true, CharacterIds::Urbanist, kRecommendation, false, false},
                      Route{"he comes of his own accord", 2, false, -1, 0, false, true},
                      Route{"no Penrose to ask", 0, false, -1, 0, false, false},
                      Route{"no Urbanist to recommend", 1, false, -1, 0, false, false}));

// The dating app belongs to one reign in three: he decides when he arrives, on the first draw he makes.
struct DatingReign : testing_support::CharacterLevel, ::testing::WithParamInterface<int> {};

TEST_P(DatingReign, OnlyTheFirstOfThreeFacesBringsTheApp) {
  const int draw = GetParam();
  runtime().time.timeScale = 0;  // nothing else in the level draws while he settles in
  registry->CreateGlobalist();
  // Seeded after he is created but before the level runs, because he draws while settling in
  // during the run below.
  runtime().random.Seed(SeedDrawing(draw));
  Run(0.5);
  runtime().time.timeScale = 1;
  auto* globalist = PresentGlobalist();
  ASSERT_NE(globalist, nullptr);
  // Shows that he did settle in although scaled time stood still; otherwise the flag below might
  // not have been drawn yet.
  ASSERT_TRUE(globalist->HasBuiltOffers());
  EXPECT_EQ(globalist->doRunDimbler, draw == 0);
  // Day 13 is the first on which the app may be offered, so the draw alone decides the answer.
  Date::Instance()->SetDay(13);
  EXPECT_EQ(globalist->CanRunDimber(), draw == 0);
}

INSTANTIATE_TEST_SUITE_P(Draws, DatingReign, ::testing::Values(0, 1, 2));

// The whole level with its own schedule: the registry looks for the Globalist's day every half minute.
struct ScheduledLevel : testing_support::LevelFixture {
  ScheduledLevel() : LevelFixture({{"Language", 10}, {"GenderSession", 1}}) {}
  // The registry has made its move: he is in, or one of his hosts asks for him.
  static bool RouteTaken() {
    // His absence does not mean that the registry did nothing: on two of its routes a host's
    // request waits in the queue first, so both are looked for as well.
    const auto* queue = OffersController::Instance();
    return PresentGlobalist() || queue->Holds(CharacterIds::Penrose, kRefuge) ||
           queue->Holds(CharacterIds::Urbanist, kRecommendation);
  }
};

TEST_F(ScheduledLevel, TheRegistryTriesEveryHalfMinuteAndActsOnceHisDayHasCome) {
  LoadLevel();
  Run(0.1);
  Date::Instance()->SetDay(6);  // before any day the registry may pick
  Run(121);                     // the attempts at one, one and a half and two minutes find it too early
  EXPECT_FALSE(RouteTaken());
  Date::Instance()->SetDay(12);  // no later day can be picked
  // The level has now run 0.1 + 121 + 28.5 = 149.6 seconds, just short of the next attempt at 150.
  // The right day alone must not bring him between attempts.
  Run(28.5);
  EXPECT_FALSE(RouteTaken());
  OffersController::Instance()->StopAllOffers();  // room for a host's request
  // Carries the level to 151.1 seconds, past the attempt at 150, which now finds a day late
  // enough.
  Run(1.5);
  EXPECT_TRUE(RouteTaken());
}

}  // namespace
