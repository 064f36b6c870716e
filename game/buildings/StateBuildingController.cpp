/*
 * Builds up a state's territory: the starting city, later purchases, soldiers and figures. Nearly
 * every action first goes through Prepare(), which finds the state and the building manager and
 * loads the template names, so actions may be called before Start() has run. Buildings and units
 * are handed to the manager, while figures are instantiated here and listed in lemmings. Draws
 * that affect the rules use the runtime's random generator, and draws that only affect looks use
 * its cosmetic one.
 */
#include "game/buildings/StateBuildingController.h"

#include "engine/Log.h"
#include "game/buildings/BuildingManager.h"
#include "game/chronicle/Diary.h"
#include "game/map/Hex.h"
#include "game/map/Lemming.h"
#include "game/map/Map.h"
#include "game/persistence/Localization.h"
#include "game/state/AState.h"
#include "game/state/Reich.h"

namespace game {

void StateBuildingController::Awake() { Prepare(); }

// Tries again, since the building manager may not have been found yet in Awake.
void StateBuildingController::Start() { Prepare(); }

// Cheap to call repeatedly: what is already found is kept, and only missing pointers are looked up
// again. After it returns true, state and builder can be used without further tests.
bool StateBuildingController::Prepare() {
  if (!state) state = gameObject().GetComponent<AState>();
  if (!builder) builder = engine::Runtime::Current().FindObjectOfType<BuildingManager>();
  if (state && !templatesRead_) ReadTemplates();
  return state && builder;
}

void StateBuildingController::ReadTemplates() {
  // Set before the lookup, so a state with no entry is warned about once and not searched for
  // again.
  templatesRead_ = true;
  const std::string name = "StateBuildingController_" + std::string(state->TypeName());
  const engine::TemplateValues v = engine::Runtime::Current().templates.Values(name);
  if (v.Empty()) engine::Log::Warning("templates.json has no city templates " + name);
  // Each field's current value is passed as the fallback for a missing key.
  army = v.Get("army", army);
  house = v.Get("house", house);
  trees = v.Get("trees", trees);
  nuclearGenerator = v.Get("nuclearGenerator", nuclearGenerator);
  dumpster = v.Get("dumpster", dumpster);
  windmill = v.Get("windmill", windmill);
  government = v.Get("government", government);
  woodworkingFactory = v.Get("woodworkingFactory", woodworkingFactory);
  brickworksFactory = v.Get("brickworksFactory", brickworksFactory);
  observatory = v.Get("observatory", observatory);
  stockExchange = v.Get("stockExchange", stockExchange);
  ship = v.Get("ship", ship);
  lemming = v.Get("lemming", lemming);
  numberOfLeemings = v.Get("numberOfLeemings", numberOfLeemings);
}

int StateBuildingController::CentreRow() const {
  Map* map = AState::FindMap();
  const int rows = map ? map->numRows() : 0;
  // Range leaves out its upper bound, so the offset is -1 or 0: a map of 11 rows gives row 4 or 5.
  // Without a map the row count is taken as zero, so callers wait for the map first.
  return static_cast<int>(rows * 0.5) + engine::Runtime::Current().random.Range(-1, 1);
}

void StateBuildingController::BuildInRandomPlace(const std::string& buildingTemplate) {
  if (builder) builder->BuildInRandomPlace(buildingTemplate, state, false);
}

void StateBuildingController::LogAction(const std::string& key) {
  // Without a diary the entry is dropped.
  if (Diary* diary = Diary::Instance()) diary->LogNewAction(Localization::GetLocalized(key), state);
}

engine::Routine StateBuildingController::BuildBaseCity() {
  co_await engine::WaitForSecondsRealtime{0.05};
  // The city goes on the map, so the map comes first.
  while (!AState::FindMap() || !AState::FindMap()->IsGenerated()) co_await engine::NextFrame{};
  // Tried again after the wait, in case the manager appeared only in the meantime.
  if (!Prepare()) {
    engine::Log::Error("BuildBaseCity: no state or building manager for " + gameObject().name);
    co_return;
  }
  auto& random = engine::Runtime::Current().random;
  builder->BuildInCenter(government, state, CentreRow(), 0);
  if (!house.empty()) {
    BuildInRandomPlace(house.front());
    if (random.Range(0, 2) == 1) BuildInRandomPlace(house.front());
  }
  BuildInRandomPlace(windmill);
  BuildInRandomPlace(windmill);
  co_await engine::WaitForSecondsRealtime{0.05};

  // Eight trees, three more in half of the games and two more in one of seven, so 8, 10, 11 or 13.
  int treesToPlant = 8;
  if (random.Range(0, 2) == 1) treesToPlant += 3;
  if (random.Range(0, 7) == 1) treesToPlant += 2;
  for (int i = 0; i < treesToPlant; ++i) BuildInRandomPlace(GetRandomTree());
  BuildInRandomPlace(dumpster);
  PutArmyUnit(MapDirection::East, 0);
  co_await engine::WaitForSecondsRealtime{0.5};

  for (int i = 0; i < numberOfLeemings; ++i) SpawnLemming();
}

void StateBuildingController::PutArmyUnit(MapDirection direction, int /*y: the front row is drawn instead*/) {
  if (!Prepare()) return;
  // Gives 3 to 6.
  const int row = engine::Runtime::Current().random.Range(3, 7);
  Map* map = AState::FindMap();
  Hex* hex = map ? map->GetFartestHex(state, direction, row, true) : nullptr;
  if (!hex) {
    // Reading state here is fine because Prepare() has succeeded.
    engine::Log::Warning("PutArmyUnit: " + std::string(state->TypeName()) + " has no free hex for a soldier");
    return;
  }
  PutArmyUnit(hex);
}

// All refusals come before the hex is touched, so a soldier who cannot be placed leaves no
// reservation behind.
void StateBuildingController::PutArmyUnit(Hex* hex) {
  if (!Prepare()) return;
  if (!hex || army.empty()) {
    engine::Log::Warning("PutArmyUnit: no hex or no soldier template for " + std::string(state->TypeName()));
    return;
  }
  if (hex->buildable) {
    engine::Log::Warning("PutArmyUnit: " + hex->ToString() + " is taken; the soldier stays at home");
    return;
  }
  // Reserved before the unit is placed, so the hex already counts as reserved while the manager
  // works.
  hex->isReserved = true;
  builder->PutUnitOnPlatform(army.front(), hex, state->doApplyAI());
  LogAction("logActivity_onPutUnit");
}

// The budget is not compared with the price here; whether the state can afford it is for the
// caller to settle.
void StateBuildingController::BuildHouse(int price) {
  if (!Prepare()) return;
  // A state without an economy builds without paying.
  if (state->economy) state->economy->SetBudget(state->economy->Budget() - price);
  engine::Log::Info("House Price: " + std::to_string(price));
  if (!house.empty()) builder->BuildInRandomPlace(house.front(), state, 5.0);
  LogAction("logActivity_onBuiltHouse");
}

void StateBuildingController::PlantTree(int price) {
  if (!Prepare()) return;
  if (state->economy) state->economy->SetBudget(state->economy->Budget() - price);
  builder->BuildInRandomPlace(GetRandomTree(), state, 2.0);
  LogAction("logActivity_onPlantedTree");
}

void StateBuildingController::BuildBrickworks(int price) {
  if (!Prepare()) return;
  // Only a Reich carries this flag; for other states the cast gives null and the line is skipped.
  if (auto* reich = dynamic_cast<Reich*>(state)) reich->builtBrickworks = true;
  if (state->economy) state->economy->SetBudget(state->economy->Budget() - price);
  builder->BuildInRandomPlace(brickworksFactory, state, 7.0);
}

// Returns an empty name when there are no trees. Otherwise the list's size, as the excluded upper
// bound, keeps the index valid: three trees give 0, 1 or 2.
std::string StateBuildingController::GetRandomTree() const {
  if (trees.empty()) return {};
  return trees[static_cast<size_t>(engine::Runtime::Current().random.Range(0, static_cast<int>(trees.size())))];
}

// Drawing the hex from the cosmetic generator leaves the sequence of the rules' generator as it
// was, so the number of figures does not shift later game results.
void StateBuildingController::SpawnLemming() {
  if (!Prepare()) return;
  auto& runtime = engine::Runtime::Current();
  Map* map = AState::FindMap();
  // Where a figure appears is a matter of looks.
  Hex* hex = map ? map->GetRandomHexInPlace(state, false, &runtime.cosmetic) : nullptr;
  if (!hex) {
    engine::Log::Warning("SpawnLemming: " + std::string(state->TypeName()) + " has no hex to put a figure on");
    return;
  }
  engine::GameObject* object = runtime.templates.Instantiate(gameObject().scene(), lemming);
  Lemming* figure = object ? object->GetComponent<Lemming>() : nullptr;
  if (!figure) {
    // A template without a Lemming component would otherwise leave a stray object in the scene.
    if (object) gameObject().scene().Destroy(*object);
    return;
  }
  object->transform.localPosition = hex->Position();
  figure->state = state;
  // Added last, so the list only gets figures that have a place and a state.
  lemmings.push_back(figure);
}

// Takes the figure that was added first off the list; an empty list is left alone.
void StateBuildingController::KillLemming() {
  if (!lemmings.empty()) lemmings.erase(lemmings.begin());
}

}  // namespace game
