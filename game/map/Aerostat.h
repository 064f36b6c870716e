#pragma once
#include "engine/Runtime.h"

namespace game {

enum class AerostatDirection { Up, Forward, Down, JustLanded, Idle };

// The level's airship, which carries delegations between capitals. It waits
// where it was made until a character sends it on a flight.
class Aerostat : public engine::Component {
  Z_COMPONENT(Aerostat)
 public:
  bool isFree = true;
  bool doMove = false;
  float speed = 0.65f;
  float acceleration = 1;
  AerostatDirection aerostatDirection = AerostatDirection::Idle;
  static constexpr float flightHeight = 2.0f;
  float landingDuration = 4;
  int destinationPoints = 0;
  int destinationPointsCrossed = 0;
};

}  // namespace game
