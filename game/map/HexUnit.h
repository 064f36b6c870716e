#pragma once
#include <string>
#include <string_view>

#include "game/map/MapTypes.h"

namespace game {

// One state's hex look: the top picture, the side band drawn under it, and the
// relief the look stands for. Every state carries one (AState::hexRef).
struct HexUnit {
  std::string sprite;
  std::string depthSprite;
  ReliefType reliefType = ReliefType::Plain;

  // The designer's look for a state class ("Reich", "NeutralTerritory"…), read from
  // the template "HexUnit_<class>"; a state without one gets a plain look and a log line.
  static HexUnit ForState(std::string_view stateClassName);
};

}  // namespace game
