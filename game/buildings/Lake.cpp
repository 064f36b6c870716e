/*
 * Adds the lake's second share of ecology on top of Plant's and sets its price.
 */
#include "game/buildings/Lake.h"

#include "game/state/AState.h"

namespace game {

void Lake::OnBuilt(Hex* hex) {
  Plant::OnBuilt(hex);
  if (state) state->ecology += ecology;
}

// On day 10 the price is 75 to 84.
int Lake::GetPrice() { return 75 + engine::Runtime::Current().random.Range(0, AState::Today()); }

}  // namespace game
