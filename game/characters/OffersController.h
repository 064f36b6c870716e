#pragma once
#include <deque>
#include <map>
#include <string>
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
  std::map<std::string, int> answeredBy;  // those answers by the sender's class

  Offer* Current() const { return offers.empty() ? nullptr : offers.front().get(); }
  size_t count() const { return offers.size(); }

  // Appends the offer; an urgent one goes before every offer still waiting.
  void AddOffer(std::shared_ptr<Offer> offer);
  void TryToShowOffer();
  void Reacted(bool isAllowed);
  void RemoveCurrentOffer();
  void StopAllOffers();
  // A reign-ending offer replaces the whole queue and closes it, so it stays the one
  // offer until it is answered. A queue already closed (by another verdict, the war or
  // the end of the reign) is left as it is: false then.
  bool ReplaceAllWithFinalOffer(std::shared_ptr<Offer> offer);
  // The reign is over: nothing more is queued or shown.
  void Close();
  // An offer of that sender and number waits in the queue or is on the card.
  bool Holds(int senderId, int reactionId) const;
  float GetTimeOfferDelay();
  static bool TryRollCandidate(const Character& character);

 protected:
  void Awake() override;

 private:
  engine::Routine PickRandomOffer(double deltaTime);
  engine::Routine ShowNextOffer();
  void TakeCardDown();
  engine::RoutineHandle _showNextOffer;
  bool headOnCard_ = false;  // the head is on the card (or put aside), not just waiting
};

}  // namespace game
