/*
 * Looks up a currency's display name from its key at construction and again on Rename.
 */
#include "game/state/Currency.h"

#include "game/persistence/Localization.h"

namespace game {

Currency::Currency(const std::string& name, float ratio) : rateToStandartUnit(ratio), nameKey(name) { Rename(); }

void Currency::Rename() { selfName = Localization::GetLocalized("currency_" + nameKey); }

}  // namespace game
