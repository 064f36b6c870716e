#include "game/characters/OfferHold.h"

#include "game/characters/OffersController.h"

namespace game {

void OfferHold::Hold() {
  auto* offers = engine::Runtime::Current().FindObjectOfType<OffersController>();
  if (holds_ || !offers || !offers->canShowOffer) return;
  offers->canShowOffer = false;
  holds_ = true;
}

void OfferHold::Release() {
  if (!holds_) return;
  holds_ = false;
  auto* offers = engine::Runtime::Current().FindObjectOfType<OffersController>();
  // A queue the end of the reign closed meanwhile stays shut, unless it still holds the
  // verdict that ends it: that one is shown.
  if (offers && (offers->canAddOffers || !offers->offers.empty())) {
    offers->canShowOffer = true;
    offers->TryToShowOffer();
  }
}

}  // namespace game
