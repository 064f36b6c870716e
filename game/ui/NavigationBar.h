#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Widgets.h"

namespace game {

// What a tab does when it is clicked: it is told its own key.
using SwitchTab = std::function<void(const std::string& key)>;

// One tab of a tab bar.
class NavigationButtonTab {
 public:
  SwitchTab switchTab;
  engine::Label title;
  std::string key;
  bool needToLocalize = false;

  void Initialize(const std::string& prefix, const std::string& key, SwitchTab switchTab, bool needToLocalize);
  void ClickTabButton();
  // The label again, in the language now spoken.
  void Relabel(const std::string& prefix);
};

// A row of tabs sharing one key prefix and one action.
class NavigationBar {
 public:
  std::vector<NavigationButtonTab> buttons;
  std::string keyPrefix;
  SwitchTab switchTab;
  bool needToLocalize = false;

  void SetPrefix(const std::string& prefix, bool localize);
  void SetNavigationFunction(SwitchTab function);
  void AddButton(const std::string& key);
  void RemoveButton(const std::string& key);
  void Relabel();
};

}  // namespace game
