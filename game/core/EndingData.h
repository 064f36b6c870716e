#pragma once
#include <string>

#include "game/core/Ending.h"

namespace game {

// What the gallery shows of an ending once it is reached: its illustration, a
// sprite named after the ending.
struct EndingData {
  EndingType endingType = EndingType::PoorEconomy;
  std::string illustration;

  static EndingData For(EndingType type) { return {type, "ending_" + ToString(type)}; }
  // The key of the ending's title in the string tables.
  static std::string TitleKey(EndingType type) { return "ending_" + ToString(type) + "_name"; }
};

}  // namespace game
