#pragma once
#include <SDL.h>

#include "app/SpriteCache.h"
#include "engine/CameraMath.h"
#include "engine/Math.h"
#include "engine/Runtime.h"

namespace app {

// Where the camera looks: world units to pixels and back.
struct ViewTransform {
  float centerX = 0, centerY = 0, pixelsPerUnit = 100;
  int width = 1280, height = 720;
  // The same mapping the map's tap picking uses.
  engine::CameraView Camera() const {
    return {{centerX, centerY}, pixelsPerUnit, static_cast<float>(width), static_cast<float>(height)};
  }
  engine::Vec2 ToScreen(engine::Vec2 world) const { return Camera().WorldToScreen(world); }
  engine::Vec2 ToWorld(engine::Vec2 screen) const { return Camera().ScreenToWorld(screen); }
};

// Draws the scene's sprites as the camera sees them, then the colour filter.
class WorldView {
 public:
  WorldView(SDL_Renderer* renderer, SpriteCache& sprites) : renderer_(renderer), sprites_(sprites) {}
  void Draw(engine::Runtime& runtime, int width, int height);
  const ViewTransform& view() const { return view_; }
  int drawnSprites() const { return drawn_; }

 private:
  void DrawOutline(engine::Vec2 center, float radius, const engine::Color& color, float thickness, int style);
  SDL_Renderer* renderer_;
  SpriteCache& sprites_;
  ViewTransform view_;
  int drawn_ = 0;
};

}  // namespace app
