#pragma once
#include <SDL.h>

#include <memory>

#include "app/DesktopPlatform.h"
#include "app/SpriteCache.h"
#include "app/Ui.h"
#include "app/WorldView.h"
#include "engine/Runtime.h"

namespace app {

// Draws one frame of the current scene: the world, then the interface.
class Frame {
 public:
  Frame(SDL_Window* window, SDL_Renderer* renderer, const std::string& spritesFolder, float uiScale);
  void Draw(engine::Runtime& runtime, int width, int height, float deltaTime);
  Ui& ui() { return ui_; }
  // The desktop's advert broadcast, drawn over everything while it is on.
  StateTelevision* television = nullptr;
  WorldView& world() { return world_; }

 private:
  SDL_Renderer* renderer_;
  SpriteCache sprites_;
  WorldView world_;
  Ui ui_;
};

}  // namespace app
