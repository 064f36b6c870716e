#include "app/Keyboard.h"

#include <imgui.h>

#include <optional>

#include "engine/Runtime.h"
#include "game/ui/Keyboard.h"
#include "game/ui/SceneLoader.h"
#include "game/ui/SettingsUI.h"

namespace app {

namespace {

game::Keyboard& Keys() {
  static game::Keyboard keys;
  return keys;
}

// The card also answers to A and D, beside the arrows its buttons show.
std::optional<game::Key> GameKey(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE: return game::Key::Escape;
    case SDLK_LEFT: return game::Key::Left;
    case SDLK_RIGHT: return game::Key::Right;
    case SDLK_UP: return game::Key::Up;
    case SDLK_DOWN: return game::Key::Down;
    case SDLK_EQUALS:
    case SDLK_PLUS:
    case SDLK_KP_PLUS: return game::Key::ZoomIn;
    case SDLK_MINUS:
    case SDLK_KP_MINUS: return game::Key::ZoomOut;
    case SDLK_a: return game::Key::Decline;
    case SDLK_d: return game::Key::Accept;
    case SDLK_p: return game::Key::Politics;
    case SDLK_c: return game::Key::Compass;
    case SDLK_o: return game::Key::Office;
    case SDLK_j: return game::Key::Diary;
    case SDLK_n: return game::Key::Notes;
    case SDLK_b: return game::Key::Business;
    case SDLK_w: return game::Key::World;
    default: return std::nullopt;
  }
}

// F11 and the settings' box are one switch: the box shows what F11 chose, and it is kept.
void ToggleFullscreen(SDL_Window* window) {
  if (!window) return;
  const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  game::SettingsUI::SetFullscreen(!full);
}

// The map's keys and the level's windows mean nothing on the menu or the loading screen.
bool InLevel() {
  const std::string& scene = engine::Runtime::Current().scene().name();
  return scene != game::SceneLoader::MENU && scene != game::SceneLoader::LOADING;
}

}  // namespace

void OnKey(const SDL_Event& event, SDL_Window* window, StateTelevision& television) {
  if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return;
  const SDL_Keycode code = event.key.keysym.sym;
  const std::optional<game::Key> key = GameKey(code);
  // A key always comes up, whoever had it: a lost release would pan the map for good.
  if (event.type == SDL_KEYUP) {
    if (key) Keys().Release(*key);
    return;
  }
  if (event.key.repeat) return;
  if (television.IsShowing()) {
    if (code == SDLK_ESCAPE) television.Close();  // switched off early: no reward
    return;
  }
  // Typing, not playing; but Esc still closes the window typed in, keeping what was typed.
  if (ImGui::GetCurrentContext() && ImGui::GetIO().WantTextInput && code != SDLK_ESCAPE) return;
  if (code == SDLK_F11) return ToggleFullscreen(window);
  if (key && (*key == game::Key::Escape || InLevel())) Keys().Press(*key);
}

void FeedMapKeys(engine::Input& input) { Keys().Feed(input); }

}  // namespace app
