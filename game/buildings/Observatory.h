#pragma once
#include "game/buildings/Building.h"

namespace game {

// The scientist's telescope. It runs as a business while it stands.
class Observatory : public Building {
  Z_COMPONENT(Observatory)
 public:
  void OnDemolish() override;
  std::string GetDescription() override;

 protected:
  void Start() override {
    serviceCost = 3;
    energyCost = 1.9f;
  }
};

}  // namespace game
