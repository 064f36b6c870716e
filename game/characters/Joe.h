#pragma once
#include "game/characters/Character.h"

namespace game {

enum class JoeReactions {
  ZeroRating,
  LowRating,
  Lose_genocide,
  ImAlive,
  WeFindCorruption,
  NotFindCorruption,
  RequireAccessToGovPurch,
  WithdrawSurplus,
  YouShouldStopWar,
};

// The leader of the opposition. He watches the ruler's approval and the
// population, and it is through him that a reign ends in disgrace, resignation
// or an empty country.
class Joe : public Character {
  Z_COMPONENT(Joe)
 public:
  Joe() : Character(CharacterIds::Joe, "joe") {}

  bool showedLowRatingNotification = false;
  bool canAccessGovernmentPurchasing = false;
  bool withdrawedSurplus = false;

  int Rating() const { return rating; }
  void SetRating(int value);
  void React(int requestID, bool isAllowed) override;
  // Stephan's poison missed: Joe lets the country know.
  void Poison() { StartOfferByNumber(static_cast<int>(JoeReactions::ImAlive)); }
  static int CalculatePenaltyCorruptionPayment();

 protected:
  engine::Routine StartCharacter() override;

 private:
  void BuildOffers();
  void CheckRating();
  void CheckPopulation();
  engine::Routine IndicatorCheck(double wait);
  engine::Routine PurchasingCheck(double interval);
  int rating = 15;
};

}  // namespace game
