#pragma once

namespace game {

// Esc on the desktop: closes the top-most screen that a player can close, or
// else pauses and resumes the game.
void PressEscape();

}  // namespace game
