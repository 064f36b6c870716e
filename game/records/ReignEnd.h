#pragma once
#include <string>

namespace game {

// How the reign being played has ended, in the hall of fame's words: the name of
// the ending reached, "Poisoned", "NeighboursWar", or empty when nothing tells.
std::string HowTheReignEnded();
// The key of that end's name in the string tables.
std::string ReignEndTitleKey(const std::string& end);
// The ruler of the reign being played, as the profile names him; empty when unnamed.
std::string RulerOfTheReign();

}  // namespace game
