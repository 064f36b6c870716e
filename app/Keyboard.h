#pragma once
#include <SDL.h>

#include "app/DesktopPlatform.h"
#include "engine/Input.h"

namespace app {

// The window's keys: the state television takes every one while it is on, F11 is
// the window's own, and the rest go to the level, to whichever screen lies on top
// when the key goes down. Any event may be passed; only keys are looked at.
void OnKey(const SDL_Event& event, SDL_Window* window, StateTelevision& television);

// The map's share of the held keys, once a frame.
void FeedMapKeys(engine::Input& input);

}  // namespace app
