#include "app/SpriteCache.h"

#include <SDL_image.h>

#include <cmath>

#include "engine/Log.h"

namespace app {

SpriteCache::~SpriteCache() {
  for (auto& [key, sprite] : textures_)
    if (sprite.texture) SDL_DestroyTexture(sprite.texture);
}

const SpriteCache::Sprite& SpriteCache::Get(const std::string& name, float pixelsPerUnit) {
  static const Sprite none;
  if (name.empty() || failed_.count(name)) return none;
  // Sizes come in steps of 10 px per unit, so a zoom does not rasterise every frame.
  const int bucket = std::max(10, static_cast<int>(std::lround(pixelsPerUnit / 10.0f)) * 10);
  auto found = textures_.find({name, bucket});
  if (found != textures_.end()) return found->second;

  const std::string path = folder_ + "/" + name + ".svg";
  auto native = nativeSizes_.find(name);
  if (native == nativeSizes_.end()) {
    SDL_Surface* probe = IMG_Load(path.c_str());
    if (!probe) {
      engine::Log::Error("Sprite " + path + " could not be loaded: " + IMG_GetError());
      failed_.insert(name);
      return none;
    }
    native = nativeSizes_.emplace(name, std::make_pair(probe->w, probe->h)).first;
    SDL_FreeSurface(probe);
  }
  const auto [w, h] = native->second;
  const float scale = bucket / kNativePixelsPerUnit;
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  SDL_Surface* surface =
      file ? IMG_LoadSizedSVG_RW(file, std::max(1, static_cast<int>(std::lround(w * scale))),
                                 std::max(1, static_cast<int>(std::lround(h * scale))))
           : nullptr;
  if (file) SDL_RWclose(file);
  Sprite sprite;
  sprite.worldWidth = w / kNativePixelsPerUnit;
  sprite.worldHeight = h / kNativePixelsPerUnit;
  if (surface) {
    sprite.pixelWidth = surface->w;
    sprite.pixelHeight = surface->h;
    sprite.pixelsPerUnit = static_cast<float>(bucket);
    sprite.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
  }
  if (!sprite.texture) {
    engine::Log::Error("Sprite " + path + " could not be rasterised: " + SDL_GetError());
    failed_.insert(name);
    return none;
  }
  return textures_.emplace(std::make_pair(name, bucket), sprite).first->second;
}

}  // namespace app
