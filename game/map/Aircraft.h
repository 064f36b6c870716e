#pragma once
#include "engine/Runtime.h"

namespace game {

// Marks something that flies over the map, so it is never taken for a hex's occupant.
class Aircraft : public engine::Component {
  Z_COMPONENT(Aircraft)
};

}  // namespace game
