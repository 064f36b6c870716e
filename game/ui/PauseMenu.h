#pragma once
#include "engine/Runtime.h"
#include "engine/Widgets.h"

namespace game {

class SettingsUI;

// The level's pause: stops game time and shows the pause panel, from which the
// ruler reaches the settings, the main menu or the door.
class PauseMenu : public engine::Component {
  Z_COMPONENT(PauseMenu)
 public:
  static PauseMenu* instance();
  engine::Panel pauseMenu;
  bool isPaused = false;

  void SwitchPause();
  void ClickPause() { SwitchPause(); }
  void ClickMenu();
  // Opens the settings window inside the pause panel, or finds the one already open.
  SettingsUI* ClickSettings();
  void ClickTutorial();
  void ClickQuit();
};

}  // namespace game
