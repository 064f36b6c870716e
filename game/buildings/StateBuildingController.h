#pragma once
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "game/map/MapTypes.h"

namespace game {

class AState;
class BuildingManager;
class Hex;
class Lemming;

// A state's city builder: its templates, its starting city, and the few building
// actions the state, its events and the characters call on. The templates of each
// state come from templates.json, "StateBuildingController_<state class>".
class StateBuildingController : public engine::Component {
  Z_COMPONENT(StateBuildingController)
 public:
  std::vector<std::string> army;
  std::vector<std::string> house;
  std::vector<std::string> trees;
  std::string nuclearGenerator, dumpster, windmill, government, woodworkingFactory, brickworksFactory, observatory,
      stockExchange, ship;
  std::string lemming;
  AState* state = nullptr;
  BuildingManager* builder = nullptr;
  int numberOfLeemings = 4;
  std::vector<Lemming*> lemmings;

  virtual engine::Routine BuildBaseCity();
  void PutArmyUnit(MapDirection direction, int y);
  void PutArmyUnit(Hex* hex);
  void BuildHouse(int price);
  void PlantTree(int price);
  void BuildBrickworks(int price);
  std::string GetRandomTree() const;
  void SpawnLemming();
  void KillLemming();
  void AiTick() {}

  // The row the government goes in: the middle of the map, give or take one row down.
  int CentreRow() const;

 protected:
  void Awake() override;
  void Start() override;

  // Finds the state and the building manager and reads the templates, once.
  bool Prepare();
  void BuildInRandomPlace(const std::string& buildingTemplate);
  void LogAction(const std::string& key);

 private:
  void ReadTemplates();
  bool templatesRead_ = false;
};

}  // namespace game
