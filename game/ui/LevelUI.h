#pragma once
#include <functional>
#include <string>

#include "engine/Runtime.h"
#include "engine/Widgets.h"
#include "game/characters/OfferHold.h"
#include "game/ui/Relabelled.h"

namespace game {

// The level's screens from the bottom up. The one on top takes the keys and the
// pointer; whatever lies under it waits to be uncovered.
enum class Screen { Map, Card, Office, Notes, Diary, Business, Newspaper, Politics, Compass, WorldInfo, NewDay, Board, Painting, Gender, EndMessage, Finish, Tutorial, Pause, Settings, Encyclopedia };

// The level's interface: information board, dimming layer, end message,
// nuclear button and nuclear-war screen, gender menu, encyclopedia launcher.
class LevelUI : public engine::Component, public Relabelled {
  Z_COMPONENT(LevelUI)
 public:
  static LevelUI* instance();
  // The screen on top now; the map when nothing covers it (and outside a level).
  static Screen TopScreen();

  engine::Panel darkBackground;
  engine::Panel informationBoard;
  engine::Label informationBoardText;
  engine::Panel endMessage;
  engine::Label endMessageText;
  std::string endMessageKey;  // what ended the reign without an ending: the poisoning, being the last one left
  engine::Panel nuclearButton;
  engine::Panel nuclearWarScreen;
  double nuclearWarStartedAt = -1;  // game time the "NuclearWar" animation began
  engine::Panel genderMenu;

  void ShowInformationBoard(const std::string& key, bool doLocalize = true);
  // A notice put together from several texts: composed again if the language changes while it is up.
  void ShowInformationBoard(std::function<std::string()> compose);
  void ShowInformationBoard(const std::string& key, double deltaTime, bool doLocalize);
  void HideInformationBoeard();
  void ShowEndMessage(const std::string& content);
  void HideEndMessage();
  void NuclaerButtonUnlocked();
  void ShowNuclearWarScreen();
  void Relabel() override;
  void ShowDarkenBackground() { darkBackground.Show(); }
  void HideDarkenBackground() { darkBackground.Hide(); }
  // Opens the encyclopedia, at its first chapter unless the caller has one in mind.
  void ShowZentraviapedia(const std::string& chapter = "backstory");
  // The ruler's first question comes before any visitor: the card waits in the
  // queue until it is answered.
  void ShowGenderMenu();
  void HideGenderMenu();

 private:
  engine::Routine DelayedBoard(std::string key, double deltaTime, bool doLocalize);
  engine::Routine AutoCloseBoard();
  engine::RoutineHandle reveal_;
  engine::RoutineHandle autoClose_;
  std::function<std::string()> boardText_;  // what the notice up now says, in the language spoken
  OfferHold offersHeld_;                    // the question keeps the card back
};

}  // namespace game
