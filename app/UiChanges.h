#pragma once
#include <SDL.h>
#include <imgui.h>

#include <cstdint>
#include <vector>

#include "app/DirtyRegion.h"

namespace app {

// What of the interface changed since the last frame, window by window: a window
// whose triangles, textures or clipping differ in any way is drawn again where it
// was and where it is now; the rest of the interface is left as it stands.
class UiChanges {
 public:
  // Marks in `dirty` what changed since the last frame looked at, and remembers this one.
  void Compare(const ImDrawData& data, DirtyRegion& dirty);
  // The next frame is compared with nothing: all of it is new.
  void Forget() { last_.clear(); }

 private:
  struct Seen {
    std::uint64_t digest;
    SDL_Rect area;
  };
  std::vector<Seen> last_;
};

// The interface's scaled pictures (letters of an oversampled font, sprites at a
// size between their rasterised ones): a copy of part of one comes out a pixel
// off, so each is drawn again whole or not at all.
std::vector<SDL_Rect> UiWholeAreas(const ImDrawData& data);

// Draws the interface as the SDL renderer backend does, but only inside `area`.
void RenderUiIn(SDL_Renderer* renderer, const ImDrawData& data, const SDL_Rect& area);

}  // namespace app
