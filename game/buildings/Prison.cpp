/*
 * Shows the prisoner count, which AddCharacter in the header raises.
 */
#include "game/buildings/Prison.h"

#include "game/persistence/Localization.h"

namespace game {

std::string Prison::GetDescription() {
  return Localization::GetLocalized("ui_hexInfo_prisoners") + ": " + std::to_string(prisoners) + "\n";
}

}  // namespace game
