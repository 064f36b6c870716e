/*
 * Checks the Doctor's offers in a level that runs on simulated seconds: when each offer may be
 * made, what yes and no change, what is charged and what follows later. The fixture brings him in,
 * empties the offer queue and fixes rating and budget. Most tests then hand a reaction number and
 * an answer straight to his React, and read the Reich, the airship, the log or the information
 * board. Delayed effects are caught by running to just before the due moment and then just past
 * it. The Doctor's flags outlive an answer, so tests that loop over cases put back the state they
 * depend on.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "characters/CharacterLevel.h"
#include "game/characters/Doctor.h"
#include "game/characters/Penrose.h"
#include "game/core/Date.h"
#include "game/core/LevelController.h"
#include "game/map/Aerostat.h"
#include "game/persistence/Localization.h"
#include "game/state/Economy.h"
#include "game/state/Reich.h"
#include "game/state/Society.h"
#include "game/ui/IndicatorUI.h"
#include "game/ui/LevelUI.h"
#include "game/ui/OfferUI.h"
#include "support/TestRuntime.h"

using namespace game;

namespace doctor_test {

using R = DoctorReactions;

// Starting state shared by the tests: the Doctor present, no offers waiting, the airship known,
// rating 50 and budget 1000. A test that needs other conditions sets them itself after this.
struct DoctorLevel : testing_support::CharacterLevel {
  Doctor* doctor = nullptr;
  Aerostat* airship = nullptr;
  void SetUp() override {
    CharacterLevel::SetUp();
    doctor = Arrive<Doctor>("Doctor");
    queue->StopAllOffers();
    // The controller's airship pointer may still be null right after the Doctor arrives, so the
    // level runs until it is set, for at most five seconds, before the pointer is kept.
    RunUntil([] { return LevelController::Instance()->aerostat != nullptr; }, 5);
    airship = LevelController::Instance()->aerostat;
    reich().SetRating(50);
    // This figure must stay equal to the 1000 written into Spent().
    reich().economy->SetBudget(1000);
  }
  // Goes past the queue, the card and the offer's own condition, so a test can answer an offer
  // that could not be made at that moment.
  void Answer(R reaction, bool accept) { doctor->React(static_cast<int>(reaction), accept); }
  // Looks an offer up by its reaction number. The result is null when he has no such offer, and
  // the callers dereference it directly, so ask only for reactions in his list.
  std::shared_ptr<Offer> RandomOffer(R reaction) {
    for (const auto& offer : doctor->offers)
      if (offer->reactionId == static_cast<int>(reaction)) return offer;
    return nullptr;
  }
  // Finds an open business by its name key; null means either no list at all or no such entry. The
  // pointer leads into the list itself, so fetch it again after an answer that opens or closes a
  // business.
  const Buisness* Clinic(const std::string& nameKey) {
    const auto& list = reich().economy->buisnesses;
    if (!list) return nullptr;
    for (const Buisness& buisness : *list)
      if (buisness.nameKey() == nameKey) return &buisness;
    return nullptr;
  }
  // Holds only while the budget was last set to 1000. Income makes it negative: a budget of 1011
  // gives -11.
  int Spent() const { return 1000 - game::Reich::instance()->economy->Budget(); }
  static std::string BoardText() { return LevelUI::instance()->informationBoardText.text; }
  static std::string Localized(const char* key) { return Localization::GetLocalized(key); }
  // The research outcome is drawn at random, so either text counts as a result, but the board must
  // also be showing.
  static bool ShowsElixirResult() {
    const std::string text = BoardText();
    return LevelUI::instance()->informationBoard.shown &&
           (text == Localized("information_penrose_youthElixirResearch") ||
            text == Localized("information_penrose_youthElixirSucessfulResearch"));
  }
};

TEST_F(DoctorLevel, ArrivesWithHisFiveOffersInTheirOrder) {
  EXPECT_FLOAT_EQ(doctor->additionalDelay, 0.1f);
  std::vector<int> order;
  for (const auto& offer : doctor->offers) order.push_back(offer->reactionId);
  const std::vector<int> expected{1, 5, 2, 3, 4};
  EXPECT_EQ(order, expected);
  // The complaint has two wordings and one of them is picked, so both are accepted.
  const std::string amputation = RandomOffer(R::AccidentallyAmputatedWrong)->text;
  EXPECT_TRUE(amputation == "doctor_wrongAmputation_0" || amputation == "doctor_wrongAmputation_1") << amputation;
}

// The cases build on one another, in table order: the scientist arrives midway.
TEST_F(DoctorLevel, TheGatesOfHisOffers) {
  // Each row gives the day, who is present and the flags first, then the five expected answers.
  // The room clinic opens up between day 9 and day 10, the veterinary one between 14 and 15. The
  // elixir needs Penrose, a free airship and no earlier offer. In the "clinic started" row the
  // room offer goes away while the amputation and lifespan offers appear.
  struct Case {
    const char* what;
    int day;
    bool penrose, airshipFree;
    bool elixirOffered, roomStarted, vetOffered, lifespanOffered;
    bool elixir, vet, room, amputation, lifespan;
  } cases[] = {
      {"day 9, nobody's help", 9, false, true, false, false, false, false, false, false, false, false, false},
      {"day 10", 10, false, true, false, false, false, false, false, false, true, false, false},
      {"day 14", 14, false, true, false, false, false, false, false, false, true, false, false},
      {"day 15", 15, false, true, false, false, false, false, false, true, true, false, false},
      {"Penrose in, airship home", 15, true, true, false, false, false, false, true, true, true, false, false},
      {"airship away", 15, true, false, false, false, false, false, false, true, true, false, false},
      {"elixir offered", 15, true, true, true, false, false, false, false, true, true, false, false},
      {"clinic started", 15, true, true, false, true, false, false, true, true, false, true, true},
      {"veterinary offered, lifespan told", 15, true, true, false, true, true, true, true, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Date::Instance()->SetDay(c.day);
    // Penrose is brought in once and stays, so rows without him must come before rows with him.
    // The assertion below stops the test if a new row breaks that order.
    if (c.penrose && !Character::Find(CharacterIds::Penrose)) Arrive<Penrose>("Penrose");
    ASSERT_EQ(Character::Find(CharacterIds::Penrose) != nullptr, c.penrose);
    // The airship state and the four flags are written afresh for each row, so apart from Penrose
    // nothing carries over from the row before.
    airship->isFree = c.airshipFree;
    doctor->offerenToResearchYoutElixir = c.elixirOffered;
    doctor->haveStartedRoomClinic = c.roomStarted;
    doctor->haveOfferedToRunVeterinaryClinic = c.vetOffered;
    doctor->offerenToLaunchFakeInfoAboutLifespan = c.lifespanOffered;
    EXPECT_EQ(RandomOffer(R::ResearchYouthElixir)->offerCondition(), c.elixir);
    EXPECT_EQ(RandomOffer(R::RunVeterinaryClinic)->offerCondition(), c.vet);
    EXPECT_EQ(RandomOffer(R::RunClinicInRoom)->offerCondition(), c.room);
    EXPECT_EQ(RandomOffer(R::AccidentallyAmputatedWrong)->offerCondition(), c.amputation);
    EXPECT_EQ(RandomOffer(R::LaunchFakeInfoAboutLifespan)->offerCondition(), c.lifespan);
  }
}

TEST_F(DoctorLevel, PricesFollowTheDay) {
  // Both samples fit 18 plus the day: 18 + 4 = 22 and 18 + 20 = 38. Other tests rely on the 38 of
  // day 20.
  for (auto [day, price] : {std::pair{4, 22}, {20, 38}}) {
    Date::Instance()->SetDay(day);
    EXPECT_EQ(Doctor::CalculateElixirPrice(), price) << day;
    EXPECT_EQ(Doctor::CalculateAmputationCompensationPrice(), price) << day;
    EXPECT_EQ(*RandomOffer(R::ResearchYouthElixir)->dots, std::vector<int>{2});
  }
}

TEST_F(DoctorLevel, EitherClinicOpensAsHisBusinessAndCountsAsAStartedClinic) {
  // The limit is raised before the population is set, and the assertion below makes sure that all
  // 1000 people were taken in.
  reich().society->maxPeopleAvailable = 1000;  // room for them all, housed or not
  reich().society->SetPopulation(1000);
  ASSERT_EQ(reich().society->Population(), 1000);
  struct Case {
    R reaction;
    const char* nameKey;
    int cap;
    float risk;
  } cases[] = {{R::RunClinicInRoom, Doctor::roomClinic, 300, 0.3f},
               {R::RunVeterinaryClinic, Doctor::veterinaryClinic, 100, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nameKey);
    // The first clinic leaves this flag set, which would fail the refusal check for the second
    // one.
    doctor->haveStartedRoomClinic = false;
    Answer(c.reaction, false);
    EXPECT_EQ(Clinic(c.nameKey), nullptr);
    EXPECT_FALSE(doctor->haveStartedRoomClinic);
    Answer(c.reaction, true);
    const Buisness* clinic = Clinic(c.nameKey);
    ASSERT_NE(clinic, nullptr);
    EXPECT_EQ(clinic->maxDailyRevenue(), c.cap);
    EXPECT_FLOAT_EQ(clinic->risk, c.risk);
    EXPECT_EQ(clinic->owner, doctor);
    EXPECT_EQ(clinic->area, BuisnessArea::Food);
    // An empty CanEarnMoney means no restriction, so it is tested for emptiness before it is
    // called.
    EXPECT_TRUE(!clinic->CanEarnMoney || clinic->CanEarnMoney());
    EXPECT_FALSE(clinic->CalculateGrossRevenue);  // the default rule
    // The veterinary clinic sets the same flag as the room clinic, and that flag is what allows
    // the amputation complaint afterwards.
    EXPECT_TRUE(doctor->haveStartedRoomClinic);
    EXPECT_FALSE(doctor->CanOfferToRunClinic());
    EXPECT_TRUE(doctor->CanSayAboutAmputation());
    EXPECT_EQ(Spent(), 0);
  }
}

TEST_F(DoctorLevel, DecliningTheVeterinaryClinicStillRetiresIt) {
  // On day 15 the veterinary offer is open, so the false below can come only from the flag that
  // the refusal set.
  Date::Instance()->SetDay(15);
  Answer(R::RunVeterinaryClinic, false);
  EXPECT_TRUE(doctor->haveOfferedToRunVeterinaryClinic);
  EXPECT_FALSE(doctor->CanOfferToRunVeterinaryClinic());
}

TEST_F(DoctorLevel, PayingForTheWrongLegKeepsTheClinicOpen) {
  Date::Instance()->SetDay(20);
  Answer(R::RunClinicInRoom, true);
  Answer(R::AccidentallyAmputatedWrong, true);
  // Opening the clinic was free, so the whole 38 is the compensation at the price of day 20.
  EXPECT_EQ(Spent(), 38);
  EXPECT_NE(Clinic(Doctor::roomClinic), nullptr);
}

// A refused compensation closes whichever clinic is open; with none open it says so.
TEST_F(DoctorLevel, ADeclinedAmputationClosesTheClinicThatExists) {
  struct Case {
    const char* what;
    bool room, vet;
    bool roomLeft, vetLeft;
  } cases[] = {{"the room clinic", true, false, false, false},
               {"the veterinary clinic", false, true, false, false},
               {"both: the room clinic goes first", true, true, false, true},
               {"none", false, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this the veterinary clinic that survives the "both" row would still be open in the
    // "none" row.
    reich().economy->buisnesses.reset();
    if (c.room) Answer(R::RunClinicInRoom, true);
    if (c.vet) Answer(R::RunVeterinaryClinic, true);
    // Capture starts after the clinics have opened, so only what the refusal logs is searched.
    testing_support::LogCapture log;
    Answer(R::AccidentallyAmputatedWrong, false);
    EXPECT_EQ(Clinic(Doctor::roomClinic) != nullptr, c.roomLeft);
    EXPECT_EQ(Clinic(Doctor::veterinaryClinic) != nullptr, c.vetLeft);
    EXPECT_EQ(log.Contains("no clinic is open"), !c.room && !c.vet);
    EXPECT_EQ(Spent(), 0);
  }
  // The patients keep coming back to complain about the closed clinic.
  doctor->haveStartedRoomClinic = true;
  // The last row left no clinic open, so this shows that the complaint depends on the flag and not
  // on a business that still exists.
  EXPECT_TRUE(doctor->CanSayAboutAmputation());
}

TEST_F(DoctorLevel, TheElixirDelegationFliesToUtopiaAndTheResultComesTwentyFiveSecondsLater) {
  Arrive<Penrose>("Penrose");
  Date::Instance()->SetDay(20);
  ASSERT_TRUE(airship->isFree);
  Answer(R::ResearchYouthElixir, true);
  EXPECT_TRUE(doctor->offerenToResearchYoutElixir);
  EXPECT_EQ(Spent(), 38);
  EXPECT_FALSE(airship->isFree);
  EXPECT_TRUE(airship->gameObject().activeSelf());
  // Together with the 0.2 below this brackets the 25 seconds: nothing at 24.9, a result by 25.1.
  Run(24.9);
  EXPECT_FALSE(LevelUI::instance()->informationBoard.shown);
  Run(0.2);
  EXPECT_TRUE(ShowsElixirResult()) << BoardText();
}

// One research in five works, and what works blinds the ruler for the rest of the reign.
TEST_F(DoctorLevel, OnlyTheSuccessfulElixirBlinds) {
  const std::string success = Localized("information_penrose_youthElixirSucessfulResearch");
  const std::string failure = Localized("information_penrose_youthElixirResearch");
  const auto& blindZone = OfferUI::instance()->blindZone;
  int successes = 0;
  // At one in five, about four successes are expected; the bounds at the end accept one to nine.
  const int trials = 20;
  for (int trial = 0; trial < trials; ++trial) {
    SCOPED_TRACE(trial);
    doctor->offerenToResearchYoutElixir = false;
    Answer(R::ResearchYouthElixir, true);
    // Just past the 25 second delay, so each result is on the board before the next trial begins.
    Run(25.1);
    const std::string text = BoardText();
    ASSERT_TRUE(text == success || text == failure) << text;
    successes += text == success ? 1 : 0;
    // The blind zone appears with the first success and must stay through later failures, hence
    // the running count and not the latest outcome.
    EXPECT_EQ(blindZone.shown, successes > 0);
  }
  EXPECT_GT(successes, 0);
  EXPECT_LT(successes, trials / 2);
}

TEST_F(DoctorLevel, ARefusedElixirOnlyRetiresTheOffer) {
  Answer(R::ResearchYouthElixir, false);
  EXPECT_TRUE(doctor->offerenToResearchYoutElixir);
  EXPECT_EQ(Spent(), 0);
  EXPECT_TRUE(airship->isFree);
  // Longer than the 25 seconds a result takes, so research started in spite of the refusal would
  // show up here.
  Run(26);
  EXPECT_FALSE(LevelUI::instance()->informationBoard.shown);
}

// The card can wait while Penrose sends the airship elsewhere: the elixir is still paid for
// and researched, and the airship away is not asked to fly again.
TEST_F(DoctorLevel, AnElixirAcceptedWhileTheAirshipIsAwayIsResearchedWithoutCallingIt) {
  auto* penrose = Arrive<Penrose>("Penrose");
  Date::Instance()->SetDay(20);
  penrose->React(static_cast<int>(PenroseReactions::FiveGVisitUtopia), true);
  ASSERT_FALSE(airship->isFree);
  EXPECT_FALSE(doctor->CanOfferToResearchElixir());
  // Measured after Penrose's visit was ordered, so that only the elixir's price is in the
  // difference; Spent() would count from 1000.
  const int before = reich().economy->Budget();
  Run(2);  // the 5G delegation is boarding
  testing_support::LogCapture log;
  Answer(R::ResearchYouthElixir, true);
  EXPECT_FALSE(log.Contains("asked to fly while away"));
  EXPECT_TRUE(log.Contains("Doctor: the airship is away"));
  EXPECT_EQ(before - reich().economy->Budget(), 38);
  Run(24.9);
  EXPECT_FALSE(LevelUI::instance()->informationBoard.shown);
  Run(0.2);
  EXPECT_TRUE(ShowsElixirResult()) << BoardText();
}

// The day may turn while the card is up: the answer charges what the card said.
TEST_F(DoctorLevel, TheAnswerChargesThePriceTheCardShowed) {
  auto* card = OfferUI::instance();
  // Gives the amputation complaint in the second pass a clinic to be about.
  Answer(R::RunClinicInRoom, true);
  for (R reaction : {R::ResearchYouthElixir, R::AccidentallyAmputatedWrong}) {
    SCOPED_TRACE(static_cast<int>(reaction));
    Date::Instance()->SetDay(20);
    queue->StopAllOffers();
    queue->AddOffer(RandomOffer(reaction));
    // The card is shown on day 20, which fixes 38 as its price. By day 25 the same rule would give
    // 18 + 25 = 43, so a price worked out anew at the answer would be noticed.
    card->ShowOffer(*queue->Current());
    EXPECT_EQ(IndicatorUI::instance()->priceValue, 38);
    Date::Instance()->SetDay(25);
    reich().economy->SetBudget(1000);
    // Answered through the card and not through Answer(), because the price the card showed has to
    // reach the Doctor.
    card->React(true);
    EXPECT_EQ(Spent(), 38);
  }
}

TEST_F(DoctorLevel, TheLifespanReportMovesTheCourseWhateverTheAnswer) {
  for (bool accept : {false, true}) {
    SCOPED_TRACE(accept);
    doctor->offerenToLaunchFakeInfoAboutLifespan = false;
    // Course and budget start afresh for each answer, so both passes must show the same move of
    // -0.7 and 0.5, while only acceptance brings in money, 10 to 12.
    reich().stateCourseCompass = PoliticalCompass(0, 0);
    reich().economy->SetBudget(1000);
    Answer(R::LaunchFakeInfoAboutLifespan, accept);
    EXPECT_TRUE(doctor->offerenToLaunchFakeInfoAboutLifespan);
    EXPECT_NEAR(reich().stateCourseCompass.Economic(), -0.7f, 1e-5);
    EXPECT_NEAR(reich().stateCourseCompass.Social(), 0.5f, 1e-5);
    const int earned = -Spent();
    if (accept) {
      EXPECT_GE(earned, 10);
      EXPECT_LT(earned, 13);
    } else {
      EXPECT_EQ(earned, 0);
    }
  }
}

// One published report in four is found out fifteen seconds later.
TEST_F(DoctorLevel, TheFakeIsSometimesExposed) {
  const std::string exposure = Localized("information_exposeTheLifespanFake");
  // A reference, so the assignment inside the loop resets the society's own compass.
  PoliticalCompass& people = *reich().society->compass;
  int exposed = 0;
  const int trials = 16;
  for (int trial = 0; trial < trials; ++trial) {
    SCOPED_TRACE(trial);
    reich().SetRating(50);
    people = PoliticalCompass(0, 0);
    // Cleared so that the exposure text of an earlier trial cannot pass for a new one.
    LevelUI::instance()->informationBoardText.text.clear();
    doctor->offerenToLaunchFakeInfoAboutLifespan = false;
    Answer(R::LaunchFakeInfoAboutLifespan, true);
    Run(14.9);
    EXPECT_EQ(reich().Rating(), 50);
    Run(0.2);
    // The rating tells whether the fake was found out: 50 means it was not, and exposure costs
    // four or five points, leaving 46 or 45.
    if (reich().Rating() == 50) {
      EXPECT_FLOAT_EQ(people.Economic(), 0);
      continue;
    }
    ++exposed;
    EXPECT_GE(reich().Rating(), 45);
    EXPECT_LE(reich().Rating(), 46);
    EXPECT_EQ(BoardText(), exposure);
    EXPECT_NEAR(people.Economic(), 1.5f, 1e-5);
  }
  EXPECT_GT(exposed, 0);
  // The limit is 16 / 2 + 2 = 10, so one to nine exposures pass, around an expected four.
  EXPECT_LT(exposed, trials / 2 + 2);
}

}  // namespace
