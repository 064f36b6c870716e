#include "game/units/Unit.h"

#include "game/map/Hex.h"

namespace game {

void Unit::OnBuilt(Hex* newHex) {
  hex = newHex;
  if (newHex) {
    newHex->buildable = this;
    state = newHex->state;
  }
  turnsLeftToday = turnsPerDay;
  sprite = gameObject().GetComponent<engine::SpriteRenderer>();
}

}  // namespace game
