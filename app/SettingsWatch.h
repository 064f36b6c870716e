#pragma once
#include <SDL.h>

#include "app/Ui.h"
#include "engine/Platform.h"

namespace app {

// Puts what the settings window stored into effect on the desktop, as soon as it
// is stored: vertical sync, the interface's scale, the two volumes, and the
// screen mode the game asks for.
class SettingsWatch {
 public:
  SettingsWatch(SDL_Window* window, SDL_Renderer* renderer, float baseScale);
  // Once a frame, between frames.
  void Apply(Ui& ui, engine::IAudioOut* audio);
  // How long the loop holds a frame, given the display's own period: every frame
  // with sync on, every other with "second frame", not at all with sync off.
  double FramePeriod(double displayPeriod) const;

 private:
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  float baseScale_;
  int vsync_ = -1;  // as the platform left it
  int uiScale_ = -1, sound_ = -1, music_ = -1;
  bool fullscreen_;
};

}  // namespace app
