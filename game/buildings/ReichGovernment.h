#pragma once
#include "game/buildings/Government.h"

namespace game {

// The player's seat of government, which can be redecorated in the socialist manner.
class ReichGovernment : public Government {
  Z_COMPONENT(ReichGovernment)
 public:
  std::string socialisticGovernment = "government_socialist";

  void ReplaceSpriteWithSocialistic();
};

}  // namespace game
