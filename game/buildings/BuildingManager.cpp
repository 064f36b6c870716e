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
  const auto& v = engine::Runtime::Current().templates.Values("BuildingManager");
  dustTemplate = v.value("dust", dustTemplate);
  eastWall = v.value("eastWall", eastWall);
  westWall = v.value("westWall", westWall);
  platformTemplate = v.value("platform", platformTemplate);
}

void BuildingManager::Start() { map = Map::Instance(); }

Map* BuildingManager::GetMap() {
  if (!map) map = Map::Instance();
  return map;
}

engine::GameObject* BuildingManager::BuildInRandomPlace(const std::string& buildingTemplate, AState* state,
                                                        bool doSpawnParticles) {
  Map* m = GetMap();
  Hex* selectedHex = m ? m->GetRandomHexInPlace(state, true) : nullptr;
  if (!selectedHex) {
    engine::Log::Error("BuildInRandomPlace(): selectedHex == null: " + buildingTemplate);
    return nullptr;
  }
  if (doSpawnParticles) SpawnDust(selectedHex, 3.2);
  return selectedHex->Build(buildingTemplate);
}

void BuildingManager::BuildInRandomPlace(const std::string& buildingTemplate, AState* state, double delay) {
  Map* m = GetMap();
  if (Hex* selectedHex = m ? m->GetRandomHexInPlace(state, true) : nullptr) Build(buildingTemplate, selectedHex, delay);
}

engine::GameObject* BuildingManager::Build(const std::string& buildingTemplate, Hex* hex, bool doSpawnParticles) {
  if (!hex) return nullptr;
  if (doSpawnParticles) SpawnDust(hex, 3.2);
  return hex->Build(buildingTemplate);
}

void BuildingManager::Build(const std::string& buildingTemplate, Hex* hex, double delay) {
  if (!hex) return;
  StartRoutine(hex->Build(buildingTemplate, delay));
  StartRoutine(SpawnDustAfterDelay(hex, delay));
}

engine::Routine BuildingManager::SpawnDustAfterDelay(Hex* hex, double delay) {
  co_await engine::WaitForSeconds{delay};
  SpawnDust(hex, 3.2);
}

void BuildingManager::SpawnDust(Hex* hex, double duration) {
  if (!hex) return;
  auto& runtime = engine::Runtime::Current();
  dust = runtime.templates.Instantiate(hex->gameObject().scene(), dustTemplate, &hex->gameObject());
  if (!dust) return;
  dust->transform.localPosition = {0, 0, 0};
  dust->scene().Destroy(*dust, duration);
}

void BuildingManager::BuildInCenter(const std::string& buildingTemplate, AState* state, int y, int delta) {
  Map* m = GetMap();
  Hex* centre = m ? m->GetCenterX(state, y, delta, true) : nullptr;
  if (!centre) {
    engine::Log::Error("BuildInCenter(): no centre hex for " + buildingTemplate);
    return;
  }
  centre->Build(buildingTemplate);
}

void BuildingManager::BuildWall(AState* state, AState* OppositeCountry, MapDirection direction) {
  Map* m = GetMap();
  if (!m || !state || !OppositeCountry) return;
  const std::string& wallTemplate = direction == MapDirection::West ? westWall : eastWall;
  for (Hex* hex : m->GetBorderline(state, OppositeCountry, direction, true)) hex->Build(wallTemplate);
  if (Diary* diary = Diary::Instance())
    diary->LogNewAction(Localization::GetLocalized("logActivity_onWallBuilt") + " " + OppositeCountry->GetSelfName(),
                        state);
}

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
  engine::GameObject* unitObject = platform ? runtime.templates.Instantiate(scene, unitTemplate) : nullptr;
  Unit* unit = unitObject ? unitObject->GetComponent<Unit>() : nullptr;
  if (!platform || !unit) {
    engine::Log::Error("PutUnitOnPlatform(): " + platformTemplate + " or " + unitTemplate +
                       " is not a platform and a unit");
    if (platformObject) scene.Destroy(*platformObject);
    if (unitObject) scene.Destroy(*unitObject);
    return;
  }
  const engine::Vec3 at = hex->Position();
  platformObject->transform.localPosition = {at.x, TopOfScreen(), at.z};
  if (doApplyAI) unitObject->AddComponent<SoliderAI>();
  platform->SetUnit(unit, hex);
  platform->Run();
}

bool BuildingManager::IsFree(const Hex* hex) const { return hex && hex->IsEmpty(); }

}  // namespace game
