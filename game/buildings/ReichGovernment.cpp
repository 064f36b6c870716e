/*
 * Swaps the picture on the object's sprite renderer, and does nothing if there is none.
 */
#include "game/buildings/ReichGovernment.h"

#include "engine/Display.h"

namespace game {

void ReichGovernment::ReplaceSpriteWithSocialistic() {
  if (auto* picture = gameObject().GetComponent<engine::SpriteRenderer>()) picture->sprite = socialisticGovernment;
}

}  // namespace game
