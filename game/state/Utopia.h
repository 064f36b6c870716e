#pragma once
#include "game/state/AState.h"
#include "game/state/NeighbourBuilding.h"

namespace game {

// The green neighbour to the west, governed by Prescott: high taxes, windmills
// and a conscience.
class Utopia : public AState {
  Z_COMPONENT(Utopia)
 public:
  static Utopia* instance();
  static constexpr NeighbourBuilding buildingRules{25, 1.2f, 30};

  void DayTicked(const BudgetRevenue& budgetRevenue, const PopulationGrowth& populationGrowth, int deltaRating);
  void CheckBuilding();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine StartUtopia();
  engine::Routine CheckActions(double deltaTime);
};

}  // namespace game
