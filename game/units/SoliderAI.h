#pragma once
#include "engine/Runtime.h"

namespace game {

class AState;
class Solider;

// Marks a soldier whose moves the computer makes; the war AI drives it through this.
class SoliderAI : public engine::Component {
  Z_COMPONENT(SoliderAI)
 public:
  Solider* solider = nullptr;
  int explosionDamage = 0;  // an AI attached when the soldier is dropped starts without a charge

  // The computer's move for this soldier against `enemy`.
  void AITurn(AState* enemy);

 protected:
  void Start() override;
};

}  // namespace game
