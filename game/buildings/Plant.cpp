/*
 * Adds a plant's ecology to its state when built and takes it away when demolished.
 */
#include "game/buildings/Plant.h"

#include "game/persistence/Localization.h"
#include "game/state/AState.h"

namespace game {

void Plant::OnBuilt(Hex* hex) {
  Building::OnBuilt(hex);
  if (state) state->ecology += ecology;
}

void Plant::OnDemolish() {
  // Undoes OnBuilt exactly only if ecology has not changed since.
  if (state) state->ecology -= ecology;
}

std::string Plant::GetDescription() {
  return Localization::GetLocalized("ui_hexInfo_ecology") + ": " + std::to_string(ecology) + "\n";
}

// Day 10 gives 4 + 20 + 0 to 9, so 24 to 33.
int Plant::GetPrice() {
  return static_cast<int>(AState::Today() * 0.4) + 20 + engine::Runtime::Current().random.Range(0, 10);
}

}  // namespace game
