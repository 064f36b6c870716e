#pragma once
#include "game/buildings/Buildable.h"

namespace game {

// The base of every building. By default a building draws its power from the
// state that owns its hex and gives it back when it goes.
class Building : public Buildable {
  Z_COMPONENT(Building)
 public:
  float energyCost = 0;

  void OnBuilt(Hex* hex) override;
  void OnDemolish() override;
  std::string GetDescription() override { return {}; }
  void OnSurrounded() override {}
  virtual void OnSetNewHex(Hex* newHex);
};

}  // namespace game
