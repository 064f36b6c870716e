/*
 * Raises this record's own level count and, when Stephan is found, starts his offer 8.
 */
#include "game/state/Army.h"

#include "game/characters/Character.h"

namespace game {

void Army::IncreaseLevel() {
  armyLevel += 1;
  if (auto* stephan = Character::Find(CharacterIds::Stephan)) stephan->StartOfferByNumber(8);
}

}  // namespace game
