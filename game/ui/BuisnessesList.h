#pragma once
#include <string>

#include "engine/Runtime.h"
#include "engine/Widgets.h"
#include "game/ui/NavigationBar.h"
#include "game/ui/Relabelled.h"

namespace game {

// Who does business in the Reich and who campaigns there: a table of two tabs,
// behind a HUD button that exists only while there is business to list.
class BuisnessesList : public engine::Component, public Relabelled {
  Z_COMPONENT(BuisnessesList)
 public:
  static BuisnessesList* instance();
  static inline const std::string kBuisnessTab = "buisness";
  static inline const std::string kPartiesTab = "parties";

  engine::Panel button;
  engine::Panel buisnessesListMenu;
  engine::Label firstRow, secondRow, thirdRow;
  NavigationBar navigationBar;
  std::string currentTab = kBuisnessTab;

  void ClickShowList();
  void ClickClose();
  void SwitchTab(const std::string& key);
  void ShowButton() { button.Show(); }
  void HideButton() { button.Hide(); }
  void Relabel() override;

 protected:
  void Start() override;
};

}  // namespace game
