/*
 * Lays out a starting city as a routine that waits for a generated map, gets state and builder
 * from the base class, then places buildings, soldiers and figures in groups with pauses between.
 */
#include "game/buildings/DystopiaBuildingController.h"

#include "engine/Log.h"
#include "game/buildings/BuildingManager.h"
#include "game/map/Map.h"
#include "game/state/AState.h"

namespace game {

engine::Routine DystopiaBuildingController::BuildBaseCity() {
  // Prepare() reads the templates once; if Awake or Start already did, this 4 replaces their
  // count.
  numberOfLeemings = 4;
  co_await engine::WaitForSeconds{0.05};
  while (!AState::FindMap() || !AState::FindMap()->IsGenerated()) co_await engine::NextFrame{};
  if (!Prepare()) {
    engine::Log::Error("BuildBaseCity: no state or building manager for " + gameObject().name);
    co_return;
  }
  auto& random = engine::Runtime::Current().random;
  builder->BuildInCenter(government, state, CentreRow(), 1);
  BuildInRandomPlace(nuclearGenerator);
  // Testing house on each pass keeps front() from being called on an empty list.
  for (int i = 0; i < 3 && !house.empty(); ++i) BuildInRandomPlace(house.front());
  co_await engine::WaitForSecondsRealtime{0.1};

  BuildInRandomPlace(GetRandomTree());
  BuildInRandomPlace(GetRandomTree());
  // Range leaves out its upper bound, so half the cities get a third tree.
  if (random.Range(0, 2) == 1) BuildInRandomPlace(GetRandomTree());
  BuildInRandomPlace(dumpster);
  PutArmyUnit(MapDirection::West, 0);
  PutArmyUnit(MapDirection::West, 0);
  co_await engine::WaitForSecondsRealtime{0.5};

  for (int i = 0; i < numberOfLeemings; ++i) SpawnLemming();
}

}  // namespace game
