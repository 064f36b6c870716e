#pragma once
#include "engine/Runtime.h"
#include "engine/Widgets.h"
#include "game/ui/Relabelled.h"

namespace game {

// The end screen: time in office and how the reign ended, play again, main menu,
// rate the game.
class FinishMenu : public engine::Component, public Relabelled {
  Z_COMPONENT(FinishMenu)
 public:
  static FinishMenu* instance();

  engine::Panel loseMenu;
  engine::Label presidencyTime;
  // One line on how the reign ended; empty when nothing tells.
  engine::Label reignEnd;
  int daysInGovernment = 0;

  void Show(int days);
  void OpenMainMenu();
  void PlayAgain();
  void RateTheGame();
  // The rate button exists only where the game has a store page to be rated on.
  bool CanRateTheGame() const;
  void Relabel() override;

 private:
  void Compose();
};

}  // namespace game
