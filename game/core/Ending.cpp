/*
 * Ties each ending to a preference named by its key: Initialize reads the flag and the localized
 * title, and SetUnlocked changes the flag and stores it at once.
 */
#include "game/core/Ending.h"

#include "engine/Runtime.h"
#include "game/persistence/Localization.h"

namespace game {

std::string ToString(EndingType type) {
  switch (type) {
    case EndingType::PoorEconomy: return "PoorEconomy";
    case EndingType::Tarvane: return "Tarvane";
    case EndingType::Genocide: return "Genocide";
    case EndingType::Democrat: return "Democrat";
    case EndingType::NuclearBlackmail: return "NuclearBlackmail";
  }
  return "?";
}

void Ending::Initialize() {
  // Only a stored 1 counts as unlocked. The value read is also written back, so any other number
  // becomes 0.
  SetUnlocked(IntToBool(engine::Runtime::Current().prefs.GetInt(nameIndexKey)));
  title = Localization::GetLocalized("ending_" + nameIndexKey + "_name");
}

void Ending::SetUnlocked(bool value) {
  _isUnlocked = value;
  engine::Runtime::Current().prefs.SetInt(nameIndexKey, BoolToInt(value));
}

}  // namespace game
