#pragma once
#include "engine/Scene.h"

namespace game {

// Builds the level scene "map": the controllers, the camera, the interface.
void BuildLevelScene(engine::Scene& scene);

}  // namespace game
