/*
 * Keeps one texture as an off-screen picture: Begin sends the renderer's drawing into it, End
 * sends drawing back to the screen, and CopyTo puts the picture on the current target. The first
 * failure to make or enter the texture turns the object off, so later calls to Begin return false
 * at once and the warning is not repeated every frame.
 */
#include "app/KeptPicture.h"

#include <string>

#include "engine/Log.h"

namespace app {

// The renderer has to outlive this object, because SDL destroys a renderer's textures along with
// it.
KeptPicture::~KeptPicture() {
  if (texture_) SDL_DestroyTexture(texture_);
}

bool KeptPicture::Begin(std::uint64_t key, int width, int height) {
  if (unsupported_) return false;
  if (!texture_ || width_ != width || height_ != height) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    width_ = width;
    height_ = height;
    if (!texture_) {
      engine::Log::Warning(std::string("Every frame is drawn whole: no texture to keep a picture in (") +
                           SDL_GetError() + ")");
      unsupported_ = true;
      return false;
    }
    // The picture replaces what lies under it.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  }
  if (SDL_SetRenderTarget(renderer_, texture_) != 0) {
    engine::Log::Warning(std::string("Every frame is drawn whole: ") + SDL_GetError());
    unsupported_ = true;
    return false;
  }
  // Set before the caller has drawn anything, so Holds already says yes; a drawing given up
  // halfway needs Forget.
  key_ = key;
  ++redraws_;
  return true;
}

void KeptPicture::End() { SDL_SetRenderTarget(renderer_, nullptr); }

void KeptPicture::CopyTo(const SDL_Rect* area) const {
  if (texture_) SDL_RenderCopy(renderer_, texture_, area, area);
}

}  // namespace app
