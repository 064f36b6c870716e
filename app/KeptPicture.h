#pragma once
#include <SDL.h>

#include <cstdint>

namespace app {

// A picture kept in a texture the renderer can draw into, and the key of what it
// shows. The software renderer pays for every pixel it copies or blends, so what
// did not change since the last frame is kept here and copied whole.
class KeptPicture {
 public:
  explicit KeptPicture(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~KeptPicture();
  KeptPicture(const KeptPicture&) = delete;

  // Whether the picture shows `key` (never 0) at this size.
  bool Holds(std::uint64_t key, int width, int height) const {
    return texture_ && key_ == key && width_ == width && height_ == height;
  }
  // Points the renderer at the picture for drawing `key` into it; false (and the
  // renderer left on the screen) when this renderer cannot draw into textures.
  // The pixels already there stay until drawn over.
  bool Begin(std::uint64_t key, int width, int height);
  // Back to the screen.
  void End();
  // Copies `area` of the picture (all of it when null) to the same place of the renderer's target.
  void CopyTo(const SDL_Rect* area) const;
  // The picture no longer passes for what it showed.
  void Forget() { key_ = 0; }
  // How many times the picture was begun afresh.
  int redraws() const { return redraws_; }

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0, height_ = 0;
  std::uint64_t key_ = 0;
  int redraws_ = 0;
  bool unsupported_ = false;
};

}  // namespace app
