/*
 * Adds maxVolume to the owner's wasteVolume on Start and charges ecologyCost from building until
 * demolition. OnBuilt must have recorded the state before Start runs, or the owner gains no
 * volume.
 */
#include "game/buildings/Dumpster.h"

#include "game/core/Extensions.h"
#include "game/persistence/Localization.h"
#include "game/state/AState.h"

namespace game {

void Dumpster::Start() {
  volume = maxVolume;
  if (state) state->wasteVolume += maxVolume;
}

void Dumpster::OnBuilt(Hex* hex) {
  Building::OnBuilt(hex);
  if (state) state->ecology -= ecologyCost;
}

void Dumpster::OnDemolish() {
  if (state) state->ecology += ecologyCost;
}

std::string Dumpster::GetDescription() {
  return Localization::GetLocalized("ui_hexInfo_volume") + ": " + std::to_string(Extensions::RoundToEven(volume)) +
         "\n" + Localization::GetLocalized("ui_hexInfo_maxVolume") + ": " + Extensions::ToText(maxVolume);
}

}  // namespace game
