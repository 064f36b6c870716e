#include "app/views/Focus.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>

#include "app/DesktopPlatform.h"
#include "engine/Runtime.h"

namespace app::views {

namespace {

struct FrameFocus {
  game::Screen top = game::Screen::Map;
  bool broadcast = false;          // the state television lies over the level
  bool claimed = false;            // a window on top was drawn this frame
  ImGuiWindow* arrived = nullptr;  // the window the keyboard came to this frame
};

FrameFocus& Current() {
  static FrameFocus focus;
  return focus;
}

bool BroadcastOn() {
  auto* television = dynamic_cast<StateTelevision*>(engine::Runtime::Current().platform.adverts);
  return television && television->IsShowing();
}

// The least room left between a window and the screen's top and bottom edges.
constexpr float kScreenMargin = 10;

constexpr ImGuiWindowFlags kUntouchable = ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoFocusOnAppearing;

// A mouse button held on a button: moving the focus now would lose the click.
bool MouseHoldsAButton() {
  const ImGuiContext& g = *GImGui;
  return g.ActiveId != 0 && g.ActiveIdSource == ImGuiInputSource_Mouse;
}

}  // namespace

void BeginLevelFrame() {
  FrameFocus& focus = Current();
  focus.top = game::LevelUI::TopScreen();
  focus.broadcast = BroadcastOn();
  focus.claimed = false;
  focus.arrived = nullptr;
}

void EndLevelFrame() {
  ImGuiContext& g = *GImGui;
  const FrameFocus& focus = Current();
  if (!focus.claimed && !focus.broadcast && g.NavWindow && !MouseHoldsAButton()) ImGui::FocusWindow(nullptr);
}

bool OnTop(game::Screen screen) { return !Current().broadcast && Current().top == screen; }

ImGuiWindowFlags TouchFlags(bool touchable) { return touchable ? 0 : kUntouchable; }

bool BeginOwned(const char* id, ImGuiWindowFlags flags, bool onTop) {
  ImGuiContext& g = *GImGui;
  FrameFocus& focus = Current();
  ImGuiWindow* existing = ImGui::FindWindowByName(id);
  const bool holds = existing && g.NavWindow && g.NavWindow->RootWindow == existing;
  // A window that comes up takes the focus at once (ImGui gives it anyway); one
  // uncovered waits for the mouse to let go of whatever it holds.
  const bool appearing = !existing || existing->LastFrameActive < g.FrameCount - 1;
  const bool arriving = onTop && !holds && (appearing || !MouseHoldsAButton());
  if (arriving) ImGui::SetNextWindowFocus();
  // No window grows past the screen: one taller than a phone held sideways
  // scrolls instead (by wheel, bar or finger).
  const float room = std::max(ImGui::GetIO().DisplaySize.y - 2 * kScreenMargin, 1.0f);
  ImGui::SetNextWindowSizeConstraints(ImVec2(0, 0), ImVec2(FLT_MAX, room));
  const bool open = ImGui::Begin(id, nullptr, flags | TouchFlags(onTop));
  if (onTop) {
    focus.claimed = true;
    // In front even of a window that was made after it came up.
    ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
  }
  if (arriving) focus.arrived = ImGui::GetCurrentWindow();
  return open;
}

void DefaultFocus() {
  ImGuiContext& g = *GImGui;
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  FrameFocus& focus = Current();
  const bool unfocused = g.NavWindow == window && g.NavId == 0;
  if (focus.arrived != window && !unfocused) return;
  focus.arrived = nullptr;
  // Whether the focus is drawn stays ImGui's choice (hidden after a click, shown
  // once a key is used); the key that presses it shows it anyway.
  const bool hidden = g.NavDisableHighlight;
  ImGui::SetFocusID(ImGui::GetItemID(), window);
  g.NavDisableHighlight = hidden;
  // The window's first item was picked when it appeared; the default wins.
  g.NavInitRequest = false;
  g.NavInitResultId = 0;
}

}  // namespace app::views
