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
  if (auto* offers = engine::Runtime::Current().FindObjectOfType<OffersController>()) {
    offers->canShowOffer = true;
    offers->TryToShowOffer();
  }
}

}  // namespace game
