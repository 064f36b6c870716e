/*
 * Builds the text of the bank's panel: the owner's own currency first, then one line with the rate
 * to each neighbour's currency. The neighbours are the two states that the owner is not.
 */
#include "game/buildings/Bank.h"

#include "game/core/Extensions.h"
#include "game/persistence/Localization.h"
#include "game/state/AState.h"
#include "game/state/Dystopia.h"
#include "game/state/Reich.h"
#include "game/state/Utopia.h"

namespace game {

std::string Bank::GetDescription() {
  // Without an owner or its economy there is no currency to compare, so the panel stays empty.
  if (!state || !state->economy) return {};
  const Currency& own = state->economy->currency;
  std::vector<AState*> others;
  if (dynamic_cast<Reich*>(state))
    others = {Dystopia::instance(), Utopia::instance()};
  else if (dynamic_cast<Dystopia*>(state))
    others = {Reich::instance(), Utopia::instance()};
  else if (dynamic_cast<Utopia*>(state))
    others = {Reich::instance(), Dystopia::instance()};
  std::string text = Localization::GetLocalized("ui_worlInfo_currenty") + ": " + own.selfName;
  for (AState* other : others) {
    // A neighbour that is absent or has no economy loses its line; the other is still told.
    if (!other || !other->economy) continue;
    text += " \n" + Localization::GetLocalized("ui_rateTo") + " " + other->GetSelfName() + " " +
            Localization::GetLocalized("ui_toCurrency") + ": " +
            Extensions::ToText(Currency::GetRate(other->economy->currency, own));
  }
  return text;
}

}  // namespace game
