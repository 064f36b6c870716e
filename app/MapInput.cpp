#include "app/MapInput.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <deque>
#include <set>

#include "app/Keyboard.h"
#include "game/ui/LevelUI.h"

namespace app {

namespace {

// What the watch gathered since the last frame, and the window it watches for.
// A button or finger that went down on the interface belongs to it until it comes
// up again: the map sees neither its press, its hold nor its release.
struct Gathered {
  std::deque<SDL_Event> events;
  SDL_Window* watching = nullptr;
  bool claimedButtons[3] = {false, false, false};
  std::set<int64_t> claimedFingers;
};

Gathered& State() {
  static Gathered state;
  return state;
}

int Watch(void* userdata, SDL_Event* event) {
  auto* state = static_cast<Gathered*>(userdata);
  switch (event->type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // A long stall must not let the queue grow without end.
      if (state->events.size() < 4096) state->events.push_back(*event);
      break;
    default: break;
  }
  return 1;
}

int ButtonIndex(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return engine::MouseLeft;
    case SDL_BUTTON_RIGHT: return engine::MouseRight;
    case SDL_BUTTON_MIDDLE: return engine::MouseMiddle;
    default: return -1;
  }
}

int64_t FingerKey(const SDL_TouchFingerEvent& f) { return static_cast<int64_t>(f.touchId) * 1000003 + f.fingerId; }

engine::Touch* FindTouch(engine::Input& input, int64_t id) {
  for (auto& t : input.touches)
    if (t.id == id) return &t;
  return nullptr;
}

// True when the event must wait for the next frame: a finger may begin and end in
// one frame of SDL's, but the game needs to see it down before it sees it lift.
bool Apply(const SDL_Event& e, engine::Input& input, float scale, float width, float height) {
  switch (e.type) {
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // the fingers speak for themselves
      input.pointerPosition = {e.motion.x * scale, e.motion.y * scale};
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      const int b = ButtonIndex(e.button.button);
      if (b < 0) break;
      input.pointerPosition = {e.button.x * scale, e.button.y * scale};
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      input.buttonHeld[b] = down;
      (down ? input.buttonPressed : input.buttonReleased)[b] = true;
      break;
    }
    case SDL_MOUSEWHEEL:
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      input.wheel += static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
      break;
    case SDL_FINGERDOWN: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      const int64_t id = FingerKey(e.tfinger);
      if (engine::Touch* t = FindTouch(input, id); t && t->phase == engine::TouchPhase::Ended) return true;
      const engine::Vec2 at{e.tfinger.x * width, e.tfinger.y * height};
      if (engine::Touch* t = FindTouch(input, id))
        t->position = at;
      else
        input.touches.push_back({id, at, {}, engine::TouchPhase::Began});
      break;
    }
    case SDL_FINGERMOTION: {
      engine::Touch* t = FindTouch(input, FingerKey(e.tfinger));
      if (!t) break;
      t->position = {e.tfinger.x * width, e.tfinger.y * height};
      if (t->phase == engine::TouchPhase::Began) break;  // the frame it lands in counts as still
      t->deltaPosition = t->deltaPosition + engine::Vec2{e.tfinger.dx * width, e.tfinger.dy * height};
      t->phase = engine::TouchPhase::Moved;
      break;
    }
    case SDL_FINGERUP: {
      engine::Touch* t = FindTouch(input, FingerKey(e.tfinger));
      if (!t) break;
      if (t->phase == engine::TouchPhase::Began) return true;
      t->position = {e.tfinger.x * width, e.tfinger.y * height};
      t->phase = engine::TouchPhase::Ended;
      break;
    }
    default: break;
  }
  return false;
}

// Any interface window drawn last frame under a point of the window.
bool OverAnyWindow(ImVec2 point) {
  ImGuiContext* context = ImGui::GetCurrentContext();
  if (!context) return false;
  for (ImGuiWindow* window : context->Windows)
    if (window->Active && !window->Hidden && !(window->Flags & ImGuiWindowFlags_NoMouseInputs) &&
        window->OuterRectClipped.Contains(point))
      return true;
  return false;
}

// Whether the interface lies under a point of the window, or covers the map whole.
bool Covered(ImVec2 point) { return game::LevelUI::TopScreen() != game::Screen::Map || OverAnyWindow(point); }

// Whether the map must not see the event, as it belongs to a press the interface took.
bool TakenByInterface(const SDL_Event& e, Gathered& state, float windowWidth, float windowHeight) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int b = ButtonIndex(e.button.button);
      if (e.button.which == SDL_TOUCH_MOUSEID || b < 0) return false;
      const bool claimed = e.type == SDL_MOUSEBUTTONDOWN
                               ? Covered(ImVec2(static_cast<float>(e.button.x), static_cast<float>(e.button.y)))
                               : state.claimedButtons[b];
      state.claimedButtons[b] = claimed && e.type == SDL_MOUSEBUTTONDOWN;
      return claimed;
    }
    case SDL_FINGERDOWN:
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID ||
          !Covered(ImVec2(e.tfinger.x * windowWidth, e.tfinger.y * windowHeight)))
        return false;
      state.claimedFingers.insert(FingerKey(e.tfinger));
      return true;
    case SDL_FINGERMOTION: return state.claimedFingers.count(FingerKey(e.tfinger)) > 0;
    case SDL_FINGERUP: return state.claimedFingers.erase(FingerKey(e.tfinger)) > 0;
    default: return false;
  }
}

}  // namespace

void FeedMapInput(engine::Runtime& runtime, SDL_Window* window, SDL_Renderer* renderer) {
  Gathered& state = State();
  // Watched afresh every frame: SDL forgets its watches when it shuts down, and a
  // window made after that may well have the old one's address.
  SDL_DelEventWatch(Watch, &state);
  SDL_AddEventWatch(Watch, &state);
  if (state.watching != window) {
    state = Gathered{};
    state.watching = window;
  }
  engine::Input& input = runtime.input;
  input.BeginFrame();
  int windowWidth = 0, windowHeight = 0, width = 0, height = 0;
  SDL_GetWindowSize(window, &windowWidth, &windowHeight);
  SDL_GetRendererOutputSize(renderer, &width, &height);
  const float scale = windowWidth > 0 ? static_cast<float>(width) / static_cast<float>(windowWidth) : 1.0f;
  input.screenWidth = width;
  input.screenHeight = height;
  while (!state.events.empty()) {
    const SDL_Event& e = state.events.front();
    if (TakenByInterface(e, state, static_cast<float>(windowWidth), static_cast<float>(windowHeight))) {
      if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP)
        input.pointerPosition = {e.button.x * scale, e.button.y * scale};
    } else if (Apply(e, input, scale, static_cast<float>(width), static_cast<float>(height))) {
      break;
    }
    state.events.pop_front();
  }
  if (!input.touches.empty()) input.pointerPosition = input.touches.front().position;

  const ImVec2 inWindow(input.pointerPosition.x / scale, input.pointerPosition.y / scale);
  const bool imguiWants = ImGui::GetCurrentContext() && ImGui::GetIO().WantCaptureMouse;
  input.pointerOverInterface = imguiWants || Covered(inWindow);
  FeedMapKeys(input);
}

}  // namespace app
