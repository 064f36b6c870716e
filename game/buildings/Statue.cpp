/*
 * Raises the ruler's rating in its state while the statue stands, and names whom it is dedicated
 * to.
 */
#include "game/buildings/Statue.h"

#include "game/persistence/Localization.h"
#include "game/state/AState.h"

namespace game {

void Statue::OnBuilt(Hex* hex) {
  Building::OnBuilt(hex);
  if (!state) return;
  if (state->politics) state->politics->rulerRating += rating;
  // A motherland set beforehand through SetMotherland is kept.
  if (!motherland) motherland = state;
}

void Statue::OnDemolish() {
  // Takes back what OnBuilt added, provided rating has not changed.
  if (state && state->politics) state->politics->rulerRating -= rating;
}

std::string Statue::GetDescription() {
  return Localization::GetLocalized("ui_hexInfo_dedicatedTo") + ": " + Localization::GetLocalized(dedicatedToKey) +
         "\n";
}

}  // namespace game
