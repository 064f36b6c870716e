#pragma once
#include <SDL.h>

namespace testing_support {

// A key going down or up in `window`, as SDL hands it to the program.
inline SDL_Event KeyEvent(SDL_Window* window, SDL_Keycode code, SDL_Scancode scancode, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.windowID = SDL_GetWindowID(window);
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = code;
  e.key.keysym.scancode = scancode;
  return e;
}

}  // namespace testing_support
