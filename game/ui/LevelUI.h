#pragma once
#include <string>

#include "engine/Runtime.h"
#include "engine/Widgets.h"

namespace game {

// The level's interface: information board, dimming layer, end message,
// nuclear button and nuclear-war screen, gender menu, encyclopedia launcher.
class LevelUI : public engine::Component {
  Z_COMPONENT(LevelUI)
 public:
  static LevelUI* instance();

  engine::Panel darkBackground;
  engine::Panel informationBoard;
  engine::Label informationBoardText;
  engine::Panel endMessage;
  engine::Label endMessageText;
  engine::Panel nuclearButton;
  engine::Panel nuclearWarScreen;
  double nuclearWarStartedAt = -1;  // game time the "NuclearWar" animation began
  engine::Panel genderMenu;
  engine::Panel encyclopedia;

  void ShowInformationBoard(const std::string& key, bool doLocalize = true);
  void ShowInformationBoard(const std::string& key, double deltaTime, bool doLocalize);
  void HideInformationBoeard();
  void ShowEndMessage(const std::string& content);
  void HideEndMessage();
  void NuclaerButtonUnlocked();
  void ShowNuclearWarScreen();
  void ShowDarkenBackground() { darkBackground.Show(); }
  void HideDarkenBackground() { darkBackground.Hide(); }
  void ShowZentraviapedia() { encyclopedia.Show(); }

 private:
  engine::Routine DelayedBoard(std::string key, double deltaTime, bool doLocalize);
  engine::Routine AutoCloseBoard();
  engine::RoutineHandle reveal_;
  engine::RoutineHandle autoClose_;
};

}  // namespace game
