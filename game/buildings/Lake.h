#pragma once
#include "game/buildings/Plant.h"

namespace game {

// A lake counts twice for the ecology when it is dug and once when it is filled in,
// so digging one and filling it in again still leaves the land greener.
class Lake : public Plant {
  Z_COMPONENT(Lake)
 public:
  void OnBuilt(Hex* hex) override;
  static int GetPrice();
};

}  // namespace game
