#pragma once
#include "game/buildings/StateBuildingController.h"

namespace game {

// Dystopia's starting city: the government first, then power and housing, and
// two soldiers sent straight to the western border.
class DystopiaBuildingController : public StateBuildingController {
  Z_COMPONENT(DystopiaBuildingController)
 public:
  engine::Routine BuildBaseCity() override;
};

}  // namespace game
