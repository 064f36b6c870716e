#pragma once
#include <SDL.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "app/SpriteStore.h"

namespace app {

// Sprites rasterised from their SVG files at the size the screen needs, the first
// time they are drawn. A sprite's world size is its drawing size at 100 pixels per
// world unit. Sizes the screen has stopped drawing are let go, so a zoom through
// every scale does not keep every scale.
class SpriteCache {
 public:
  // `storeFolder` keeps rasterised sprites between runs; empty keeps none.
  SpriteCache(SDL_Renderer* renderer, std::string folder, std::string storeFolder = "");
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;

  struct Sprite {
    SDL_Texture* texture = nullptr;
    float worldWidth = 0, worldHeight = 0;
    int pixelWidth = 0, pixelHeight = 0;  // the texture's own size
    float pixelsPerUnit = 0;              // the scale it was rasterised at
  };
  // The sprite at `pixelsPerUnit` rounded to a whole `step`; null texture when the
  // file is missing or broken. The texture lives at least until the next EndFrame.
  const Sprite& Get(const std::string& name, float pixelsPerUnit, int step = kPixelsPerUnitStep);
  // The sprite's size in world units, without rasterising it; 0 x 0 when it is missing.
  std::pair<float, float> WorldSize(const std::string& name);
  // Once a frame is drawn: a size not drawn in this frame goes when the same sprite
  // was drawn at another size, and any size goes when unused for a while.
  void EndFrame();
  std::size_t textures() const { return textures_.size(); }
  static constexpr float kNativePixelsPerUnit = 100;
  // The map's sprites are rasterised at whole steps of this many pixels per unit,
  // so a zoom does not rasterise every frame.
  static constexpr int kPixelsPerUnitStep = 10;
  // The interface's pictures follow its layout, which changes only with the window
  // or the scale: they come in fine steps, to be drawn at the size they were made.
  static constexpr int kInterfaceStep = 1;
  // Frames a size may go undrawn before it is let go.
  static constexpr std::uint64_t kForgetAfterFrames = 600;

 private:
  struct Source {
    std::string svg;
    int width = 0, height = 0;  // at the native scale
  };
  struct Entry {
    Sprite sprite;
    std::uint64_t lastUsed = 0;
  };
  const Source* SourceOf(const std::string& name);
  SDL_Texture* TextureOf(const Raster& raster);

  SDL_Renderer* renderer_;
  std::string folder_;
  SpriteStore store_;
  std::map<std::pair<std::string, int>, Entry> textures_;
  std::map<std::string, Source, std::less<>> sources_;
  std::set<std::string, std::less<>> failed_;
  std::uint64_t frame_ = 0;
};

// The width and height an SVG file gives its drawing, in whole pixels; 0 x 0 when
// it gives none that plain.
std::pair<int, int> SvgSize(std::string_view svg);

}  // namespace app
