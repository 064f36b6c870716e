#pragma once
#include "engine/Runtime.h"
#include "game/RunState.h"

namespace game {

// Teaches a runtime the game: its scenes and its templates.
void RegisterGame(engine::Runtime& runtime);

}  // namespace game
