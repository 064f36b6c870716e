#pragma once
#include "game/buildings/StateBuildingController.h"

namespace game {

// The player's starting city: three houses, the government, a nuclear generator,
// four trees, a dumpster, a lake and one soldier on the way.
class ReichBuildingController : public StateBuildingController {
  Z_COMPONENT(ReichBuildingController)
 public:
  engine::Routine BuildBaseCity() override;
};

}  // namespace game
