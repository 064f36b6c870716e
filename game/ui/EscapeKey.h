#pragma once

namespace game {

// Esc on the desktop: closes the top-most screen that a player can close, or
// else pauses and resumes the game.
void PressEscape();

// Whether a screen that wants an answer first lies over the offer card.
bool IsCardCovered();

}  // namespace game
