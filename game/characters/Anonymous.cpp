/*
 * Gives the character two random offers for the base class to draw from, and turns the answer to
 * one of them into a report whichever way the player decided. Start-up builds the offers and marks
 * them built; React later receives the answer by its reaction number.
 */
#include "game/characters/Anonymous.h"

#include "game/chronicle/ReportController.h"
#include "game/persistence/Localization.h"

namespace game {

engine::Routine Anonymous::StartCharacter() {
  StartRoutine(Character::StartCharacter());
  // The draw weight becomes 1 / 1.8, about 0.56 of that of a character with no delay.
  additionalDelay = 0.8f;
  co_await engine::WaitForSecondsRealtime{0.1};
  BuildOffers();
  MarkOffersBuilt();
}

void Anonymous::BuildOffers() {
  using R = AnonymousReactions;
  auto id = [](R r) { return static_cast<int>(r); };
  const int me = this->id;
  offers = {
      Offer::Random(
          0.1f, [this] { return CanShowRevealedPedofileRing(); }, "revealedPedofleRing", id(R::RevealedPedofleRing),
          me),
      Offer::Random(
          0.15f, [this] { return CanReadEmails(); }, "readEmails", id(R::ReadEmails), me),
  };
}

void Anonymous::React(int requestID, bool) {
  switch (static_cast<AnonymousReactions>(requestID)) {
    // The ring is exposed whether or not the ruler wanted to hear about it.
    case AnonymousReactions::RevealedPedofleRing:
      FileRingReport();
      break;
    case AnonymousReactions::ReadEmails:
      break;
  }
}

void Anonymous::FileRingReport() {
  // Without a report controller the leak is dropped silently.
  if (auto* reports = ReportController::Instance())
    reports->AddReport(Report(Localization::GetLocalized("report_pedofile_title"),
                              Localization::GetLocalized("report_pedofile_text_0"), GetSelfName()));
}

}  // namespace game
