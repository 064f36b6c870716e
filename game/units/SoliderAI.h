#pragma once
#include <vector>

#include "engine/Runtime.h"

namespace game {

class AState;
class Hex;
class Solider;

// The computer's hand on one soldier: each war tick it blows itself up when it is
// nearly dead and able to, or else strikes the nearest foreign soldier, takes an
// empty enemy hex, or marches toward the enemy's heartland.
class SoliderAI : public engine::Component {
  Z_COMPONENT(SoliderAI)
 public:
  Solider* solider = nullptr;
  int explosionDamage = 0;  // an AI attached when the soldier is dropped starts without a charge

  // The row the soldiers march along toward the enemy's middle.
  static constexpr int enemyCenterRow = 7;

  // The computer's move for this soldier against `enemy`.
  void AITurn(AState* enemy);
  void Explode(const std::vector<Hex*>& neighbours);

  Hex* SearchEnemyNeighbor(const std::vector<Hex*>& neighbours) const;
  bool ShallTryAnotherTarget(const Hex* target) const;
  Hex* SearchEnemyHexNeighbor(const std::vector<Hex*>& neighbours, const AState* enemy) const;
  Hex* GetEnemyCenter(const AState* enemy) const;

 protected:
  void Start() override;

 private:
  Solider* Body();
};

}  // namespace game
