#pragma once
#include <SDL.h>

#include "engine/Runtime.h"

namespace app {

// Hands the player's mouse, wheel, fingers and keys to the game, once a frame
// before the frame runs. The events are gathered as SDL queues them, so the
// window's own event loop stays as it is.
void FeedMapInput(engine::Runtime& runtime, SDL_Window* window, SDL_Renderer* renderer);

}  // namespace app
