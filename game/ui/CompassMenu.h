#pragma once
#include <string>

#include "engine/AutoCleanupSingleton.h"
#include "engine/Widgets.h"
#include "game/characters/OfferHold.h"
#include "game/ui/NavigationBar.h"
#include "game/ui/PoliticalCompassUI.h"
#include "game/ui/Relabelled.h"

namespace game {

class PoliticalCompass;

// Where the ruler stands: the state's course on one tab, what society thinks on
// the other. While it is open no visitor is shown in.
class CompassMenu : public engine::AutoCleanupSingleton<CompassMenu>, public Relabelled {
  Z_COMPONENT(CompassMenu)
 public:
  static constexpr const char* keyPrefix = "ui_compass_tab_";

  engine::Panel compassMenu;
  PoliticalCompassUI commonCompassUI{0, 0};
  engine::Label title;
  engine::Label description;
  NavigationBar navigationBar;  // "state" and "society"; a click plays its tiny click and switches
  std::string currentTab;

  void ClickShowCompass();
  void SwitchTab(const std::string& key);
  void SetContent(const std::string& key);
  void Render(const PoliticalCompass& compass);
  void HideCompass();
  // A change of language reaches the open menu at once.
  void Relabel() override;

 protected:
  void Awake() override;

 private:
  OfferHold offersHeld_;  // the menu keeps the card back
};

}  // namespace game
