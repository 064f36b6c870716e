/*
 * Keeps a row of tabs that share one action, each click passing the tab's own key to it. The
 * prefix and the action have to be set before AddButton, since a tab copies the action and the
 * localize flag when it is made.
 */
#include "game/ui/NavigationBar.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/audio/LevelAudio.h"
#include "game/persistence/Localization.h"

namespace game {

void NavigationButtonTab::Initialize(const std::string& prefix, const std::string& key_, SwitchTab function,
                                     bool localize) {
  key = key_;
  switchTab = std::move(function);
  needToLocalize = localize;
  Relabel(prefix);
}

void NavigationButtonTab::Relabel(const std::string& prefix) {
  title.text = needToLocalize ? Localization::GetLocalized(prefix + key) : key;
}

void NavigationButtonTab::ClickTabButton() {
  if (switchTab) switchTab(key);
  PlaySound(SoundType::ClickTiny);
}

void NavigationBar::SetPrefix(const std::string& prefix, bool localize) {
  keyPrefix = prefix;
  needToLocalize = localize;
}

void NavigationBar::SetNavigationFunction(SwitchTab function) {
  switchTab = std::move(function);
  if (!switchTab) engine::Log::Error(keyPrefix + " function is null");
}

void NavigationBar::AddButton(const std::string& key) {
  // A missing action is only logged: the tab is still added, and clicking it just plays the sound.
  if (!switchTab) engine::Log::Error(key + " function is null");
  buttons.emplace_back().Initialize(keyPrefix, key, switchTab, needToLocalize);
}

void NavigationBar::RemoveButton(const std::string& key) {
  // Removes all tabs with this key, and does nothing if there are none.
  std::erase_if(buttons, [&](const NavigationButtonTab& tab) { return tab.key == key; });
}

void NavigationBar::Relabel() {
  for (auto& tab : buttons) tab.Relabel(keyPrefix);
}

}  // namespace game
