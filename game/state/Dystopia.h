#pragma once
#include <functional>

#include "game/state/AState.h"
#include "game/state/NeighbourBuilding.h"

namespace game {

class DystopiaBuildingController;

// The neighbour to the east, governed by the Dictator: cheap money, a rating of
// 146 % and a finger near the button.
class Dystopia : public AState {
  Z_COMPONENT(Dystopia)
 public:
  static Dystopia* instance();
  static constexpr NeighbourBuilding buildingRules{20, 1.0f, 40};

  bool haveBuiltWoodworkingFactory = false;
  // Whether the Dictator has warned the player about the weapon; his character
  // tells it. Without him nobody has warned anyone.
  std::function<bool()> isPlayerWarnedAboutNuclearWeapon;

  void DayTicked(const BudgetRevenue& budgetRevenue, const PopulationGrowth& populationGrowth, int deltaRating);
  void CheckBuilding();
  void TryToBuildManufacure();

  // A statue to the Dictator now and then, once the reign is past its first week.
  static bool ShouldBuildStatue(int day, Rolls& rolls) { return day > 8 && rolls.Int(0, 8) == 0; }
  // Warned, at war with the player and unlucky: 1 in 4 each check.
  static bool ShouldLaunchNuclearStrike(bool warned, bool atWarWithReich, Rolls& rolls) {
    return warned && atWarWithReich && rolls.Int(0, 4) == 0;
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine StartDystopia();
  engine::Routine CheckActions(double deltaTime);
};

}  // namespace game
