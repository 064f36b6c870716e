#pragma once
#include <SDL.h>

#include <cstdint>

namespace app {

// A finger drawn up or down over a window taller than the screen scrolls it, as
// on any phone; once the finger has travelled, what it went down on is no
// longer pressed when it lifts. Dear ImGui of this age scrolls by wheel and bar only.
class FingerScroll {
 public:
  // Any event may be passed; only fingers are looked at. Between frames.
  void Process(const SDL_Event& event);

 private:
  int64_t finger_ = -1;
  float travelled_ = 0;
};

}  // namespace app
