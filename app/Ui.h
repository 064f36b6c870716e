#pragma once
#include <SDL.h>
#include <imgui.h>

#include <string>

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

  ImFont* body = nullptr;
  ImFont* title = nullptr;
  float scale;

 private:
  void Style();
  SDL_Window* window_;
};

// The font the interface uses; fails loudly when there is none.
std::string FindFont(bool bold);

}  // namespace app
