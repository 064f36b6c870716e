#include "game/buildings/Buildable.h"

#include "game/map/Hex.h"

namespace game {

void Buildable::OnDestroy() {
  if (gameObject().scene().IsUnloading()) return;
  if (hex && hex->buildable == this) hex->buildable = nullptr;
}

}  // namespace game
