#pragma once
#include <string>

namespace game {

enum class EndingType { PoorEconomy, Tarvane, Genocide, Democrat, NuclearBlackmail };

std::string ToString(EndingType type);

// A named ending that the player collects across games; unlocked is 1 under
// its key in the preferences.
class Ending {
 public:
  explicit Ending(std::string _nameIndexKey) : nameIndexKey(std::move(_nameIndexKey)) {}

  EndingType type = EndingType::PoorEconomy;
  std::string title;
  std::string nameIndexKey;

  void Initialize();
  bool IsUnlocked() const { return _isUnlocked; }
  void SetUnlocked(bool value);

  static int BoolToInt(bool value) { return value ? 1 : 0; }
  static bool IntToBool(int value) { return value == 1; }

 private:
  bool _isUnlocked = false;
};

}  // namespace game
