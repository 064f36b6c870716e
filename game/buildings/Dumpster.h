#pragma once
#include "game/buildings/Building.h"

namespace game {

// Where a state's waste goes. It fills up; it is never emptied.
class Dumpster : public Building {
  Z_COMPONENT(Dumpster)
 public:
  float maxVolume = 325;
  float volume = 0;  // free volume left
  int ecologyCost = 0;

  void OnBuilt(Hex* hex) override;
  void OnDemolish() override;
  std::string GetDescription() override;
  bool IsThereFreeVolume(float x) const { return volume - x > 0; }

 protected:
  void Start() override;
};

}  // namespace game
