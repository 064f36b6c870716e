#pragma once
#include <string>

#include "engine/Display.h"
#include "engine/Runtime.h"

namespace game {

// The side band of a hex, drawn just below its top so the map reads as raised tiles.
class HexDepth : public engine::Component {
  Z_COMPONENT(HexDepth)
 public:
  void SetSprite(const std::string& sprite);
};

}  // namespace game
