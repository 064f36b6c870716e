#include "app/WorldView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Display.h"

namespace app {

namespace {
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(engine::Clamp01(v) * 255)); }
}  // namespace

void WorldView::Draw(engine::Runtime& runtime, int width, int height) {
  view_.width = width;
  view_.height = height;
  if (auto* camera = runtime.FindObjectOfType<engine::Camera>()) {
    const engine::Vec3 at = camera->gameObject().WorldPosition();
    view_.centerX = at.x;
    view_.centerY = at.y;
    view_.pixelsPerUnit = engine::CameraView::PixelsPerUnit(static_cast<float>(height), camera->orthographicSize);
  }

  SDL_SetRenderDrawColor(renderer_, 0x2F, 0x78, 0xB8, 255);
  SDL_RenderClear(renderer_);
  if (auto& sea = sprites_.Get("sea_background", height / 1.8f); sea.texture) {
    SDL_SetTextureBlendMode(sea.texture, SDL_BLENDMODE_NONE);  // it covers everything: no need to blend
    SDL_RenderCopy(renderer_, sea.texture, nullptr, nullptr);
  }

  struct Item {
    engine::SpriteRenderer* sprite;
    engine::Vec3 at;
  };
  std::vector<Item> items;
  for (auto* s : runtime.FindObjectsOfType<engine::SpriteRenderer>())
    if (s->enabled && !s->sprite.empty()) items.push_back({s, s->gameObject().WorldPosition()});
  // Lower order first; among equals the farther (higher) object first, so nearer ones overlap it.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.sprite->sortingOrder != b.sprite->sortingOrder) return a.sprite->sortingOrder < b.sprite->sortingOrder;
    return a.at.y > b.at.y;
  });

  drawn_ = 0;
  for (const Item& item : items) {
    const auto& sprite = sprites_.Get(item.sprite->sprite, view_.pixelsPerUnit);
    if (!sprite.texture) continue;
    const engine::Vec2 center =
        view_.ToScreen({item.at.x + item.sprite->offset.x, item.at.y + item.sprite->offset.y});
    const auto& scale = item.sprite->gameObject().transform.localScale;
    // Within a few percent of the size it was rasterised at, a sprite is copied
    // pixel for pixel: a scaled copy costs the software renderer many times more.
    const float ratio = view_.pixelsPerUnit / sprite.pixelsPerUnit;
    const bool exact = std::fabs(ratio - 1) < 0.06f && scale.x == 1 && scale.y == 1;
    const float w = exact ? sprite.pixelWidth : sprite.pixelWidth * ratio * scale.x;
    const float h = exact ? sprite.pixelHeight : sprite.pixelHeight * ratio * scale.y;
    if (center.x + w < 0 || center.x - w > width || center.y + h < 0 || center.y - h > height) continue;
    const SDL_FRect dest{std::round(center.x - w / 2), std::round(center.y - h / 2), w, h};
    const auto& tint = item.sprite->color;
    SDL_SetTextureColorMod(sprite.texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(sprite.texture, Channel(tint.a));
    SDL_RenderCopyExF(renderer_, sprite.texture, nullptr, &dest, 0, nullptr,
                      item.sprite->flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    ++drawn_;
    const auto& outline = item.sprite->outline;
    if (outline.thickness > 0)
      DrawOutline(center, sprite.worldWidth / 2 / 0.8660254f * view_.pixelsPerUnit, outline.color,
                  std::max(2.0f, outline.thickness * view_.pixelsPerUnit), static_cast<int>(outline.style));
  }

  // The colour filter multiplies everything the camera shows.
  auto* camera = runtime.FindObjectOfType<engine::Camera>();
  auto* volume = runtime.FindObjectOfType<engine::PostProcessVolume>();
  const bool neutral = volume && volume->colorFilter == engine::Color{};
  if (camera && camera->postProcessing && volume && !neutral) {
    const auto& c = volume->colorFilter;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_MOD);
    SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), 255);
    SDL_RenderFillRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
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
