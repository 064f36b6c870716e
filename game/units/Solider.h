#pragma once
#include "game/units/Unit.h"

namespace game {

class AState;
class SoliderAI;

// A soldier: health and damage, stronger with its state's army level.
class Solider : public Unit {
  Z_COMPONENT(Solider)
 public:
  int level = 1;
  int maxHealth = 10;
  int health = 10;
  int damage = 3;
  bool canExplode = false;
  bool haveMoved = false;
  engine::Vec3 moveTarget;
  bool doMove = false;
  static constexpr float durationFillWithWhite = 0.13f;
  bool doUseAI = false;
  SoliderAI* ai = nullptr;
  bool isUnderAttack = false;

  void OnBuilt(Hex* hex) override;
  void OnDemolish() override;
  std::string GetDescription() override;

  // One computer move against `enemy`, deltaTime seconds from now (later still while under attack).
  // The routine may run on another object: it holds the soldier weakly and ends if it falls.
  engine::Routine TryAITurn(double deltaTime, AState* enemy) { return TryAITurnFor(this, deltaTime, enemy); }

 protected:
  void Start() override;

 private:
  static engine::Routine TryAITurnFor(engine::Ref<Solider> self, double deltaTime, AState* enemy);
};

}  // namespace game
