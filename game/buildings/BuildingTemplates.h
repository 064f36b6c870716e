#pragma once
#include "engine/Templates.h"

namespace game {

// Teaches the templates the map's pieces: hexes, buildings, walls, soldiers,
// walking figures, the drop platform and the small effects around them.
void RegisterMapTemplates(engine::Templates& templates);

}  // namespace game
