#pragma once
#include <SDL.h>

#include <memory>

#include "app/DesktopPlatform.h"
#include "app/KeptPicture.h"
#include "app/SpriteCache.h"
#include "app/Ui.h"
#include "app/UiChanges.h"
#include "app/WorldView.h"
#include "engine/Runtime.h"

namespace app {

// Draws one frame of the current scene: the world, then the interface. The frame
// is kept between frames and only what changed in it is drawn again: the moving
// sprites, the windows whose contents changed, all of it when the map did.
class Frame {
 public:
  // `spriteStore` keeps rasterised sprites between runs; empty keeps none.
  Frame(SDL_Window* window, SDL_Renderer* renderer, const std::string& spritesFolder, float uiScale,
        const std::string& spriteStore = "");
  void Draw(engine::Runtime& runtime, int width, int height, float deltaTime);
  Ui& ui() { return ui_; }
  // The desktop's advert broadcast, drawn over everything while it is on.
  StateTelevision* television = nullptr;
  WorldView& world() { return world_; }
  // Off, every frame draws every sprite and every window, as a renderer that
  // cannot draw into textures does anyway.
  bool keepPictures = true;
  // Pixels drawn again in the last frame (all of them when nothing was kept).
  long redrawnPixels() const { return redrawnPixels_; }

 private:
  SDL_Renderer* renderer_;
  SpriteCache sprites_;
  WorldView world_;
  Ui ui_;
  KeptPicture frame_;
  UiChanges uiChanges_;
  std::vector<WorldView::Mover> lastMovers_;
  int composedOnMap_ = -1;  // the drawing of the still map the kept frame was made on
  long redrawnPixels_ = 0;

  void Compose(ImDrawData& interface, int width, int height);
  bool ComposeKept(ImDrawData& interface, int width, int height);
  void NoteMovers(DirtyRegion& dirty);
};

}  // namespace app
