/*
 * Chooses hexes and puts templates on them, at once, after a delay or by a platform that comes
 * from the top of the screen. The public calls first settle on a hex, by chance, by nearness to a
 * centre or as given, and then leave the placing to Hex::Build or Platform. GetMap supplies the
 * map to the searches. Dust is only an effect beside the building and does not decide whether it
 * goes up.
 */
#include "game/buildings/BuildingManager.h"

#include "engine/Display.h"
#include "engine/Log.h"
#include "game/chronicle/Diary.h"
#include "game/map/Hex.h"
#include "game/map/Map.h"
#include "game/map/Platform.h"
#include "game/persistence/Localization.h"
#include "game/state/AState.h"
#include "game/units/SoliderAI.h"
#include "game/units/Unit.h"

namespace game {

void BuildingManager::Awake() {
  AutoCleanupSingleton::Awake();
  const engine::TemplateValues v = engine::Runtime::Current().templates.Values("BuildingManager");
  dustTemplate = v.Get("dust", dustTemplate);
  eastWall = v.Get("eastWall", eastWall);
  westWall = v.Get("westWall", westWall);
  platformTemplate = v.Get("platform", platformTemplate);
}

void BuildingManager::Start() { map = Map::Instance(); }

// Looks the map up again while the pointer is null, so calls that come before Start, or before
// there is a map, do no harm to later ones.
Map* BuildingManager::GetMap() {
  if (!map) map = Map::Instance();
  return map;
}

// Returns null and logs an error when the state has no free hex; callers must check the result.
engine::GameObject* BuildingManager::BuildInRandomPlace(const std::string& buildingTemplate, AState* state,
                                                        bool doSpawnParticles) {
  Hex* selectedHex = GetRandomFreeHex(state);
  if (!selectedHex) {
    engine::Log::Error("BuildInRandomPlace(): selectedHex == null: " + buildingTemplate);
    return nullptr;
  }
  if (doSpawnParticles) SpawnDust(selectedHex, 3.2);
  return selectedHex->Build(buildingTemplate);
}

// The overloads differ only in bool against double. Write the delay as 2.0: a plain 2 converts
// equally well to both and does not compile. Unlike the other overload, this one gives up silently
// when no hex is free.
void BuildingManager::BuildInRandomPlace(const std::string& buildingTemplate, AState* state, double delay) {
  if (Hex* selectedHex = GetRandomFreeHex(state)) Build(buildingTemplate, selectedHex, delay);
}

engine::GameObject* BuildingManager::Build(const std::string& buildingTemplate, Hex* hex, bool doSpawnParticles) {
  if (!hex) return nullptr;
  if (doSpawnParticles) SpawnDust(hex, 3.2);
  return hex->Build(buildingTemplate);
}

// Two routines run side by side on the same delay, so the dust rises about when the building
// arrives. Both keep the hex pointer, which must stay valid until then.
void BuildingManager::Build(const std::string& buildingTemplate, Hex* hex, double delay) {
  if (!hex) return;
  StartRoutine(hex->Build(buildingTemplate, delay));
  StartRoutine(SpawnDustAfterDelay(hex, delay));
}

engine::Routine BuildingManager::SpawnDustAfterDelay(Hex* hex, double delay) {
  co_await engine::WaitForSeconds{delay};
  SpawnDust(hex, 3.2);
}

// The cloud is a child of the hex, so a local position of zero puts it right on it. It is
// destroyed after the given duration; the dust field points to the latest cloud.
void BuildingManager::SpawnDust(Hex* hex, double duration) {
  if (!hex) return;
  auto& runtime = engine::Runtime::Current();
  dust = runtime.templates.Instantiate(hex->gameObject().scene(), dustTemplate, &hex->gameObject());
  if (!dust) return;
  dust->transform.localPosition = {0, 0, 0};
  dust->scene().Destroy(*dust, duration);
}

// The centre is only the point to measure from. If it is taken, GetNearestFreeHex finds another
// site, and only a city without a free hex ends in an error.
void BuildingManager::BuildInCenter(const std::string& buildingTemplate, AState* state, int y, int delta) {
  Map* m = GetMap();
  Hex* centre = m ? m->GetCenterX(state, y, delta, true) : nullptr;
  if (!centre) {
    engine::Log::Error("BuildInCenter(): no centre hex for " + buildingTemplate);
    return;
  }
  // The middle of a row is often where the first houses went up already; the
  // building then stands as close to the middle as the city allows.
  Hex* site = GetNearestFreeHex(state, centre);
  if (!site) {
    engine::Log::Error("BuildInCenter(): no free hex left for " + buildingTemplate);
    return;
  }
  site->Build(buildingTemplate);
}

// Puts a wall on each hex of the borderline and writes a single diary entry for the whole of it. A
// direction other than West gets the east wall.
void BuildingManager::BuildWall(AState* state, AState* OppositeCountry, MapDirection direction) {
  Map* m = GetMap();
  if (!m || !state || !OppositeCountry) return;
  const std::string& wallTemplate = direction == MapDirection::West ? westWall : eastWall;
  for (Hex* hex : m->GetBorderline(state, OppositeCountry, direction, true)) hex->Build(wallTemplate);
  if (Diary* diary = Diary::Instance())
    diary->LogNewAction(Localization::GetLocalized("logActivity_onWallBuilt") + " " + OppositeCountry->GetSelfName(),
                        state);
}

// The orthographic size is half the height of the view: a camera at y 2 with size 5 gives 7.
// Without a camera the answer is one unit above the generated map, and failing that 10.
float BuildingManager::TopOfScreen() {
  auto& runtime = engine::Runtime::Current();
  if (auto* camera = runtime.FindObjectOfType<engine::Camera>())
    return camera->gameObject().WorldPosition().y + camera->orthographicSize;
  if (Map* m = Map::Cached(); m && m->IsGenerated()) return m->Bounds().second.y + 1;
  return 10;
}

void BuildingManager::PutUnitOnPlatform(const std::string& unitTemplate, Hex* hex, bool doApplyAI) {
  if (!hex) {
    engine::Log::Error("PutUnitOnPlatform(): no hex for " + unitTemplate);
    return;
  }
  auto& runtime = engine::Runtime::Current();
  engine::Scene& scene = gameObject().scene();
  engine::GameObject* platformObject = runtime.templates.Instantiate(scene, platformTemplate);
  Platform* platform = platformObject ? platformObject->GetComponent<Platform>() : nullptr;
  // The unit is made only once the platform has proved to be one, so a bad platform template
  // leaves less to clear away.
  engine::GameObject* unitObject = platform ? runtime.templates.Instantiate(scene, unitTemplate) : nullptr;
  Unit* unit = unitObject ? unitObject->GetComponent<Unit>() : nullptr;
  if (!platform || !unit) {
    engine::Log::Error("PutUnitOnPlatform(): " + platformTemplate + " or " + unitTemplate +
                       " is not a platform and a unit");
    // Either object may exist although the pair is unusable; what was made must go, or it would
    // stay in the scene.
    if (platformObject) scene.Destroy(*platformObject);
    if (unitObject) scene.Destroy(*unitObject);
    return;
  }
  const engine::Vec3 at = hex->Position();
  platformObject->transform.localPosition = {at.x, TopOfScreen(), at.z};
  // The AI is added before the platform takes charge of the unit and starts to run.
  if (doApplyAI) unitObject->AddComponent<SoliderAI>();
  platform->SetUnit(unit, hex);
  platform->Run();
}

bool BuildingManager::IsFree(const Hex* hex) const { return hex && hex->IsEmpty(); }

// The check for free places must come first: the loop has no limit on its tries and ends only with
// a free hex or null.
Hex* BuildingManager::GetRandomFreeHex(const AState* state) {
  Map* m = GetMap();
  if (!m || !m->IsFreePlaceLeftIn(state)) return nullptr;
  // The map's search also hands out hexes reserved for a building on its way; a
  // second building or a soldier dropped there would meet it when it arrives.
  for (;;) {
    Hex* hex = m->GetRandomHexInPlace(state, true);
    if (!hex || IsFree(hex)) return hex;
  }
}

// Measures in the xy plane and returns null if no hex is free. A later candidate must be nearer by
// more than 0.001: after one at 1.0, another at 0.9995 is passed over, while 0.99 takes its place.
Hex* BuildingManager::GetNearestFreeHex(const AState* state, const Hex* hex) {
  Map* m = GetMap();
  if (!m || !hex) return nullptr;
  Hex* nearest = nullptr;
  float best = 0;
  for (Hex* candidate : m->GetAllHexes(state)) {
    if (!IsFree(candidate)) continue;
    const float distance = (candidate->Position() - hex->Position()).xy().Length();
    // Neighbours lie at one distance; rounding must not pick among them, the map's order does.
    if (!nearest || distance < best - 0.001f) {
      nearest = candidate;
      best = distance;
    }
  }
  return nearest;
}

}  // namespace game
