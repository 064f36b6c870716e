#pragma once
#include "engine/Math.h"
#include "engine/Runtime.h"

namespace game {

class AState;
class Hex;

enum class AerostatDirection { Up, Forward, Down, JustLanded, Idle };

// The level's airship, which carries delegations between capitals: it climbs,
// crosses to the host's column, lands with its ladder out, flies home the same way
// and hides a little after landing there, free for the next flight.
class Aerostat : public engine::Component {
  Z_COMPONENT(Aerostat)
 public:
  bool isFree = true;
  engine::GameObject* trap = nullptr;  // the boarding ladder shown while landed
  bool doMove = false;
  Hex* startHex = nullptr;
  Hex* targetHex = nullptr;
  Hex* destinationHex = nullptr;
  engine::Vec3 target;
  float speed = 0.65f;
  float acceleration = 1;
  AerostatDirection aerostatDirection = AerostatDirection::Idle;
  static constexpr float flightHeight = 2.0f;
  float landingDuration = 4;
  int destinationPoints = 0;
  int destinationPointsCrossed = 0;
  engine::RoutineHandle hideRoutine;

  static constexpr double takeOffDelay = 3.0;
  static constexpr double hideDelay = 3.0;
  static constexpr float legTolerance = 0.1f;

  // A flight from one state's capital row to another's and back. False, with a log
  // line, while the airship is away or when either state has no row to land in.
  bool Run(AState* startState, AState* targetState);
  bool Run(Hex* start, Hex* target);
  void SetNewTarget();

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Routine TakeOff(Hex* target);
  engine::Routine TurnBack();
  engine::Routine Hide();
  void SwitchDirection();
  bool LegDone();
  void StartHide();
};

}  // namespace game
