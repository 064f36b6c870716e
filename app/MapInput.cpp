#include "app/MapInput.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <deque>

#include "game/ui/EscapeKey.h"
#include "game/ui/OfferUI.h"

namespace app {

namespace {

// What the watch gathered since the last frame, and the window it watches for.
struct Gathered {
  std::deque<SDL_Event> events;
  SDL_Window* watching = nullptr;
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

void Keys(engine::Input& input) {
  if (ImGui::GetCurrentContext() && ImGui::GetIO().WantTextInput) return;
  if (game::IsCardCovered()) return;
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  // The card answers to the arrows while it is up; the map has them otherwise.
  auto* card = game::OfferUI::instance();
  if (!card || !card->offerMenu.shown) {
    input.pan.x = static_cast<float>(keys[SDL_SCANCODE_RIGHT] - keys[SDL_SCANCODE_LEFT]);
    input.pan.y = static_cast<float>(keys[SDL_SCANCODE_UP] - keys[SDL_SCANCODE_DOWN]);
  }
  const bool in = keys[SDL_SCANCODE_EQUALS] || keys[SDL_SCANCODE_KP_PLUS];
  const bool out = keys[SDL_SCANCODE_MINUS] || keys[SDL_SCANCODE_KP_MINUS];
  input.zoom = static_cast<float>(static_cast<int>(in) - static_cast<int>(out));
}

}  // namespace

void FeedMapInput(engine::Runtime& runtime, SDL_Window* window, SDL_Renderer* renderer) {
  Gathered& state = State();
  if (state.watching != window) {
    SDL_DelEventWatch(Watch, &state);
    SDL_AddEventWatch(Watch, &state);
    state.watching = window;
    state.events.clear();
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
    if (Apply(state.events.front(), input, scale, static_cast<float>(width), static_cast<float>(height))) break;
    state.events.pop_front();
  }
  if (!input.touches.empty()) input.pointerPosition = input.touches.front().position;

  const ImVec2 inWindow(input.pointerPosition.x / scale, input.pointerPosition.y / scale);
  const bool imguiWants = ImGui::GetCurrentContext() && ImGui::GetIO().WantCaptureMouse;
  input.pointerOverInterface = imguiWants || OverAnyWindow(inWindow) || game::IsCardCovered();
  Keys(input);
}

}  // namespace app
