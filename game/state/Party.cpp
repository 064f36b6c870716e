/*
 * Looks up a party's name and slogan from its key on each call, and gives an empty founder name
 * when there is no founder.
 */
#include "game/state/Party.h"

#include "game/characters/Character.h"
#include "game/persistence/Localization.h"

namespace game {

std::string Party::GetSelfName() const { return Localization::GetLocalized("party_" + key); }

std::string Party::GetSlogan() const { return Localization::GetLocalized("party_" + key + "_slogan"); }

std::string Party::GetFounder() const { return founder ? founder->GetSelfName() : ""; }

}  // namespace game
