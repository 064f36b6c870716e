#pragma once
#include "game/buildings/Buildable.h"
#include "game/map/MapTypes.h"

namespace game {

// A border wall. It is not an occupant: it stands on a hex beside whatever is
// built there, and a west wall also guards the hex to its west.
class Wall : public engine::Component, public IBuildable, public IShowBuildingInfo {
  Z_COMPONENT(Wall)
 public:
  WallState wallState = WallState::None;
  int serviceCost = 1;

  void OnBuilt(Hex* hex) override { hex_ = hex; }
  void OnDemolish() override {}
  std::string GetDescription() override;

 protected:
  void OnDestroy() override;

 private:
  Hex* hex_ = nullptr;
};

}  // namespace game
