/*
 * Tells the scene's named things, then its windows, to take up a changed language.
 */
#include "game/ui/Relabelled.h"

#include "engine/Runtime.h"

namespace game {

void RelabelOpenWindows() {
  for (auto* thing : engine::Runtime::Current().FindObjectsOfType<Renamed>()) thing->Rename();
  for (auto* window : engine::Runtime::Current().FindObjectsOfType<Relabelled>()) window->Relabel();
}

}  // namespace game
