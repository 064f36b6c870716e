/*
 * These tests cover two visitors: Anonymous, whose leaks are drawn at random and may file a signed
 * report, and the Alien, who comes after Penrose's signal. The Anonymous tests measure how often
 * his offers are drawn and pass answers straight to React. The Alien test goes through the offers
 * queue instead, answering Penrose's offers one after another, because each answer brings the next
 * step and finally the new character.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "characters/CharacterLevel.h"
#include "game/characters/Alien.h"
#include "game/characters/Anonymous.h"
#include "game/characters/Characters.h"
#include "game/characters/OffersController.h"
#include "game/characters/Penrose.h"
#include "game/chronicle/ReportController.h"
#include "game/core/Date.h"
#include "game/persistence/Localization.h"
#include "game/state/Economy.h"
#include "game/state/Reich.h"

using namespace game;

namespace {

using testing_support::CharacterLevel;
using PR = PenroseReactions;
constexpr int kRing = static_cast<int>(AnonymousReactions::RevealedPedofleRing);
constexpr int kEmails = static_cast<int>(AnonymousReactions::ReadEmails);
constexpr int kFirstContact = static_cast<int>(AlienReactions::FirstContact);

int N(PR r) { return static_cast<int>(r); }

// The reference is to the live list, so calling this again after an answer shows the reports filed
// in the meantime.
const std::vector<Report>& Reports() { return ReportController::Instance()->reports; }

TEST_F(CharacterLevel, AnonymousIsDrawnOneTimeInOnePointEightAndLeaksTheRingFirst) {
  auto* anonymous = Arrive<Anonymous>("Anonymous");
  constexpr int draws = 6000;
  int picked = 0, ring = 0, emails = 0;
  for (int i = 0; i < draws; ++i) {
    // The roll for the queue and the draw of an offer are separate: an offer is drawn even when
    // the roll fails, so each rate is measured over all 6000 rounds.
    if (OffersController::TryRollCandidate(*anonymous)) ++picked;
    // A draw may yield nothing, hence the null checks before the reaction is read.
    const auto offer = anonymous->GetRandomOffer();
    if (offer && offer->reactionId == kRing) ++ring;
    if (offer && offer->reactionId == kEmails) ++emails;
  }
  struct Case {
    const char* what;
    int count;
    double expected;
  } cases[] = {
      {"picked by the queue", picked, 1 / 1.8},
      {"the ring", ring, 0.1},
      {"the e-mails, when the ring was not leaked", emails, 0.9 * 0.15},
  };
  // The e-mails get their chance only in the 0.9 of draws that skip the ring, so 0.9 * 0.15 =
  // 0.135, or about 810 of 6000. The tolerance of 0.02 allows 120 draws either way, roughly three
  // standard deviations for the most variable of the rates.
  for (const auto& c : cases) EXPECT_NEAR(static_cast<double>(c.count) / draws, c.expected, 0.02) << c.what;
}

TEST_F(CharacterLevel, AnonymousKeysAreHisOwnAndUnpriced) {
  auto* anonymous = Arrive<Anonymous>("Anonymous");
  std::vector<std::string> texts;
  for (const auto& offer : anonymous->offers) {
    texts.push_back(offer->text);
    EXPECT_FALSE(offer->calculatePrice) << offer->text;
    EXPECT_FALSE(offer->dots) << offer->text;
  }
  // Comparing whole vectors fixes the order and the number of the offers as well as their keys.
  EXPECT_EQ(texts, (std::vector<std::string>{"anonymous_revealedPedofleRing", "anonymous_readEmails"}));
  EXPECT_TRUE(anonymous->offersCalledOutside.empty());
}

TEST_F(CharacterLevel, EveryAnswerAboutTheRingFilesOneSignedReportAndTheEmailsNone) {
  auto* anonymous = Arrive<Anonymous>("Anonymous");
  const std::string title = Localization::GetLocalized("report_pedofile_title");
  const std::string text = Localization::GetLocalized("report_pedofile_text_0");
  // Reports are counted from here, and the cases share one visitor, so their expected numbers are
  // running totals: 1, 2, 2, 2, 3. Moving or adding a case means working them out again.
  const size_t before = Reports().size();
  struct Case {
    int offer;
    bool accept, mandela;
    size_t reports;  // filed since he arrived
  } cases[] = {
      {kRing, true, false, 1},    {kRing, false, false, 2}, {kEmails, true, false, 2},
      {kEmails, false, false, 2}, {kRing, true, true, 3},
  };
  for (const auto& c : cases) {
    Character::isMandelaEffectEnabled = c.mandela;
    anonymous->React(c.offer, c.accept);
    ASSERT_EQ(Reports().size() - before, c.reports) << c.offer << (c.accept ? " accepted" : " declined");
    EXPECT_EQ(Reports().back().title, title);
    EXPECT_EQ(Reports().back().text, text);
    // Signed with the name he goes by at the moment.
    EXPECT_EQ(Reports().back().by, Report("", "", c.mandela ? anonymous->mandelaName : anonymous->selfName).by);
  }
  // The flag is static and the last case leaves it on; without this reset later tests in the same
  // process would meet characters under their other names.
  Character::isMandelaEffectEnabled = false;
  // If the two names were equal, the signature check above could not tell which one had been used.
  EXPECT_NE(anonymous->mandelaName, anonymous->selfName);
}

// Answers an offer waiting in the queue as the card would: it is brought to the head and answered.
void AnswerQueued(OffersController& queue, int senderId, int reaction, bool accept) {
  auto it = std::find_if(queue.offers.begin(), queue.offers.end(),
                         [&](const auto& o) { return o->senderId == senderId && o->reactionId == reaction; });
  // A failed ASSERT leaves only this helper and not the calling test, so callers wait for the
  // offer to be queued before they come here.
  ASSERT_NE(it, queue.offers.end()) << senderId << " " << reaction;
  // The offer is copied out first because erasing invalidates the iterator.
  auto offer = *it;
  queue.offers.erase(it);
  queue.offers.push_front(offer);
  queue.Reacted(accept);
}

TEST_F(CharacterLevel, ThePenroseSignalBringsTheAlienWhoseFirstContactReachesTheQueueOnce) {
  auto* penrose = Arrive<Penrose>("Penrose");
  Date::Instance()->SetDay(14);
  reich().economy->SetBudget(500);
  penrose->React(N(PR::ModifyTelescope), true);
  ASSERT_TRUE(RunUntil([&] { return Queued(CharacterIds::Penrose, N(PR::OfferToSendSignal)); }, 50));
  AnswerQueued(*queue, CharacterIds::Penrose, N(PR::OfferToSendSignal), true);
  ASSERT_TRUE(RunUntil([&] { return Queued(CharacterIds::Penrose, N(PR::OnSignalSent)); }, 50));
  AnswerQueued(*queue, CharacterIds::Penrose, N(PR::OnSignalSent), true);

  // He must still be absent 24.8 seconds after the answer and present within 15 more, so his
  // arrival has to fall between 24.8 and 39.8 seconds.
  Run(24.8);
  EXPECT_EQ(registry->GetCharacter(CharacterIds::Alien), nullptr);
  EXPECT_FALSE(Queued(CharacterIds::Alien, kFirstContact));
  ASSERT_TRUE(RunUntil([&] { return registry->GetCharacter(CharacterIds::Alien) != nullptr; }, 15));
  auto* alien = static_cast<Alien*>(registry->GetCharacter(CharacterIds::Alien));
  // His first words follow as soon as he has found them.
  EXPECT_TRUE(RunUntil([&] { return Queued(CharacterIds::Alien, kFirstContact); }, 0.5));
  // New offers join at the back, so the last one is what he has just said.
  EXPECT_EQ(queue->offers.back()->text, "alien_firstContact");
  EXPECT_FLOAT_EQ(alien->additionalDelay, 0.25f);

  const int budget = reich().economy->Budget();
  AnswerQueued(*queue, CharacterIds::Alien, kFirstContact, true);
  EXPECT_EQ(reich().economy->Budget(), budget);
  // He stays, with nothing more to say: a draw that picks him yields nothing, and a second
  // signal brings no second envoy.
  EXPECT_EQ(alien->GetRandomOffer(), nullptr);
  // The queue is emptied so that a first contact found after the second signal could only be a new
  // one.
  queue->StopAllOffers();
  registry->StartCreateAlien(1);
  Run(3);
  EXPECT_FALSE(Queued(CharacterIds::Alien, kFirstContact));
  EXPECT_EQ(std::count_if(registry->instances.begin(), registry->instances.end(),
                          [](const Character* c) { return c->id == CharacterIds::Alien; }),
            1);
}

}  // namespace
