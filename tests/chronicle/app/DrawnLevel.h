#pragma once
#include <SDL.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <cfloat>
#include <memory>

#include "app/Frame.h"
#include "engine/Runtime.h"

namespace chronicle_tests {

// The program's own frame drawing the level into a picture, without a display.
class DrawnLevel {
 public:
  DrawnLevel(int width, int height, float scale) : width_(width), height_(height) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    picture_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(picture_);
    frame_ = std::make_unique<app::Frame>(nullptr, renderer_, ZENTRAVIA_SOURCE_DIR "/assets/sprites", scale);
  }
  DrawnLevel(const DrawnLevel&) = delete;
  ~DrawnLevel() {
    frame_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(picture_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  // ImGui settles its windows' sizes over a few frames.
  void Draw(engine::Runtime& runtime, int frames = 3) {
    for (int i = 0; i < frames; ++i) frame_->Draw(runtime, width_, height_, 1.0f / 30);
    SDL_RenderFlush(renderer_);
  }
  // A click shorter than a frame, as a mouse gives it.
  void ClickAt(engine::Runtime& runtime, ImVec2 at) {
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = at;
    io.MouseDown[0] = true;
    Draw(runtime, 1);
    io.MouseDown[0] = false;
    Draw(runtime, 1);
    io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
  }
  static ImGuiWindow* Shown(const char* name) {
    ImGuiWindow* window = ImGui::FindWindowByName(name);
    return window && window->Active ? window : nullptr;
  }

 protected:
  int width_, height_;
  SDL_Surface* picture_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<app::Frame> frame_;
};

}  // namespace chronicle_tests
