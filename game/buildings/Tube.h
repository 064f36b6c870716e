#pragma once
#include "engine/Runtime.h"

namespace game {

// A pipe on the map, for the look of it.
class Tube : public engine::Component {
  Z_COMPONENT(Tube)
};

}  // namespace game
