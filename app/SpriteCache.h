#pragma once
#include <SDL.h>

#include <map>
#include <set>
#include <string>

namespace app {

// Sprites rasterised once from their SVG files at the size the screen needs.
// A sprite's world size is its drawing size at 100 pixels per world unit.
class SpriteCache {
 public:
  SpriteCache(SDL_Renderer* renderer, std::string folder) : renderer_(renderer), folder_(std::move(folder)) {}
  ~SpriteCache();

  struct Sprite {
    SDL_Texture* texture = nullptr;
    float worldWidth = 0, worldHeight = 0;
    int pixelWidth = 0, pixelHeight = 0;  // the texture's own size
    float pixelsPerUnit = 0;              // the scale it was rasterised at
  };
  // The sprite at about `pixelsPerUnit`; null texture when the file is missing or broken.
  const Sprite& Get(const std::string& name, float pixelsPerUnit);
  static constexpr float kNativePixelsPerUnit = 100;

 private:
  SDL_Renderer* renderer_;
  std::string folder_;
  std::map<std::pair<std::string, int>, Sprite> textures_;
  std::map<std::string, std::pair<int, int>> nativeSizes_;
  std::set<std::string> failed_;
};

}  // namespace app
