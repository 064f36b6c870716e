#pragma once
#include "game/buildings/Building.h"

namespace game {

// The player's bank; its panel tells the exchange rates against the neighbours.
class Bank : public Building {
  Z_COMPONENT(Bank)
 public:
  int capital = 0;

  std::string GetDescription() override;
};

}  // namespace game
