/*
 * Holds the template names that other code asks for when it wants something put on the map. The
 * initialisers give a full set of names, and Awake then replaces those for which "BuildingData"
 * has a value. Code that reads a field before Awake therefore sees the default.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/AutoCleanupSingleton.h"

namespace game {

// The level's shared building templates, by name. The designers set them in
// templates.json under "BuildingData"; the defaults below name our own templates.
class BuildingData : public engine::AutoCleanupSingleton<BuildingData> {
  Z_COMPONENT(BuildingData)
 public:
  // Each default must match a name in the table behind RegisterMapTemplates, letter for letter,
  // "Solider" included.
  std::vector<std::string> armyReich{"Solider_Reich"}, armyDystopia{"Solider_Dystopia"}, armyUtopia{"Solider_Utopia"};
  std::vector<std::string> houseReich{"House_Reich"}, houseDystopia{"House_Dystopia"}, houseUtopia{"House_Utopia"};
  std::string governmentReich = "Government_Reich", governmentDystopia = "Government_Dystopia",
              governmentUtopia = "Government_Utopia";
  std::string sealandPlatform = "SealandPlatform";
  std::vector<std::string> trees{"Tree_1", "Tree_2", "Tree_3", "Palm"};
  std::string lake = "Lake";
  std::string nuclearGenerator = "NuclearGenerator";
  std::string dumpster = "Dumpster";
  std::string windmill = "Windmill";
  std::string solarPanels = "SolarPanels";
  std::string socialisticGovernment = "Government_Socialist";
  std::string dictatorStatue = "DictatorStatue";
  std::string bank = "Bank";
  // The field and its template may differ in name: brickworksFactory names "Brickworks", and
  // builders below names "ConstructionSite".
  std::string stockExchange = "StockExchange", woodworkingFactory = "WoodworkingFactory",
              brickworksFactory = "Brickworks", observatory = "Observatory", ship = "Ship";
  std::string builders = "ConstructionSite";
  std::string lemmingReich = "Lemming_Reich", lemmingDystopia = "Lemming_Dystopia", lemmingUtopia = "Lemming_Utopia";

 protected:
  void Awake() override;
};

}  // namespace game
