#pragma once
#include "engine/AutoCleanupSingleton.h"

namespace game {

// The single queue of offers and the routines that draw and show them.
class OffersController : public engine::AutoCleanupSingleton<OffersController> {
  Z_COMPONENT(OffersController)
 public:
  bool canAddOffers = true;
  bool canShowOffer = true;

  // Stops every running draw and show of offers.
  void StopAllOffers() { StopAllRoutines(); }
};

}  // namespace game
