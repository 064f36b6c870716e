#pragma once
#include "engine/AutoCleanupSingleton.h"
#include "game/state/AState.h"

namespace game {

// The player's state.
class Reich : public AState {
  Z_COMPONENT(Reich)
 public:
  static Reich* instance();
  bool doApplyAI() const override { return false; }

 protected:
  void Awake() override;

 private:
  void DayTicked(const BudgetRevenue& budgetRevenue, const PopulationGrowth& populationGrowth, int deltaRating);
};

}  // namespace game
