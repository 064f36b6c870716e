#pragma once
#include <SDL.h>
#include <imgui.h>

#include <string>
#include <vector>

#include "app/DirtyRegion.h"

namespace app {

// What of the interface changed since the last frame, window by window: where a
// window kept its shape (the same triangles, some moved or recoloured, a picture
// swapped) only the triangles that changed are drawn again, where they were and
// where they are; a window that changed its shape is drawn again whole.
class UiChanges {
 public:
  // Marks in `dirty` what changed since the last frame looked at, and remembers this one.
  void Compare(const ImDrawData& data, DirtyRegion& dirty);

 private:
  struct Command {
    ImVec4 clip;
    ImTextureID texture;
    unsigned vertexOffset, indexOffset, count;
  };
  struct Window {
    std::vector<ImDrawVert> vertices;
    std::vector<ImDrawIdx> indices;
    std::vector<Command> commands;
    SDL_Rect area;
    std::string name;
  };
  // Marks the triangles of `now` that differ from `before`; false when the two differ in shape.
  static bool MarkChangedTriangles(const Window& before, const Window& now, const ImDrawData& data,
                                   DirtyRegion& dirty);
  std::vector<Window> last_;
};

// The interface's scaled pictures (letters of an oversampled font, sprites at a
// size between their rasterised ones): a copy of part of one comes out a pixel
// off, so each is drawn again whole or not at all.
std::vector<SDL_Rect> UiWholeAreas(const ImDrawData& data);

// Draws the interface as the SDL renderer backend does, but only inside `area`.
void RenderUiIn(SDL_Renderer* renderer, const ImDrawData& data, const SDL_Rect& area);

}  // namespace app
