#pragma once
#include "game/state/AState.h"

namespace game {

// The sea platform that declared itself a state. The clock never ticks it, so
// it keeps its founding figures for ever.
class Sealand : public AState {
  Z_COMPONENT(Sealand)
 public:
  void DayTicked(const BudgetRevenue&, const PopulationGrowth&, int) {}

 protected:
  void Start() override;

 private:
  engine::Routine StartSealand();
  engine::Routine CheckActions(double deltaTime);
};

}  // namespace game
