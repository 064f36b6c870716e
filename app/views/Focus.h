#pragma once
#include <imgui.h>

#include "game/ui/LevelUI.h"

namespace app::views {

// Who takes the player's keys and clicks: the level's screen on top, or the state
// television over all of it. One window holds the keyboard at a time; the windows
// under it can be seen but not touched, and none of them steals the focus when
// it appears.

// Once a frame, before the level's views: which screen lies on top.
void BeginLevelFrame();
// After them: with the map on top, no window keeps the keyboard, so Enter never
// presses a button the player did not choose (the pause button, say).
void EndLevelFrame();
// Whether the screen takes keys and clicks this frame.
bool OnTop(game::Screen screen);
// The flags that leave a window to be seen but not touched, unless it may be.
ImGuiWindowFlags TouchFlags(bool touchable);
// A window of the level's interface: on top it takes the keyboard (once, when it
// comes up) and stays in front of every other window; otherwise it is untouchable.
bool BeginOwned(const char* id, ImGuiWindowFlags flags, bool onTop);
// Right after the button Enter should press: the window's keyboard focus goes to
// it when the window comes on top, or when nothing in the window holds the focus.
void DefaultFocus();

}  // namespace app::views
