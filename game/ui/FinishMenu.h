#pragma once
#include "engine/Runtime.h"
#include "engine/Widgets.h"

namespace game {

// The end screen: time in office, play again, main menu, rate the game.
class FinishMenu : public engine::Component {
  Z_COMPONENT(FinishMenu)
 public:
  static FinishMenu* instance();

  engine::Panel loseMenu;
  engine::Label presidencyTime;
  int daysInGovernment = 0;

  void Show(int days);
  void OpenMainMenu();
  void PlayAgain();
  void RateTheGame();
  bool CanOpenMainMenu() const;
};

}  // namespace game
