#include "game/characters/Alien.h"

namespace game {

engine::Routine Alien::StartCharacter() {
  StartRoutine(Character::StartCharacter());
  additionalDelay = 0.25f;
  co_await engine::WaitForSecondsRealtime{0.1};
  BuildOffers();
  MarkOffersBuilt();
}

// No random offers: his one offer is queued by the registry as soon as it exists.
void Alien::BuildOffers() {
  offersCalledOutside = {
      Offer::Numbered("firstContact", static_cast<int>(AlienReactions::FirstContact), id),
  };
}

}  // namespace game
