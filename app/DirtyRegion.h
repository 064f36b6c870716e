#pragma once
#include <SDL.h>

#include <vector>

namespace app {

// The parts of the screen to draw again this frame, as rectangles that do not
// overlap. Once they cover most of the screen, drawing it all is as cheap.
class DirtyRegion {
 public:
  DirtyRegion(int width, int height) : screen_{0, 0, width, height} {}
  // Adds `area`, cut to the screen; it swallows every rectangle it meets.
  void Add(const SDL_Rect& area);
  void AddAll() { rects_ = {screen_}; }
  // Grows until no rectangle of `wholes` is cut: each lies wholly in or wholly out.
  void Swallow(const std::vector<SDL_Rect>& wholes);
  bool whole() const { return rects_.size() == 1 && SDL_RectEquals(&rects_[0], &screen_); }
  const std::vector<SDL_Rect>& rects() const { return rects_; }

 private:
  SDL_Rect screen_;
  std::vector<SDL_Rect> rects_;
};

}  // namespace app
