#pragma once
#include <string>

#include "engine/AutoCleanupSingleton.h"

namespace game {

// The red button under its flap on the ruler's desk. The flap is pulled out
// before the button can be pressed, and the button is pressed once: the war it
// starts is the last thing this reign does.
class NuclearButton : public engine::AutoCleanupSingleton<NuclearButton> {
  Z_COMPONENT(NuclearButton)
 public:
  bool isPulledOut = false;
  bool isPressed = false;
  // The flap's last move, for the desk to play: "PullOutButton" or "PushInButton".
  std::string animation;
  double animationStartedAt = -1;  // game time the move began

  // The button is on the desk once the state owns the weapon and the desk has been told.
  static bool IsInstalled();
  void PullOutUI();
  void ClickNuclearButtonUI();
};

}  // namespace game
