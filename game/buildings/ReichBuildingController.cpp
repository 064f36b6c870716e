/*
 * Lays out the starting city in timed steps once the map is generated: houses first, then the
 * government and generator, then greenery, dumpster, lake and a soldier, and the figures last.
 */
#include "game/buildings/ReichBuildingController.h"

#include "engine/Log.h"
#include "game/buildings/BuildingData.h"
#include "game/buildings/BuildingManager.h"
#include "game/map/Map.h"
#include "game/state/AState.h"

namespace game {

engine::Routine ReichBuildingController::BuildBaseCity() {
  numberOfLeemings = 4;
  co_await engine::WaitForSecondsRealtime{0.05};
  while (!AState::FindMap() || !AState::FindMap()->IsGenerated()) co_await engine::NextFrame{};
  // From here on state and builder are known to be set, which the direct use of builder below
  // relies on.
  if (!Prepare()) {
    engine::Log::Error("BuildBaseCity: no state or building manager for " + gameObject().name);
    co_return;
  }
  for (int i = 0; i < 3 && !house.empty(); ++i) BuildInRandomPlace(house.front());
  co_await engine::WaitForSecondsRealtime{0.05};

  builder->BuildInCenter(government, state, CentreRow(), 1);
  BuildInRandomPlace(nuclearGenerator);
  co_await engine::WaitForSecondsRealtime{0.05};

  for (int i = 0; i < 4; ++i) BuildInRandomPlace(GetRandomTree());
  BuildInRandomPlace(dumpster);
  // Without a BuildingData instance the template name falls back to "Lake".
  BuildInRandomPlace(BuildingData::Instance() ? BuildingData::Instance()->lake : std::string("Lake"));
  PutArmyUnit(MapDirection::East, 0);
  co_await engine::WaitForSecondsRealtime{0.5};

  for (int i = 0; i < numberOfLeemings; ++i) SpawnLemming();
}

}  // namespace game
