#pragma once
#include "engine/Runtime.h"
#include "game/map/Prop.h"

namespace game {

// Scatters a decoration on its scene object when it starts, three times in four.
// Decorations are looks only: their chance is the cosmetic one.
class SpawnProp : public engine::Component {
  Z_COMPONENT(SpawnProp)
 public:
  Prop prop;
  engine::GameObject* spawned = nullptr;

 protected:
  void Start() override;
};

}  // namespace game
