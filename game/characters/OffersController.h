#pragma once
#include <deque>
#include <memory>

#include "engine/AutoCleanupSingleton.h"
#include "game/characters/Offer.h"

namespace game {

class Character;
class OfferUI;

// The single queue of offers: characters add to it, the card shows its head one
// at a time after a delay that shrinks as the queue fills, and every answer goes
// back to the sender and draws a fresh random offer.
class OffersController : public engine::AutoCleanupSingleton<OffersController> {
  Z_COMPONENT(OffersController)
 public:
  static constexpr size_t kMaxQueued = 9;
  // Draws before the random source gives up for a while (no character could offer anything).
  static constexpr int kDrawTries = 60;
  static constexpr double kDrawRetry = 3.0;

  bool canAddOffers = true;
  bool canShowOffer = true;
  bool showInProgress = false;
  std::deque<std::shared_ptr<Offer>> offers;
  OfferUI* offerUI = nullptr;
  int answered = 0;  // answers given since the level began

  Offer* Current() const { return offers.empty() ? nullptr : offers.front().get(); }
  size_t count() const { return offers.size(); }

  void AddOffer(std::shared_ptr<Offer> offer);
  void TryToShowOffer();
  void Reacted(bool isAllowed);
  void RemoveCurrentOffer();
  void StopAllOffers();
  float GetTimeOfferDelay();
  static bool TryRollCandidate(const Character& character);

 protected:
  void Awake() override;

 private:
  engine::Routine PickRandomOffer(double deltaTime);
  engine::Routine ShowNextOffer();
  engine::RoutineHandle _showNextOffer;
};

}  // namespace game
