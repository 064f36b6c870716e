#include <gtest/gtest.h>

#include <algorithm>

#include "characters/CharacterLevel.h"
#include "game/characters/Characters.h"
#include "game/characters/Joe.h"
#include "game/characters/OffersController.h"
#include "game/characters/Penrose.h"
#include "game/characters/Stephan.h"
#include "game/chronicle/NewsManager.h"
#include "game/chronicle/ReportController.h"
#include "game/core/Date.h"
#include "game/core/LevelController.h"
#include "game/map/Aerostat.h"
#include "game/persistence/Localization.h"
#include "game/state/Dystopia.h"
#include "game/state/Economy.h"
#include "game/state/Reich.h"
#include "game/state/Society.h"
#include "game/state/Utopia.h"

using namespace game;

namespace {

using testing_support::CharacterLevel;
using PR = PenroseReactions;
using SR = StephanReactions;

// React, Queued and Offer::reactionId work with plain ints while the reactions are enums. The two
// overloads keep the conversion in one place for both characters.
int N(PR r) { return static_cast<int>(r); }
int N(SR r) { return static_cast<int>(r); }

// Looks through the offers list alone, so an offer kept in offersCalledOutside is not found here.
// The first match wins and null means there is none. Callers that use the result directly rely on
// the character having built the offer by the time Arrive returns.
std::shared_ptr<Offer> RandomOffer(const Character& who, int reaction) {
  for (const auto& offer : who.offers)
    if (offer->reactionId == reaction) return offer;
  return nullptr;
}

// One gate of a random offer: after the arrangement, whether its condition holds.
template <class R>
struct Gate {
  // Printed when the gate fails, since the rows share one assertion and would otherwise look
  // alike.
  const char* what;
  R offer;
  std::function<void()> arrange;
  // What offerCondition must return once arrange has run.
  bool offered;
};

// The arrangements build on one another, in table order.
template <class R>
void ExpectGates(const Character& who, const std::vector<Gate<R>>& gates) {
  for (const auto& gate : gates) {
    // Nothing is undone between rows, so a row with an empty arrange tests the state left by the
    // rows above it. Moving or inserting a row changes what the later ones see.
    gate.arrange();
    auto offer = RandomOffer(who, static_cast<int>(gate.offer));
    // A fatal assertion leaves this helper alone, not the test that called it; the remaining rows
    // are then skipped.
    ASSERT_NE(offer, nullptr) << gate.what;
    EXPECT_EQ(offer->offerCondition(), gate.offered) << gate.what;
  }
}

// The airship comes to the level a few seconds after it opens.
Aerostat* AwaitAirship(CharacterLevel& level) {
  // The outcome of the wait is not passed on: if five seconds go by without an airship the
  // function returns null, so callers assert on the pointer before they use it.
  level.RunUntil([] { return LevelController::Instance()->aerostat != nullptr; }, 5);
  return LevelController::Instance()->aerostat;
}

size_t ReportsTitled(const std::string& titleKey) {
  const auto& reports = ReportController::Instance()->reports;
  // Reports are matched by their title text, so the key is first turned into the text of the
  // current language.
  const std::string title = Localization::GetLocalized(titleKey);
  return static_cast<size_t>(
      std::count_if(reports.begin(), reports.end(), [&](const Report& r) { return r.title == title; }));
}

// Stand-ins for the characters these two call, so the calls are seen whatever the
// build's own classes do; the build's own entry is put back afterwards.
class StandInAlien : public Character {
  Z_COMPONENT(Alien)
 public:
  StandInAlien() : Character(CharacterIds::Alien, "alien") {}

 protected:
  // There is nothing to wait for, but co_return is what makes this body a coroutine, as the
  // engine::Routine return type requires.
  engine::Routine StartCharacter() override {
    MarkOffersBuilt();
    co_return;
  }
};

class StandInDictator : public Character {
  Z_COMPONENT(Dictator)
 public:
  StandInDictator() : Character(CharacterIds::Dictator, "dictator") {}
  static constexpr int dossier = 16;

 protected:
  engine::Routine StartCharacter() override {
    // The dossier goes into offersCalledOutside, not offers, because it comes when another
    // character calls for it.
    offersCalledOutside = {Offer::Numbered("showGlobalistDossier", dossier, id)};
    MarkOffersBuilt();
    co_return;
  }
};

// Holds the replacement for as long as the object lives. As the restoring is done by the
// destructor, it also happens when a fatal assertion ends the test early.
template <class T>
struct StandIn {
  StandIn() {
    // The old entry must be copied before T is registered, because both use the same type name as
    // their key.
    auto found = Characters::Catalog().find(std::string(T::kTypeName));
    if (found != Characters::Catalog().end()) saved = found->second;
    Characters::Catalogue<T>();
  }
  ~StandIn() {
    if (saved)
      Characters::Catalog()[std::string(T::kTypeName)] = saved;
    else
      Characters::Catalog().erase(std::string(T::kTypeName));
  }
  Characters::Factory saved;
};

// The figures here are the source of the sums in later tests: 105 for the cyborg research and 36
// for the telescope on day 14, and 75 to 85 for the wall and 15 to 17 for the website on day 10.
TEST_F(CharacterLevel, PricesFollowTheDay) {
  Date::Instance()->SetDay(14);
  EXPECT_EQ(Penrose::CalculateResearchPrice(), 105);
  EXPECT_EQ(Penrose::CalculateObservatoryPrice(), 41);
  EXPECT_EQ(Penrose::CalculateObservatoryModificationPrice(), 36);
  Date::Instance()->SetDay(10);
  // These four prices vary from call to call, so one draw inside the range would say little; fifty
  // make a wrong bound likely to show.
  for (int i = 0; i < 50; ++i) {
    const int wall = Stephan::CalculateWallPrice(), website = Stephan::CalculateWebsiteProtectionPrice();
    ASSERT_GE(wall, 75);
    ASSERT_LE(wall, 85);
    ASSERT_GE(website, 15);
    ASSERT_LE(website, 17);
    const int seminar = Penrose::CalculateNuclearPowerSeminarCost(), gender = Penrose::CalculateGenderResearchPrice();
    // Unlike the wall and website, these two ranges leave out their upper end: the highest seminar
    // price allowed is 44 and the highest gender research price is 21.
    ASSERT_GE(seminar, 30);
    ASSERT_LT(seminar, 45);
    ASSERT_GE(gender, 15);
    ASSERT_LT(gender, 22);
  }
}

TEST_F(CharacterLevel, PenroseOffersComeOnlyWhenTheirConditionsHold) {
  auto* penrose = Arrive<Penrose>("Penrose");
  Aerostat* airship = AwaitAirship(*this);
  // Several rows below write through this pointer, so the test must stop here if no airship came.
  ASSERT_NE(airship, nullptr);
  // Follow the airship to see how the rows lean on each other: it is sent away for the seminar,
  // the next row finds 5G closed for the same reason, and its return opens 5G again. The seminar
  // is then closed by the nuclear button alone. One flag may also close one offer and open
  // another, as isObservatoryBuilt does. The signal depends on allowedToBuiltObservatory instead:
  // it is still closed when isObservatoryBuilt is already true.
  ExpectGates<PR>(
      *penrose,
      {
          {"research, Stephan absent", PR::WeNeedToResearch, [] {}, false},
          {"research, Stephan present", PR::WeNeedToResearch, [&] { Arrive<Stephan>("Stephan"); }, true},
          {"research, mecha done", PR::WeNeedToResearch,
           [] { static_cast<Stephan*>(Character::Find(CharacterIds::Stephan))->areMechaResearched = true; }, false},
          {"seminar on day 7", PR::NuclearPowerSeminar, [] { Date::Instance()->SetDay(7); }, false},
          {"seminar on day 8", PR::NuclearPowerSeminar, [] { Date::Instance()->SetDay(8); }, true},
          {"seminar, airship away", PR::NuclearPowerSeminar, [&] { airship->isFree = false; }, false},
          {"5G, airship away", PR::FiveGVisitUtopia, [] {}, false},
          {"5G, airship home", PR::FiveGVisitUtopia, [&] { airship->isFree = true; }, true},
          {"seminar, button owned", PR::NuclearPowerSeminar, [&] { reich().ownsNuclearButton = true; }, false},
          {"5G studied", PR::FiveGVisitUtopia, [&] { penrose->studied5G = true; }, false},
          {"observatory to build", PR::AllowToBuildObservatory, [] {}, true},
          {"no observatory to run", PR::LetMeRunObservatoryBuisness, [] {}, false},
          {"observatory built", PR::AllowToBuildObservatory, [&] { reich().isObservatoryBuilt = true; }, false},
          {"observatory to run", PR::LetMeRunObservatoryBuisness, [] {}, true},
          {"observatory running", PR::LetMeRunObservatoryBuisness,
           [&] { penrose->isRunningObservatoryBuisness = true; }, false},
          {"telescope on day 13", PR::ModifyTelescope, [] { Date::Instance()->SetDay(13); }, false},
          {"telescope on day 14", PR::ModifyTelescope, [] { Date::Instance()->SetDay(14); }, true},
          {"telescope offered", PR::ModifyTelescope, [&] { penrose->offeredToModifyTelescope = true; }, false},
          {"signal, no observatory allowed", PR::WeRecievedASignal, [] {}, false},
          {"signal, observatory allowed", PR::WeRecievedASignal, [&] { penrose->allowedToBuiltObservatory = true; },
           true},
          {"gender research", PR::GenderResearch, [] {}, true},
          {"genders researched", PR::GenderResearch, [&] { penrose->researchedGenders = true; }, false},
          {"exercises", PR::ExercisesAreUseful, [] {}, true},
      });
}

TEST_F(CharacterLevel, StephanOffersComeOnlyWhenTheirConditionsHold) {
  auto* stephan = Arrive<Stephan>("Stephan");
  // Three offers form a chain. Ordering the army closes the army request and opens the scientists'
  // one; areMechaResearched then closes the scientists' request and opens the warriors' one. Wall,
  // website and poison are open from the start and do not wait for the chain.
  ExpectGates<SR>(
      *stephan,
      {
          {"warriors before cyborgs", SR::WeNeedPermissionToPlaceWarriors, [] {}, false},
          {"army permission", SR::WeNeedPermissionAndMoneyArmy, [] {}, true},
          {"scientists before the army", SR::ScientistsNeedPermisson, [] {}, false},
          {"army ordered", SR::WeNeedPermissionAndMoneyArmy, [&] { stephan->orderToCreateArmy = true; }, false},
          {"scientists after the army", SR::ScientistsNeedPermisson, [] {}, true},
          {"cyborgs researched", SR::ScientistsNeedPermisson, [&] { stephan->areMechaResearched = true; }, false},
          {"warriors after cyborgs", SR::WeNeedPermissionToPlaceWarriors, [] {}, true},
          {"wall", SR::WeNeedToBuildAWall, [] {}, true},
          {"wall built", SR::WeNeedToBuildAWall, [&] { stephan->haveBuiltAWall = true; }, false},
          {"website", SR::WeShallProtectWebsite, [] {}, true},
          {"website protected", SR::WeShallProtectWebsite, [&] { stephan->isWebsiteProtected = true; }, false},
          {"poison", SR::PoisonOppositionist, [] {}, true},
      });
  // The poison is offered once: drawing it is enough, answered or not.
  auto poison = RandomOffer(*stephan, N(SR::PoisonOppositionist));
  // The last row of the table has just found this condition true, so the false below can come from
  // this call alone.
  poison->doWhenOfferShown();
  EXPECT_FALSE(poison->offerCondition());
}

TEST_F(CharacterLevel, CyborgResearchArmsStephanAndRetiresForGood) {
  auto* penrose = Arrive<Penrose>("Penrose");
  auto* stephan = Arrive<Stephan>("Stephan");
  // The research price depends on the day, and the sum below needs the one for day 14.
  Date::Instance()->SetDay(14);
  reich().economy->SetBudget(500);
  const int military = reich().militarynRate, papers = NewsManager::Instance()->published;
  penrose->React(N(PR::WeNeedToResearch), true);
  // 500 less the day 14 price of 105.
  EXPECT_EQ(reich().economy->Budget(), 395);
  EXPECT_EQ(reich().militarynRate, military + 1);
  // The flag lives on Stephan although Penrose does the research. It is also what closes Penrose's
  // own offer, checked in the next line.
  EXPECT_TRUE(stephan->areMechaResearched);
  EXPECT_FALSE(RandomOffer(*penrose, N(PR::WeNeedToResearch))->offerCondition());
  EXPECT_EQ(NewsManager::Instance()->published, papers + 1);
  // React does not ask the offer's condition: the offer is closed by now, yet the refusal is still
  // carried out and published.
  penrose->React(N(PR::WeNeedToResearch),
                 false);  // refusal makes the papers, and costs nothing
  EXPECT_EQ(NewsManager::Instance()->published, papers + 2);
  EXPECT_EQ(reich().economy->Budget(), 395);
}

TEST_F(CharacterLevel, TheNuclearSeminarHandsOverTheButtonTwentySecondsLater) {
  auto* penrose = Arrive<Penrose>("Penrose");
  reich().economy->SetBudget(500);
  penrose->React(N(PR::NuclearPowerSeminar), true);
  // The price is drawn at random, so the test can check the range of 30 to 44 but no exact sum.
  const int paid = 500 - reich().economy->Budget();
  EXPECT_GE(paid, 30);
  EXPECT_LT(paid, 45);
  // The two runs stop at 19.8 and 20.2 seconds, on either side of the handover.
  Run(19.8);
  EXPECT_FALSE(reich().ownsNuclearButton);
  Run(0.4);
  EXPECT_TRUE(reich().ownsNuclearButton);
}

TEST_F(CharacterLevel, TheFiveGDelegationFliesToUtopiaAndTheBirdsFallLater) {
  auto* penrose = Arrive<Penrose>("Penrose");
  Aerostat* airship = AwaitAirship(*this);
  ASSERT_NE(airship, nullptr);
  ASSERT_TRUE(airship->isFree);
  // Fixed starting points turn the results into plain numbers: the rating goes from 50 to 53, and
  // the ecology loss is counted down from 50.
  reich().SetRating(50);
  reich().ecology = 50;
  const float cooperation = Utopia::instance()->cooperationRate;
  penrose->React(N(PR::FiveGVisitUtopia), true);
  // The delegation uses the airship, which closes the offers that need it at home, the seminar
  // among them.
  EXPECT_FALSE(airship->isFree);
  EXPECT_EQ(Utopia::instance()->cooperationRate, cooperation + 1);
  EXPECT_EQ(reich().Rating(), 53);
  EXPECT_TRUE(penrose->studied5G);
  Run(49.5);
  EXPECT_EQ(reich().ecology, 50);  // the birds still fly
  // With the 49.5 seconds already run, this lets the fall come at any time up to 75 seconds after
  // the answer.
  EXPECT_TRUE(RunUntil([&] { return reich().ecology < 50; }, 25.5));
  // A loss of six or seven points: 50 - 7 = 43 and 50 - 6 = 44.
  EXPECT_GE(reich().ecology, 43);
  EXPECT_LE(reich().ecology, 44);
}

TEST_F(CharacterLevel, TheTelescopeSignalChainEndsWithTheAlienEvenOnARefusal) {
  StandIn<StandInAlien> alien;
  auto* penrose = Arrive<Penrose>("Penrose");
  Date::Instance()->SetDay(14);
  reich().economy->SetBudget(500);
  penrose->React(N(PR::ModifyTelescope), true);
  // 500 less the day 14 modification price of 36.
  EXPECT_EQ(reich().economy->Budget(), 464);
  EXPECT_TRUE(penrose->isRadioTelescopeAvailable);
  EXPECT_FALSE(RandomOffer(*penrose, N(PR::ModifyTelescope))->offerCondition());
  // The next offer has to come between 29.8 and 50.3 seconds after the answer. The following link
  // of the chain is given the same window.
  Run(29.8);
  EXPECT_FALSE(Queued(CharacterIds::Penrose, N(PR::OfferToSendSignal)));
  EXPECT_TRUE(RunUntil([&] { return Queued(CharacterIds::Penrose, N(PR::OfferToSendSignal)); }, 20.5));
  // The test answers by calling React itself, so the waiting offer is cleared away rather than
  // shown.
  queue->StopAllOffers();
  penrose->React(N(PR::OfferToSendSignal), true);
  Run(29.8);
  EXPECT_FALSE(Queued(CharacterIds::Penrose, N(PR::OnSignalSent)));
  EXPECT_TRUE(RunUntil([&] { return Queued(CharacterIds::Penrose, N(PR::OnSignalSent)); }, 20.5));
  // The refusal is the point of the test: the Alien must come all the same, between 24.8 and 40.3
  // seconds later.
  penrose->React(N(PR::OnSignalSent), false);
  Run(24.8);
  EXPECT_EQ(registry->GetCharacter(CharacterIds::Alien), nullptr);
  EXPECT_TRUE(RunUntil([&] { return registry->GetCharacter(CharacterIds::Alien) != nullptr; }, 15.5));
}

TEST_F(CharacterLevel, DecliningTheTelescopeRetiresItAndAnsweringNothingElse) {
  auto* penrose = Arrive<Penrose>("Penrose");
  Date::Instance()->SetDay(14);
  reich().economy->SetBudget(500);
  penrose->React(N(PR::ModifyTelescope), false);
  EXPECT_EQ(reich().economy->Budget(), 500);
  EXPECT_FALSE(penrose->isRadioTelescopeAvailable);
  // Here it is the answer that retires the offer, as doWhenOfferShown was not called.
  EXPECT_FALSE(RandomOffer(*penrose, N(PR::ModifyTelescope))->offerCondition());
  // After an acceptance the signal offer comes within about fifty seconds, so a shorter run could
  // miss one that was wrongly scheduled.
  Run(50);
  EXPECT_FALSE(Queued(CharacterIds::Penrose, N(PR::OfferToSendSignal)));
}

TEST_F(CharacterLevel, TheGlobalistsRefugeCallsTheDictatorOnlyWhenFriendly) {
  StandIn<StandInDictator> standIn;
  auto* penrose = Arrive<Penrose>("Penrose");
  // Well above the level at which the dossier is shown, so the empty queue below can only be due
  // to the Dictator's absence.
  Dystopia::instance()->cooperationRate = 5;
  penrose->React(N(PR::AskGlobalistRefuge),
                 true);  // without the Dictator nobody shows a file
  EXPECT_EQ(queue->count(), 0u);
  ASSERT_NE(registry->CreateCharacter("Dictator"), nullptr);
  Run(0.5);
  // The limit is 3 and belongs to the friendly side: 2.9 brings no dossier, 3 does.
  struct Case {
    float cooperation;
    bool dossier;
  } cases[] = {{2.9f, false}, {3, true}};
  for (const auto& c : cases) {
    queue->StopAllOffers();
    Dystopia::instance()->cooperationRate = c.cooperation;
    // Read again in each pass because the shift adds up. The social axis falls by 0.7 whether or
    // not the dossier is shown.
    const float social = reich().stateCourseCompass.GetPointCoordinates().y;
    penrose->React(N(PR::AskGlobalistRefuge), true);
    EXPECT_EQ(Queued(CharacterIds::Dictator, StandInDictator::dossier), c.dossier) << c.cooperation;
    EXPECT_NEAR(reich().stateCourseCompass.GetPointCoordinates().y, social - 0.7f, 1e-4);
  }
}

TEST_F(CharacterLevel, ObservatoryIsBuiltThenRunAsABusiness) {
  auto* penrose = Arrive<Penrose>("Penrose");
  Date::Instance()->SetDay(10);
  reich().economy->SetBudget(500);
  penrose->React(N(PR::AllowToBuildObservatory), true);
  // 500 less 35, the price on day 10.
  EXPECT_EQ(reich().economy->Budget(), 465);
  EXPECT_TRUE(reich().isObservatoryBuilt);
  EXPECT_TRUE(penrose->allowedToBuiltObservatory);
  penrose->React(N(PR::LetMeRunObservatoryBuisness), true);
  const int paid = 465 - reich().economy->Budget();
  EXPECT_GE(paid, 26);
  EXPECT_LE(paid, 42);
  EXPECT_TRUE(penrose->isRunningObservatoryBuisness);
  // Taken after the answer, so it shows that the money goes at once while the business itself
  // opens twenty seconds later.
  const int businesses = reich().economy->BuisnessCount();
  Run(19.8);
  EXPECT_EQ(reich().economy->BuisnessCount(), businesses);
  Run(0.4);
  EXPECT_EQ(reich().economy->BuisnessCount(), businesses + 1);
}

TEST_F(CharacterLevel, StephanAnswersMoveRatingAndTreasury) {
  auto* stephan = Arrive<Stephan>("Stephan");
  // A refusal costs rating within the given bounds, both included: starting from 50, the army
  // refusal must leave 46 or 47.
  struct Case {
    SR offer;
    int lowest, highest;  // the rating change
  } cases[] = {
      {SR::WeNeedPermissionAndMoneyArmy, -4, -3},
      {SR::WeNeedPermissionToPlaceWarriors, -2, -1},
      {SR::WeShallProtectWebsite, -6, -3},
  };
  for (const auto& c : cases)
    for (int i = 0; i < 12; ++i) {
      // Refusals add up, so the rating returns to 50 before each draw; otherwise the second one
      // would already fall outside the bounds.
      reich().SetRating(50);
      stephan->React(N(c.offer), false);
      ASSERT_GE(reich().Rating() - 50, c.lowest) << N(c.offer);
      ASSERT_LE(reich().Rating() - 50, c.highest) << N(c.offer);
    }
  reich().SetRating(50);
  reich().economy->SetBudget(500);
  const int level = reich().armyLevel;
  stephan->React(N(SR::WeNeedPermissionAndMoneyArmy), true);
  EXPECT_TRUE(stephan->orderToCreateArmy);
  // The army costs 55, and the rating rises by six to eight points from 50.
  EXPECT_EQ(reich().economy->Budget(), 445);
  EXPECT_GE(reich().Rating(), 56);
  EXPECT_LE(reich().Rating(), 58);
  EXPECT_EQ(reich().armyLevel, level + 1);
  // The rise in army level makes Stephan queue his own announcement; the test has not called for
  // it.
  EXPECT_TRUE(Queued(CharacterIds::Stephan, N(SR::ArmyLevelIncreased)));

  reich().economy->SetBudget(500);
  // One point below the top, so that a gain of any size has to be cut off at 100. The treasury is
  // refilled as well, and 500 - 33 gives the 467 below.
  reich().SetRating(99);
  const int military = reich().militarynRate;
  stephan->React(N(SR::WeNeedPermissionToPlaceWarriors), true);
  EXPECT_EQ(reich().economy->Budget(), 467);
  EXPECT_EQ(reich().militarynRate, military + 1);
  EXPECT_EQ(reich().Rating(), 100);  // the rating never climbs past the top

  reich().economy->SetBudget(500);
  // The website price follows the day; day 10 gives the 15 to 17 known from the price test.
  Date::Instance()->SetDay(10);
  stephan->React(N(SR::WeShallProtectWebsite), true);
  EXPECT_TRUE(stephan->isWebsiteProtected);
  EXPECT_GE(500 - reich().economy->Budget(), 15);
  EXPECT_LE(500 - reich().economy->Budget(), 17);
}

TEST_F(CharacterLevel, TheEasternWallClosesTheBorderAndCutsCrime) {
  auto* stephan = Arrive<Stephan>("Stephan");
  Date::Instance()->SetDay(10);
  reich().economy->SetBudget(500);
  reich().society->SetCrimeRate(1.0f);
  // Without an open border at the start, the check after the answer would prove nothing.
  ASSERT_TRUE(reich().IsBorderWithDystopiaOpened());
  stephan->React(N(SR::WeNeedToBuildAWall), true);
  EXPECT_FALSE(reich().IsBorderWithDystopiaOpened());
  EXPECT_TRUE(stephan->haveBuiltAWall);
  // The crime rate drops from 1.0 to 0.8 straight after the answer, with no level time run in
  // between.
  EXPECT_NEAR(reich().society->CrimeRate(), 0.8f, 1e-5);
  const int paid = 500 - reich().economy->Budget();
  EXPECT_GE(paid, 75);
  EXPECT_LE(paid, 85);
}

TEST_F(CharacterLevel, TheArmyLevelAnnouncementNamesTheLevelReached) {
  reich().IncreaseArmyLevel();  // before Stephan arrives nobody announces it
  EXPECT_FALSE(Queued(CharacterIds::Stephan, N(SR::ArmyLevelIncreased)));
  reich().armyLevel = 1;  // a fresh army for the announcements below
  Arrive<Stephan>("Stephan");
  const std::string lead = Localization::GetLocalized("stephan_onArmyLevelIncreased") + " ";
  // The army was put back to level 1, so the two increases reach 2 and 3.
  for (const char* reached : {"2", "3"}) {
    queue->StopAllOffers();
    reich().IncreaseArmyLevel();
    // Exactly one offer: this guards the calls to front below and shows that an increase is
    // announced once.
    ASSERT_EQ(queue->count(), 1u);
    EXPECT_EQ(queue->offers.front()->text, lead + reached);
    // The text is already in the player's language with the number attached, so it is no key that
    // could be translated again.
    EXPECT_FALSE(queue->offers.front()->doTranslate);
  }
  // A change of language reaches the announcement already waiting, and the level stays the one reached.
  runtime().FindObjectOfType<Localization>()->SetLanguage(SystemLanguage::Russian);
  Run(0.1);
  const std::string russianLead = Localization::GetLocalized("stephan_onArmyLevelIncreased") + " ";
  // If both languages had the same wording, the last check would pass without any change of
  // language.
  ASSERT_NE(russianLead, lead);
  ASSERT_TRUE(queue->offers.front()->composeText);
  // The queue still holds the announcement from the last pass of the loop, hence level 3.
  EXPECT_EQ(queue->offers.front()->composeText(), russianLead + "3");
}

TEST_F(CharacterLevel, ThePoisonReachesJoeOnlyWhenHeIsThere) {
  auto* stephan = Arrive<Stephan>("Stephan");
  stephan->React(N(SR::PoisonOppositionist),
                 true);  // Joe absent: nothing to poison
  EXPECT_FALSE(Queued(CharacterIds::Joe, static_cast<int>(JoeReactions::ImAlive)));
  Arrive<Joe>("Joe");
  // Removes whatever Joe's arrival queued, so that an ImAlive found later stems from the poison.
  queue->StopAllOffers();
  // Joe is present now, so this shows that his presence is not enough: the order must also be
  // accepted.
  stephan->React(N(SR::PoisonOppositionist), false);
  EXPECT_FALSE(Queued(CharacterIds::Joe, static_cast<int>(JoeReactions::ImAlive)));
  stephan->React(N(SR::PoisonOppositionist), true);
  EXPECT_TRUE(Queued(CharacterIds::Joe, static_cast<int>(JoeReactions::ImAlive)));
}

TEST_F(CharacterLevel, SecurityReportsTheUtopianInvasionWhileNatureIsRuined) {
  reich().ecology = 0;
  Arrive<Stephan>("Stephan");
  const char* title = "report_utopiaInvasion_title";
  // No report is out at 31.3 seconds, the first is there by 39.3 and the second by 51.3. The
  // ecology is set to 0 again before each wait, so that a change to it during the previous run
  // cannot stop the reports.
  Run(31.3);
  EXPECT_EQ(ReportsTitled(title), 0u);
  reich().ecology = 0;
  Run(8);
  EXPECT_EQ(ReportsTitled(title), 1u);
  reich().ecology = 0;
  Run(12);
  EXPECT_EQ(ReportsTitled(title), 2u);
  // A value of 2 is already enough to end them; the twelve seconds after it are as long as the
  // wait that brought the second report.
  reich().ecology = 2;  // nature recovers: no more reports
  Run(12);
  EXPECT_EQ(ReportsTitled(title), 2u);
}

TEST_F(CharacterLevel, ExercisesReachTheArmyThroughStephan) {
  auto* penrose = Arrive<Penrose>("Penrose");
  penrose->React(N(PR::ExercisesAreUseful),
                 true);  // Stephan absent: nothing happens later
  Arrive<Stephan>("Stephan");
  // About as long as the longest wait allowed below, so an acceptance given while Stephan was away
  // is shown not to catch up with him once he arrives.
  Run(90);
  EXPECT_FALSE(Queued(CharacterIds::Stephan, N(SR::WillWeIntoduceExercises)));
  const float social = reich().stateCourseCompass.GetPointCoordinates().y;
  penrose->React(N(PR::ExercisesAreUseful), true);
  Run(29.8);
  EXPECT_FALSE(Queued(CharacterIds::Stephan, N(SR::WillWeIntoduceExercises)));
  EXPECT_TRUE(RunUntil([&] { return Queued(CharacterIds::Stephan, N(SR::WillWeIntoduceExercises)); }, 60.5));
  // The expected value is capped at 10, the top of the axis: from 9.8 the shift would lead to 10,
  // not 10.5.
  EXPECT_NEAR(reich().stateCourseCompass.GetPointCoordinates().y, std::min(social + 0.7f, 10.0f), 0.05f);
}

TEST_F(CharacterLevel, TheLibraryInvasionBringsTwoReports) {
  auto* stephan = Arrive<Stephan>("Stephan");
  stephan->OnLibraryInvasionHappined();
  ASSERT_TRUE(Queued(CharacterIds::Stephan, N(SR::ReactOnLibraryInvasion)));
  // Even a refusal is followed by both reports.
  stephan->React(N(SR::ReactOnLibraryInvasion), false);
  // The first report may come between 24.8 and 37.3 seconds after the answer.
  Run(24.8);
  EXPECT_EQ(ReportsTitled("report_libraryInvasion_title"), 0u);
  EXPECT_TRUE(RunUntil([] { return ReportsTitled("report_libraryInvasion_title") == 1; }, 12.5));
  // RunUntil stops as soon as the first report appears, so this checks the order of the two; the
  // second then has 37.5 seconds to follow.
  EXPECT_EQ(ReportsTitled("report_removedBoks_title"), 0u);
  EXPECT_TRUE(RunUntil([] { return ReportsTitled("report_removedBoks_title") == 1; }, 37.5));
}

}  // namespace
