/*
 * Books a generator's energy and ecology cost with its state when built, and reverses both when
 * demolished.
 */
#include "game/buildings/PowerGenerator.h"

#include "game/core/Extensions.h"
#include "game/persistence/Localization.h"
#include "game/state/AState.h"

namespace game {

void PowerGenerator::OnBuilt(Hex* hex) {
  Building::OnBuilt(hex);
  if (!state) return;
  state->ecology -= ecologyCost;
  state->energy += mWattsPerDay;
}

// Uses the current field values, so changing them while the generator stands would leave the
// state's totals off.
void PowerGenerator::OnDemolish() {
  if (!state) return;
  state->ecology += ecologyCost;
  state->energy -= mWattsPerDay;
}

std::string PowerGenerator::GetDescription() {
  return Extensions::ToText(mWattsPerDay) + " " + Localization::GetLocalized("ui_hexInfo_energy_mw") + "\n" +
         Localization::GetLocalized("ui_hexInfo_serviceCost") + ": " + std::to_string(serviceCost) + "\n" +
         Localization::GetLocalized("ui_hexInfo_ecologyCost") + ": " + std::to_string(ecologyCost);
}

// The + 2 keeps the range from being empty early on: day 1 gives 45 to 47.
int PowerGenerator::GetPrice() { return 45 + engine::Runtime::Current().random.Range(0, AState::Today() + 2); }

}  // namespace game
