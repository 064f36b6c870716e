#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "app/KeptPicture.h"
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
// What stands still (hexes, buildings, walls, trees) is kept as one picture and
// drawn again only when it changes or the camera moves; what moves (soldiers,
// ships, the airship, walkers, blasts) is drawn over it, together with whatever
// lies over it, so the picture is the same as drawing it all.
class WorldView {
 public:
  WorldView(SDL_Renderer* renderer, SpriteCache& sprites)
      : renderer_(renderer), sprites_(sprites), ground_(renderer), still_(renderer) {}
  // Finds what the camera sees this frame and brings the still picture up to date.
  void Prepare(engine::Runtime& runtime, int width, int height);
  // Whether the still picture is kept; a renderer that cannot draw into textures keeps none.
  bool kept() const { return kept_; }
  // The world inside `area` of the renderer's target, from the still picture and the movers.
  void DrawArea(const SDL_Rect& area);
  // The world, every sprite of it.
  void DrawAll();
  // A moving sprite as this frame draws it.
  struct Mover {
    const engine::SpriteRenderer* sprite;
    std::uint64_t look;  // everything that decides its pixels
    SDL_Rect bounds;     // every pixel it may touch
  };
  std::vector<Mover> Movers() const;
  // The sprites a cut would change: scaled copies and outlines come out a pixel
  // off when drawn in part, so they are drawn again whole or not at all.
  std::vector<SDL_Rect> WholeAreas() const;
  const ViewTransform& view() const { return view_; }
  // Sprites in the picture, whether drawn this frame or kept.
  int drawnSprites() const { return drawn_; }
  // How many times the still part of the map was drawn afresh.
  int mapRedraws() const { return still_.redraws(); }

  struct Item {
    engine::SpriteRenderer* sprite = nullptr;
    engine::Vec3 at;
    const SpriteCache::Sprite* picture = nullptr;
    engine::Vec2 center;
    SDL_FRect dest{};
    SDL_Rect bounds{};  // every pixel the item may touch
    bool moves = false;
    bool whole = false;  // scaled or outlined
  };

 private:
  void Gather(engine::Runtime& runtime);
  // Draws into `cache` when it does not hold `key`; false when it cannot keep a picture.
  bool Keep(KeptPicture& cache, std::uint64_t key, int width, int height, const std::function<void()>& draw);
  float OutlineRadius(const SpriteCache::Sprite& sprite) const;
  std::uint64_t GroundKey() const;
  void DrawGround();
  void DrawItem(const Item& item);
  void DrawFilter();
  std::uint64_t StillKey() const;
  static std::uint64_t LookOf(const Item& item);
  void DrawOutline(engine::Vec2 center, float radius, const engine::Color& color, float thickness, int style);

  SDL_Renderer* renderer_;
  SpriteCache& sprites_;
  KeptPicture ground_, still_;
  ViewTransform view_;
  std::vector<Item> items_;
  const SpriteCache::Sprite* sea_ = nullptr;
  const engine::Color* filter_ = nullptr;  // none when the camera shows colours as they are
  int drawn_ = 0;
  bool kept_ = false;
  bool seen_ = false;  // whether a camera looks at the world
};

}  // namespace app
