/*
 * Rolls a chance at start, and on success instantiates a randomly named template as a child object
 * at its parent's origin.
 */
#include "game/map/SpawnProp.h"

#include "engine/Log.h"

namespace game {

void SpawnProp::Start() {
  auto& runtime = engine::Runtime::Current();
  // Of the rolls 0 to 3, only 3 gives up.
  if (runtime.cosmetic.Range(0, 4) > 2) return;
  const std::string name = prop.GetRandomProp(runtime.cosmetic);
  if (name.empty()) return;
  spawned = runtime.templates.Instantiate(gameObject().scene(), name, &gameObject());
  if (!spawned) {
    engine::Log::Warning("SpawnProp: there is no decoration template named " + name);
    return;
  }
  spawned->transform.localPosition = {0, 0, 0};
}

}  // namespace game
