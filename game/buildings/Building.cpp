/*
 * Takes energyCost from the owner of the hex when built and returns it to that same state when
 * demolished.
 */
#include "game/buildings/Building.h"

#include "game/map/Hex.h"
#include "game/state/AState.h"

namespace game {

void Building::OnBuilt(Hex* newHex) {
  hex = newHex;
  state = newHex ? newHex->state : nullptr;
  if (state) state->energy -= energyCost;
}

void Building::OnSetNewHex(Hex* newHex) { hex = newHex; }

void Building::OnDemolish() {
  if (state) state->energy += energyCost;
}

}  // namespace game
