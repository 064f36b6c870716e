#pragma once
#include "game/buildings/Building.h"

namespace game {

// Houses shelter a state's people: each adds its capacity to the places of its
// state's society, and a demolished house evicts its tenants for good.
class House : public Building {
  Z_COMPONENT(House)
 public:
  int capacity = 15;
  int ecologyCost = 0;
  int tenants = 0;
  engine::GameObject* unlightedWindows = nullptr;

  void OnBuilt(Hex* hex) override;
  void OnDemolish() override;
  std::string GetDescription() override;

  int FreePlace() const { return capacity - tenants; }
  int AddRandomTenantsAndReturnLeft(int n);
  int RemoveRandomTenantsAndReturnLeft(int n);
  int RecalculateTenantsAndReturnRemains(int n);
  bool IsAllStatePopulationLivesHere() const;

  void GenerateWasteForDay();
  void AddDump(float amount);

  static int GetPrice();

  void DisableLight();
  void EnableLight();

 protected:
  void OnDestroy() override;

 private:
  bool demolished_ = false;
};

}  // namespace game
