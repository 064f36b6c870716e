#pragma once
#include "engine/Runtime.h"

namespace game {

// Teaches a runtime the game: its scenes and its templates.
void RegisterGame(engine::Runtime& runtime);

// Puts the class-wide state of the game (tables, settings, the ruler's gender)
// back to how a fresh start of the program finds it.
void ResetRun();

}  // namespace game
