#include "game/characters/Penrose.h"

namespace game {

engine::Routine Penrose::StartCharacter() {
  StartRoutine(Character::StartCharacter());
  additionalDelay = 0.1f;
  co_await engine::WaitForSecondsRealtime{0.1};
  MarkOffersBuilt();
}

void Penrose::React(int, bool) {}

} // namespace game
