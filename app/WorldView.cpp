#include "app/WorldView.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

#include "app/Digest.h"
#include "engine/Display.h"
#include "game/map/Aerostat.h"
#include "game/map/Lemming.h"
#include "game/map/Map.h"
#include "game/map/Platform.h"
#include "game/units/DamageText.h"
#include "game/units/Unit.h"

namespace app {

namespace {
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(engine::Clamp01(v) * 255)); }

// What a picture is made of, digested as it is listed.
struct KeyHash {
  std::uint64_t value = 0;
  template <class T>
  void Add(const T& v) {
    value = DigestOf(v, value);
  }
  void Add(const std::string& s) {
    value = Digest(s, value);
    Add(s.size());
  }
};

// The objects that move or change by themselves, with everything they carry.
template <class... Kinds>
std::unordered_set<const engine::GameObject*> MovingObjects(engine::Runtime& runtime) {
  std::unordered_set<const engine::GameObject*> movers;
  (
      [&] {
        for (auto* c : runtime.FindObjectsOfType<Kinds>()) movers.insert(&c->gameObject());
      }(),
      ...);
  return movers;
}

bool Moves(const engine::GameObject* o, const std::unordered_set<const engine::GameObject*>& movers) {
  for (; o; o = o->parent())
    if (movers.count(o)) return true;
  return false;
}
}  // namespace

void WorldView::Prepare(engine::Runtime& runtime, int width, int height) {
  view_.width = width;
  view_.height = height;
  auto* camera = runtime.FindObjectOfType<engine::Camera>();
  // Without a camera (the loading screen, the menu) no world is seen: their
  // backdrops cover the screen, and the first frame need not wait for the sea.
  seen_ = camera != nullptr;
  items_.clear();
  drawn_ = 0;
  kept_ = false;
  filter_ = nullptr;
  if (!seen_) return;
  const engine::Vec3 at = camera->gameObject().WorldPosition();
  view_.centerX = at.x;
  view_.centerY = at.y;
  view_.pixelsPerUnit = engine::CameraView::PixelsPerUnit(static_cast<float>(height), camera->orthographicSize);
  // The colour filter multiplies everything the camera shows.
  auto* volume = runtime.FindObjectOfType<engine::PostProcessVolume>();
  const bool neutral = volume && volume->colorFilter == engine::Color{};
  if (camera->postProcessing && volume && !neutral) filter_ = &volume->colorFilter;
  sea_ = &sprites_.Get("sea_background", height / 1.8f);
  Gather(runtime);

  kept_ = Keep(ground_, GroundKey(), width, height, [this] { DrawGround(); }) &&
          Keep(still_, StillKey(), width, height, [this] {
            ground_.CopyTo(nullptr);
            for (const Item& item : items_)
              if (!item.moves) DrawItem(item);
            DrawFilter();
          });
}

bool WorldView::Keep(KeptPicture& cache, std::uint64_t key, int width, int height, const std::function<void()>& draw) {
  if (cache.Holds(key, width, height)) return true;
  if (!cache.Begin(key, width, height)) return false;
  draw();
  cache.End();
  return true;
}

void WorldView::DrawAll() {
  DrawGround();
  for (const Item& item : items_) DrawItem(item);
  DrawFilter();
}

std::vector<WorldView::Mover> WorldView::Movers() const {
  std::vector<Mover> movers;
  for (const Item& item : items_)
    if (item.moves) movers.push_back({item.sprite, LookOf(item), item.bounds});
  return movers;
}

std::vector<SDL_Rect> WorldView::WholeAreas() const {
  std::vector<SDL_Rect> areas;
  for (const Item& item : items_)
    if (item.whole) areas.push_back(item.bounds);
  return areas;
}

void WorldView::Gather(engine::Runtime& runtime) {
  items_.clear();
  const auto movers = MovingObjects<game::Unit, game::Lemming, game::Aerostat, game::Platform, game::DamageText,
                             engine::SpriteAnimation>(runtime);
  for (auto* s : runtime.FindObjectsOfType<engine::SpriteRenderer>())
    if (s->enabled && !s->sprite.empty()) {
      Item& item = items_.emplace_back();
      item.sprite = s;
      item.at = s->gameObject().WorldPosition();
    }
  // Lower order first; among equals the farther (higher) object first, so nearer ones overlap it.
  std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    if (a.sprite->sortingOrder != b.sprite->sortingOrder) return a.sprite->sortingOrder < b.sprite->sortingOrder;
    return a.at.y > b.at.y;
  });

  std::size_t kept = 0;
  const int width = view_.width, height = view_.height;
  for (Item& item : items_) {
    const auto& sprite = sprites_.Get(item.sprite->sprite, view_.pixelsPerUnit);
    if (!sprite.texture) continue;
    item.picture = &sprite;
    item.center = view_.ToScreen({item.at.x + item.sprite->offset.x, item.at.y + item.sprite->offset.y});
    const auto& scale = item.sprite->gameObject().transform.localScale;
    // Within a few percent of the size it was rasterised at, a sprite is copied
    // pixel for pixel: a scaled copy costs the software renderer many times more.
    const float ratio = view_.pixelsPerUnit / sprite.pixelsPerUnit;
    const bool exact = std::fabs(ratio - 1) < 0.06f && scale.x == 1 && scale.y == 1;
    const float w = exact ? sprite.pixelWidth : sprite.pixelWidth * ratio * scale.x;
    const float h = exact ? sprite.pixelHeight : sprite.pixelHeight * ratio * scale.y;
    const engine::Vec2 c = item.center;
    if (c.x + w < 0 || c.x - w > width || c.y + h < 0 || c.y - h > height) continue;
    item.dest = {std::round(c.x - w / 2), std::round(c.y - h / 2), w, h};
    // A pixel of slack all round for the renderer's rounding, more for an outline.
    float reachX = w / 2 + 2, reachY = h / 2 + 2;
    if (const auto& outline = item.sprite->outline; outline.thickness > 0) {
      const float radius = OutlineRadius(sprite) + std::max(2.0f, outline.thickness * view_.pixelsPerUnit) + 2;
      reachX = std::max(reachX, radius);
      reachY = std::max(reachY, radius);
    }
    const int left = static_cast<int>(std::floor(c.x - reachX)), top = static_cast<int>(std::floor(c.y - reachY));
    const SDL_Rect reach{left, top, static_cast<int>(std::ceil(c.x + reachX)) - left,
                         static_cast<int>(std::ceil(c.y + reachY)) - top};
    const SDL_Rect screen{0, 0, width, height};
    if (!SDL_IntersectRect(&reach, &screen, &item.bounds)) continue;
    item.moves = Moves(&item.sprite->gameObject(), movers);
    item.whole = !exact || item.sprite->outline.thickness > 0;
    items_[kept++] = item;
  }
  items_.resize(kept);
  drawn_ = static_cast<int>(kept);
}

float WorldView::OutlineRadius(const SpriteCache::Sprite& sprite) const {
  return sprite.worldWidth / 2 / 0.8660254f * view_.pixelsPerUnit;
}

std::uint64_t WorldView::GroundKey() const {
  KeyHash key;
  key.Add(sea_->texture != nullptr);
  key.Add(sea_->pixelsPerUnit);
  return key.value;
}

// Everything the still part of the picture is made of: the camera, the colour
// filter, what the map's rules changed, and each still sprite as it is drawn.
std::uint64_t WorldView::StillKey() const {
  KeyHash key;
  key.Add(view_.centerX);
  key.Add(view_.centerY);
  key.Add(view_.pixelsPerUnit);
  key.Add(filter_ != nullptr);
  if (filter_) key.Add(*filter_);
  key.Add(game::Map::changes);
  key.Add(GroundKey());
  for (const Item& item : items_)
    if (!item.moves) key.Add(LookOf(item));
  return key.value;
}

// Everything that decides the pixels of one sprite.
std::uint64_t WorldView::LookOf(const Item& item) {
  KeyHash key;
  const engine::SpriteRenderer& s = *item.sprite;
  key.Add(s.sprite);
  key.Add(item.picture->texture);
  key.Add(item.center);
  key.Add(item.dest);
  key.Add(s.color);
  key.Add(s.flipX);
  key.Add(s.outline.thickness);
  if (s.outline.thickness > 0) {
    key.Add(s.outline.color);
    key.Add(s.outline.style);
  }
  return key.value;
}

void WorldView::DrawGround() {
  SDL_SetRenderDrawColor(renderer_, 0x2F, 0x78, 0xB8, 255);
  SDL_RenderClear(renderer_);
  if (seen_ && sea_->texture) {
    SDL_SetTextureBlendMode(sea_->texture, SDL_BLENDMODE_NONE);  // it covers everything: no need to blend
    SDL_RenderCopy(renderer_, sea_->texture, nullptr, nullptr);
  }
}

void WorldView::DrawItem(const Item& item) {
  SDL_Texture* texture = item.picture->texture;
  const auto& tint = item.sprite->color;
  SDL_SetTextureColorMod(texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
  SDL_SetTextureAlphaMod(texture, Channel(tint.a));
  SDL_RenderCopyExF(renderer_, texture, nullptr, &item.dest, 0, nullptr,
                    item.sprite->flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
  const auto& outline = item.sprite->outline;
  if (outline.thickness > 0)
    DrawOutline(item.center, OutlineRadius(*item.picture), outline.color,
                std::max(2.0f, outline.thickness * view_.pixelsPerUnit), static_cast<int>(outline.style));
}

void WorldView::DrawFilter() {
  if (!filter_) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_MOD);
  SDL_SetRenderDrawColor(renderer_, Channel(filter_->r), Channel(filter_->g), Channel(filter_->b), 255);
  SDL_RenderFillRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The still picture of the area, then each moving sprite's patch of it drawn
// again from the sea up, with everything that lies in the patch in the usual
// order, so a soldier behind a house is still behind it and the colour filter
// still covers him.
void WorldView::DrawArea(const SDL_Rect& area) {
  SDL_RenderSetClipRect(renderer_, &area);
  still_.CopyTo(&area);
  for (const Item& mover : items_) {
    SDL_Rect patch;
    if (!mover.moves || !SDL_IntersectRect(&mover.bounds, &area, &patch)) continue;
    SDL_RenderSetClipRect(renderer_, &patch);
    ground_.CopyTo(&patch);
    for (const Item& item : items_)
      if (SDL_HasIntersection(&item.bounds, &patch)) DrawItem(item);
    DrawFilter();
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// A pointy-top hexagon around a hex: solid, dashed or hatched, so the kinds of
// outline differ without colour.
void WorldView::DrawOutline(engine::Vec2 center, float radius, const engine::Color& color, float thickness, int style) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
  engine::Vec2 corners[7];
  for (int i = 0; i <= 6; ++i) {
    const float angle = static_cast<float>(M_PI) / 180.0f * (90.0f + 60.0f * (i % 6));
    corners[i] = {center.x + radius * std::cos(angle), center.y - radius * std::sin(angle)};
  }
  const int layers = std::max(1, static_cast<int>(thickness));
  for (int side = 0; side < 6; ++side) {
    const engine::Vec2 a = corners[side], b = corners[side + 1];
    const int pieces = style == static_cast<int>(engine::OutlineStyle::Dashed) ? 6 : 1;
    for (int piece = 0; piece < pieces; piece += (pieces > 1 ? 2 : 1)) {
      const float t0 = piece / static_cast<float>(pieces), t1 = (piece + 1) / static_cast<float>(pieces);
      for (int layer = 0; layer < layers; ++layer) {
        const float shrink = 1.0f - layer / radius;
        auto lerp = [&](float t) {
          return engine::Vec2{center.x + (a.x + (b.x - a.x) * t - center.x) * shrink,
                              center.y + (a.y + (b.y - a.y) * t - center.y) * shrink};
        };
        const engine::Vec2 p = lerp(t0), q = lerp(t1);
        SDL_RenderDrawLineF(renderer_, p.x, p.y, q.x, q.y);
      }
    }
    if (style == static_cast<int>(engine::OutlineStyle::Hatched))
      for (int k = 1; k < 4; ++k) {
        const float t = k / 4.0f;
        const engine::Vec2 p{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
        const engine::Vec2 inward{center.x + (p.x - center.x) * 0.8f, center.y + (p.y - center.y) * 0.8f};
        SDL_RenderDrawLineF(renderer_, p.x, p.y, inward.x, inward.y);
      }
  }
}

}  // namespace app
