#include "game/buildings/Buildable.h"

#include "game/map/Hex.h"
#include "game/map/Map.h"

namespace game {

void Buildable::OnDestroy() {
  if (gameObject().scene().IsUnloading()) return;
  Map::NoteChange();  // the picture leaves the map now, not when it was ordered away
  if (hex && hex->buildable == this) hex->buildable = nullptr;
}

}  // namespace game
