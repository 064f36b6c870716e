#include "game/state/Currency.h"

#include "game/persistence/Localization.h"

namespace game {

Currency::Currency(const std::string& name, float ratio)
    : rateToStandartUnit(ratio), selfName(Localization::GetLocalized("currency_" + name)) {}

}  // namespace game
