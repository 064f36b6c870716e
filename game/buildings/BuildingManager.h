#pragma once
#include <string>
#include <vector>

#include "engine/AutoCleanupSingleton.h"
#include "game/map/MapTypes.h"

namespace game {

class AState;
class Hex;
class Map;

// The one road onto the map: every building, wall and dropped soldier is put
// there through this service, at once or after a construction delay.
class BuildingManager : public engine::AutoCleanupSingleton<BuildingManager> {
  Z_COMPONENT(BuildingManager)
 public:
  std::string dustTemplate = "DustCloud";
  std::string eastWall = "Wall_East";
  std::string westWall = "Wall_West";
  std::string platformTemplate = "Platform";
  engine::GameObject* dust = nullptr;
  Map* map = nullptr;

  engine::GameObject* BuildInRandomPlace(const std::string& buildingTemplate, AState* state, bool doSpawnParticles);
  void BuildInRandomPlace(const std::string& buildingTemplate, AState* state, double delay);
  engine::GameObject* Build(const std::string& buildingTemplate, Hex* hex, bool doSpawnParticles);
  void Build(const std::string& buildingTemplate, Hex* hex, double delay);
  void BuildInCenter(const std::string& buildingTemplate, AState* state, int y, int delta);
  void BuildWall(AState* state, AState* OppositeCountry, MapDirection direction);
  template <class T>
  void RemoveRandomBuilding(AState* state);
  void PutUnitOnPlatform(const std::string& unitTemplate, Hex* hex, bool doApplyAI);
  void SpawnDust(Hex* hex, double duration);
  engine::Routine SpawnDustAfterDelay(Hex* hex, double delay);
  bool IsFree(const Hex* hex) const;
  // A random hex of the state with nothing on it and nothing going up on it; none
  // when the state has no such hex left.
  Hex* GetRandomFreeHex(const AState* state);
  // The free hex of the state nearest to `hex`, which may be that hex itself.
  Hex* GetNearestFreeHex(const AState* state, const Hex* hex);

  // The world y of the top edge of the screen, where platforms come from.
  static float TopOfScreen();

 protected:
  void Awake() override;
  void Start() override;

 private:
  Map* GetMap();
};

}  // namespace game

#include "game/map/Map.h"

namespace game {

template <class T>
void BuildingManager::RemoveRandomBuilding(AState* state) {
  Map* m = GetMap();
  if (!m) return;
  const std::vector<Hex*> found = m->GetHexesWith<T>(state);
  if (found.empty()) return;
  const int pick = engine::Runtime::Current().random.Range(0, static_cast<int>(found.size()));
  found[static_cast<size_t>(pick)]->ClearBuilding();
}

}  // namespace game
