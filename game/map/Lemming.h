#pragma once
#include "engine/Math.h"
#include "engine/Runtime.h"

namespace game {

class AState;

// One of the little people of a state, strolling from hex to hex of its homeland.
// Where it walks is a matter of looks: its chance comes from the cosmetic source.
class Lemming : public engine::Component {
  Z_COMPONENT(Lemming)
 public:
  AState* state = nullptr;
  engine::Vec3 target;
  bool isTargetReached = false;
  float minDistanceToTarget = 0.7f;
  float durationToStay = 3.5f;
  bool doMove = true;
  float moveSpeed = 0.08f;

  void SetNewTarget();

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Routine Stay();
};

}  // namespace game
