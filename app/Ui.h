#pragma once
#include <SDL.h>
#include <imgui.h>

#include <cfloat>
#include <string>

#include "app/FingerScroll.h"

namespace app {

// Dear ImGui set up to look like the game: our fonts (Latin and Cyrillic), our
// colours, no ini file, keyboard navigation on.
class Ui {
 public:
  // `window` may be null (rendering without a display); then the caller sets the
  // display size and time step for each frame.
  Ui(SDL_Window* window, SDL_Renderer* renderer, float scale);
  ~Ui();
  Ui(const Ui&) = delete;

  bool ProcessEvent(const SDL_Event& event);
  void NewFrame(int width, int height, float deltaTime);
  void Render();
  // Fonts and spacing at another scale; between frames only.
  void SetScale(float newScale);

  ImFont* body = nullptr;
  ImFont* title = nullptr;
  float scale;

 private:
  void Style();
  void BuildFonts();
  SDL_Window* window_;
  // The mouse as the events tell it: the backend's polling needs keyboard focus,
  // which some desktops (and no desktop at all) never give.
  ImVec2 mouse_{-FLT_MAX, -FLT_MAX};
  bool mouseDown_[3] = {false, false, false};
  bool mousePressed_[3] = {false, false, false};
  // Enter, as the events tell it, like the mouse; and whether Enter or Space went
  // down since the last frame.
  bool enterDown_ = false;
  bool enterPressed_ = false;
  bool pressKeyWentDown_ = false;
  FingerScroll fingerScroll_;
};

// The font the interface uses; fails loudly when there is none.
std::string FindFont(bool bold);

}  // namespace app
