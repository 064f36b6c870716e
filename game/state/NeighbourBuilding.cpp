/*
 * Decides and orders a neighbour state's buildings. CheckBuilding collects the state's figures,
 * Decide turns them and a series of rolls into flags, and CheckBuilding then passes the flagged
 * orders to the building manager. Keeping the rolls behind an interface lets Decide run on given
 * draws without touching the map.
 */
#include "game/state/NeighbourBuilding.h"

#include "engine/Log.h"
#include "game/buildings/BuildingManager.h"
#include "game/buildings/House.h"
#include "game/buildings/StateBuildingController.h"
#include "game/state/AState.h"

namespace game {

NeighbourBuilding::Decision NeighbourBuilding::Decide(int placeLeftPercents, int houseCount, int militaryRate,
                                                      float cooperationRate, float energy, Rolls& rolls) const {
  Decision decision;
  // Short places give a 1 in 4 chance, and a failed roll still gets the general 1 in 12, together
  // 5 in 16. The second roll is skipped when the first succeeds, so the number of draws varies.
  if ((placeLeftPercents <= houseThreshold && rolls.Int(0, 4) == 0) || rolls.Int(0, 12) == 0)
    decision.buildHouse = true;
  else if (rolls.Int(0, 15) == 0 && houseCount > 1)
    decision.removeHouse = true;
  // A real compared for exact equality: the army rule is a door painted on a wall.
  if (militaryRate > 1 && rolls.Real(0, 3 * cooperationRate) == 1.0f) decision.buildArmy = true;
  // Low energy adds its own 1 in 4 roll ahead of the general one.
  if ((energy <= energyThreshold && rolls.Int(0, 4) == 0) || rolls.Int(0, powerChance) == 0) decision.buildPower = true;
  return decision;
}

void NeighbourBuilding::CheckBuilding(AState& state, const std::string& powerPlant) const {
  RuntimeRolls rolls;
  // Without a society the state counts as having no place left, which turns on the likelier house
  // roll.
  const int placeLeft = state.society ? state.society->GetHowMuchPlaceLeftPercents() : 0;
  const Decision decision = Decide(placeLeft, static_cast<int>(state.houses.size()), state.militaryRate,
                                   state.cooperationRate, state.energy, rolls);
  auto* manager = BuildingManager::Instance();
  auto* builder = state.buildingController();
  if (!manager || !builder) {
    engine::Log::Warning(std::string(state.TypeName()) + " cannot build: no building manager or city builder");
    return;
  }
  if (decision.buildHouse && !builder->house.empty()) manager->BuildInRandomPlace(builder->house.front(), &state, true);
  if (decision.removeHouse) manager->RemoveRandomBuilding<House>(&state);
  if (decision.buildArmy && !builder->army.empty()) manager->BuildInRandomPlace(builder->army.front(), &state, true);
  if (decision.buildPower) manager->BuildInRandomPlace(powerPlant, &state, 10.0);
}

}  // namespace game
