#include "app/FingerScroll.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <cmath>

namespace app {

namespace {

// How far a finger may wander and still tap, in the window's pixels.
constexpr float kTapSlop = 10;

int64_t FingerKey(const SDL_TouchFingerEvent& f) { return static_cast<int64_t>(f.touchId) * 1000003 + f.fingerId; }

// The window under the finger that can scroll, or the nearest one around it that can.
ImGuiWindow* ScrollableUnderFinger() {
  ImGuiContext* context = ImGui::GetCurrentContext();
  ImGuiWindow* window = context ? context->HoveredWindow : nullptr;
  while (window && window->ScrollMax.y <= 0) window = window->ParentWindow;
  return window;
}

}  // namespace

void FingerScroll::Process(const SDL_Event& event) {
  if (event.type != SDL_FINGERDOWN && event.type != SDL_FINGERMOTION && event.type != SDL_FINGERUP) return;
  const SDL_TouchFingerEvent& f = event.tfinger;
  if (f.touchId == SDL_MOUSE_TOUCHID || !ImGui::GetCurrentContext()) return;
  const int64_t key = FingerKey(f);
  if (event.type == SDL_FINGERDOWN) {
    if (finger_ < 0) {
      finger_ = key;
      travelled_ = 0;
    }
    return;
  }
  if (key != finger_) return;
  if (event.type == SDL_FINGERUP) {
    finger_ = -1;
    return;
  }
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  const float dy = f.dy * display.y;
  travelled_ += std::fabs(f.dx * display.x) + std::fabs(dy);
  if (travelled_ < kTapSlop) return;
  ImGuiWindow* window = ScrollableUnderFinger();
  if (!window) return;
  ImGui::SetScrollY(window, window->Scroll.y - dy);
  ImGui::ClearActiveID();
}

}  // namespace app
