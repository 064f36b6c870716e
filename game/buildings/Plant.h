#pragma once
#include "game/buildings/Building.h"

namespace game {

// Trees and the like: they lift their state's ecology while they stand.
class Plant : public Building {
  Z_COMPONENT(Plant)
 public:
  int ecology = 0;

  void OnBuilt(Hex* hex) override;
  void OnDemolish() override;
  std::string GetDescription() override;
  static int GetPrice();
};

}  // namespace game
