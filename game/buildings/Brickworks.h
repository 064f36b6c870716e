#pragma once
#include "game/buildings/Building.h"

namespace game {

// A brickworks keeps its power when it is pulled down: the furnaces were never switched off.
class Brickworks : public Building {
  Z_COMPONENT(Brickworks)
 public:
  void OnDemolish() override {}
  std::string GetDescription() override { return " "; }
};

}  // namespace game
