#pragma once
#include <string>

namespace game {

// An option the player ticks, kept in the preferences as its difference from the
// default: 0 always means "as the game came", 1 means the player changed it.
class Checkbox {
 public:
  Checkbox(std::string key, bool checkedByDefault, std::string label)
      : IsCheckedDefault(checkedByDefault), keyToSave(std::move(key)), labelKey(std::move(label)) {}

  bool IsCheckedDefault = false;
  std::string keyToSave;
  std::string labelKey;

  // Takes the stored state, or the default when nothing is stored, and writes it back.
  void Start();
  bool stateChecked() const { return StateChecked; }
  void SetStateChecked(bool value);
  void Switch();

 private:
  bool StateChecked = false;
};

}  // namespace game
