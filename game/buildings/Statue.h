#pragma once
#include "game/buildings/Building.h"

namespace game {

class AState;

// A monument to the ruler: the ruler is liked a little more while it stands.
class Statue : public Building {
  Z_COMPONENT(Statue)
 public:
  int rating = 4;
  std::string dedicatedToKey = "statue_dicatator";
  AState* motherland = nullptr;

  void OnBuilt(Hex* hex) override;
  void OnDemolish() override;
  std::string GetDescription() override;
  void SetMotherland(AState* newMotherland) { motherland = newMotherland; }
};

}  // namespace game
