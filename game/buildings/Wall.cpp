/*
 * Describes a wall and clears the map's pointers to it when it is destroyed.
 */
#include "game/buildings/Wall.h"

#include "game/map/Hex.h"
#include "game/map/Map.h"
#include "game/persistence/Localization.h"

namespace game {

std::string Wall::GetDescription() {
  return Localization::GetLocalized("ui_hexInfo_wall") + "\n" + Localization::GetLocalized("ui_hexInfo_serviceCost") +
         ": " + std::to_string(serviceCost);
}

void Wall::OnDestroy() {
  // A wall that was never built has no hex to clear.
  if (gameObject().scene().IsUnloading() || !hex_) return;
  Map::NoteChange();
  // The comparison spares another wall that has since taken this place.
  if (hex_->wall == this) hex_->wall = nullptr;
  if (Map* map = Map::Cached())
    if (Hex* west = map->GetNeighbor(hex_, HexDirection::West); west && west->wall == this) west->wall = nullptr;
}

}  // namespace game
