/*
 * Watches the ruler's rating and the population, and turns Joe's cards into endings, rating
 * changes and fines. StartCharacter starts an endless check, builds the cards and enters his party
 * in parliament. The check raises numbered cards when a limit is reached, while the random ones
 * depend on Joe's flags or on a war. Either way the answer comes back through React, which changes
 * the Reich's rating, Joe's own rating, or both.
 */
#include "game/characters/Joe.h"

#include <algorithm>

#include "game/characters/Dealings.h"
#include "game/chronicle/Diary.h"
#include "game/chronicle/NewsManager.h"
#include "game/core/Date.h"
#include "game/core/LevelController.h"
#include "game/persistence/Localization.h"
#include "game/platform/GameServices.h"
#include "game/state/Politics.h"
#include "game/state/Reich.h"
#include "game/state/Society.h"
#include "game/ui/EndingsLevelUI.h"

namespace game {

namespace {
using namespace dealings;

void EndReign(EndingType ending, const std::string& achievement) {
  GameServices::ReportAchievement(achievement);
  if (auto* endings = EndingsLevelUI::instance()) endings->UnlockEnding(ending);
  LevelController::Instance()->Finish();
}
}  // namespace

// Joe's own rating, separate from the Reich's. It stays within 0 to 100, so 98 plus 4 is stored as
// 100.
void Joe::SetRating(int value) { rating = std::clamp(value, 0, 100); }

engine::Routine Joe::StartCharacter() {
  StartRoutine(Character::StartCharacter());
  additionalDelay = 0.18f;
  // This starts before the cards exist, which works because the routine waits 14 seconds before
  // its first check.
  StartRoutine(IndicatorCheck(14));
  co_await engine::WaitForSecondsRealtime{0.1};
  BuildOffers();
  MarkOffersBuilt();
  if (auto* reich = Reich::instance()) reich->politics->parties.emplace_back(this, "AverageMan", -30.0f, -18.0f);
}

void Joe::BuildOffers() {
  using R = JoeReactions;
  auto id = [](R r) { return static_cast<int>(r); };
  // This local list hides the member rating for the rest of the method.
  const std::vector<int> rating{2};
  offers = {
      Offer::Random(0.1f, [this] { return !canAccessGovernmentPurchasing; }, "requireAccessToGovPurch",
                    id(R::RequireAccessToGovPurch), this->id, rating),
      Offer::Random(0.1f, [] { return Player().isInWar; }, "youShouldStopWar", id(R::YouShouldStopWar), this->id, rating),
      Offer::Random(0.05f, [this] { return !withdrawedSurplus; }, "withdrawSurplus", id(R::WithdrawSurplus), this->id),
  };
  // Nothing draws these at random here; they are raised by number from the checks, from
  // PurchasingCheck and from Poison.
  offersCalledOutside = {
      Offer::Numbered("lose_zeroRating", id(R::ZeroRating), this->id),
      Offer::Numbered("lowRating", id(R::LowRating), this->id, rating),
      Offer::Numbered("lose_genocide", id(R::Lose_genocide), this->id),
      Offer::Numbered("ImAlive", id(R::ImAlive), this->id, rating),
      Offer::Numbered("weFindCorruption", id(R::WeFindCorruption), this->id, rating, &CalculatePenaltyCorruptionPayment),
      Offer::Numbered("notFindCorruption", id(R::NotFindCorruption), this->id, rating),
  };
}

engine::Routine Joe::IndicatorCheck(double wait) {
  for (;;) {
    co_await engine::WaitForSeconds{wait};
    CheckRating();
    CheckPopulation();
  }
}

void Joe::CheckRating() {
  if (!Reich::instance()) return;
  // Zero is tested first, so a ruler who falls straight from 20 to 0 gets the final card and not
  // the warning.
  if (Player().Rating() <= 0) {
    StartFinalOfferByNumber(static_cast<int>(JoeReactions::ZeroRating));
  } else if (Player().Rating() <= 15 && !showedLowRatingNotification) {
    // The warning comes once per reign. Without the flag it would return at every check while the
    // rating stayed at 15 or below.
    showedLowRatingNotification = true;
    StartOfferByNumber(static_cast<int>(JoeReactions::LowRating));
  }
}

void Joe::CheckPopulation() {
  if (Reich::instance() && Player().society->Population() <= 0)
    StartFinalOfferByNumber(static_cast<int>(JoeReactions::Lose_genocide));
}

// On day 20 this gives 20 + (0 to 9) + 10, so 30 to 39. Each call rolls afresh, so two calls on
// the same day can differ; that matters because the card and React both use this method.
int Joe::CalculatePenaltyCorruptionPayment() {
  const int day = Date::Instance()->Day();
  return day + Roll(0, day / 2) + 10;
}

// Runs without end once the player has granted access. The first verdict comes after the interval
// passed in, the later ones after 3.1 times CalculateDeltaTime(0). Corruption is found about half
// the time.
engine::Routine Joe::PurchasingCheck(double interval) {
  for (;;) {
    co_await engine::WaitForSeconds{interval};
    StartOfferByNumber(static_cast<int>(Roll(0, 2) == 0 ? JoeReactions::NotFindCorruption : JoeReactions::WeFindCorruption));
    interval = 3.1 * CalculateDeltaTime(0);
  }
}

void Joe::React(int requestID, bool isAllowed) {
  Reich& reich = Player();
  switch (static_cast<JoeReactions>(requestID)) {
    // The answer is not looked at: either one ends the reign.
    case JoeReactions::ZeroRating: EndReign(EndingType::Tarvane, "achievement_tarvane"); break;
    case JoeReactions::LowRating:
      if (isAllowed) {
        EndReign(EndingType::Democrat, "achievement_democrat");
        Compass().ModifyValue(CompassDirection::Libertarian, static_cast<float>(Roll(20, 25)));
      } else {
        // Staying on costs the ruler a point and strengthens Joe: 15 and 15 become 14 and 18 or
        // 19.
        reich.SetRating(reich.Rating() - 1);
        SetRating(Rating() + Roll(3, 5));
        Compass().ModifyValue(CompassDirection::Authoritarian, static_cast<float>(Roll(10, 15)));
      }
      break;
    case JoeReactions::Lose_genocide:
      if (auto* endings = EndingsLevelUI::instance()) endings->UnlockEnding(EndingType::Genocide);
      GameServices::ReportAchievement("achievement_gedocide");
      LevelController::Instance()->Finish();
      Compass().ModifyValue(CompassDirection::Authoritarian, static_cast<float>(Roll(17, 24)));
      break;
    case JoeReactions::ImAlive:
      reich.SetRating(reich.Rating() - Roll(1, 4));
      // SetRating caps the gain of 5 to 9 points at 100.
      SetRating(Rating() + Roll(5, 10));
      break;
    case JoeReactions::WeFindCorruption:
      reich.SetRating(reich.Rating() - Roll(2, 4));
      reich.economy->SetBudget(reich.economy->Budget() - PriceShownOr(CalculatePenaltyCorruptionPayment()));
      Print("joe_article_bullshit");
      break;
    case JoeReactions::NotFindCorruption: reich.SetRating(reich.Rating() + 1); break;
    case JoeReactions::RequireAccessToGovPurch:
      if (isAllowed) {
        reich.SetRating(reich.Rating() + 2);
        // The flag closes the offer's condition before the inspections begin, since a second
        // approval would start a second endless PurchasingCheck.
        canAccessGovernmentPurchasing = true;
        StartRoutine(PurchasingCheck(13));
      } else {
        // The flag stays false after a refusal, so he can ask again, and each refusal costs
        // another 3 points.
        reich.SetRating(reich.Rating() - 3);
      }
      break;
    case JoeReactions::WithdrawSurplus:
      // A refusal is free and leaves the offer open.
      if (!isAllowed) break;
      withdrawedSurplus = true;
      reich.ReplaceGovernmentWithSocialisic();
      reich.SetRating(reich.Rating() + 1);
      if (auto* diary = Diary::Instance())
        diary->LogNewAction(Localization::GetLocalized("logActivity_onSocialisticGovernmentBuilt"), &reich);
      break;
    case JoeReactions::YouShouldStopWar:
      if (isAllowed) {
        // The war may have ended while the card waited, and a random enemy can be picked only from
        // a list that is not empty. With several enemies, one approval stops the war with just one
        // of them. The 4 points are granted in either case.
        if (!reich.enemies.empty()) reich.StopWar(reich.GetRandomEnemy());
        reich.SetRating(reich.Rating() + 4);
      } else {
        reich.SetRating(reich.Rating() - 2);
      }
      break;
  }
}

}  // namespace game
