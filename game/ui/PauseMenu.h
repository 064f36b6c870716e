#pragma once
#include "engine/Runtime.h"
#include "engine/Widgets.h"

namespace game {

// The level's pause: stops game time and shows the pause panel.
class PauseMenu : public engine::Component {
  Z_COMPONENT(PauseMenu)
 public:
  static PauseMenu* instance();
  engine::Panel pauseMenu;
  bool isPaused = false;

  void SwitchPause();
  void ClickPause() { SwitchPause(); }
};

}  // namespace game
