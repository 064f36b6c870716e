#pragma once
#include "game/buildings/Building.h"

namespace game {

// Nuclear generators, windmills and solar panels: power for the state, at some cost
// to its air.
class PowerGenerator : public Building {
  Z_COMPONENT(PowerGenerator)
 public:
  float mWattsPerDay = 0;
  int ecologyCost = 0;

  void OnBuilt(Hex* hex) override;
  void OnDemolish() override;
  std::string GetDescription() override;
  float GetGeneratedEnergy() const { return mWattsPerDay; }
  static int GetPrice();

 protected:
  void Start() override { serviceCost = 3; }
};

}  // namespace game
