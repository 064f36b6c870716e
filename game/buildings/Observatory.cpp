/*
 * Ends the state's observatory business when the building is demolished, and gives its service
 * cost as the info text.
 */
#include "game/buildings/Observatory.h"

#include "game/persistence/Localization.h"
#include "game/state/AState.h"

namespace game {

void Observatory::OnDemolish() {
  if (state) state->RemoveBuisness("observatory");
}

std::string Observatory::GetDescription() {
  return Localization::GetLocalized("ui_hexInfo_serviceCost") + ": " + std::to_string(serviceCost);
}

}  // namespace game
