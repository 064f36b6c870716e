/*
 * Fills the shared template names from the "BuildingData" values once the object awakes. Awake
 * fetches the whole set of values, then passes the fields through Read one by one. The keys are
 * spelled like the fields, so renaming a key here cuts it off from the designers' data.
 */
#include "game/buildings/BuildingData.h"

namespace game {

namespace {
// The field's present value goes in as the fallback, so a key that is absent leaves the default
// from the header standing. T covers both single names and lists.
template <class T>
void Read(const engine::TemplateValues& values, const char* key, T& field) {
  field = values.Get(key, field);
}
}  // namespace

void BuildingData::Awake() {
  AutoCleanupSingleton::Awake();
  const engine::TemplateValues v = engine::Runtime::Current().templates.Values("BuildingData");
  Read(v, "armyReich", armyReich);
  Read(v, "armyDystopia", armyDystopia);
  Read(v, "armyUtopia", armyUtopia);
  Read(v, "houseReich", houseReich);
  Read(v, "houseDystopia", houseDystopia);
  Read(v, "houseUtopia", houseUtopia);
  Read(v, "governmentReich", governmentReich);
  Read(v, "governmentDystopia", governmentDystopia);
  Read(v, "governmentUtopia", governmentUtopia);
  Read(v, "sealandPlatform", sealandPlatform);
  Read(v, "trees", trees);
  Read(v, "lake", lake);
  Read(v, "nuclearGenerator", nuclearGenerator);
  Read(v, "dumpster", dumpster);
  Read(v, "windmill", windmill);
  Read(v, "solarPanels", solarPanels);
  Read(v, "socialisticGovernment", socialisticGovernment);
  Read(v, "dictatorStatue", dictatorStatue);
  Read(v, "bank", bank);
  Read(v, "stockExchange", stockExchange);
  Read(v, "woodworkingFactory", woodworkingFactory);
  Read(v, "brickworksFactory", brickworksFactory);
  Read(v, "observatory", observatory);
  Read(v, "ship", ship);
  Read(v, "builders", builders);
  Read(v, "lemmingReich", lemmingReich);
  Read(v, "lemmingDystopia", lemmingDystopia);
  Read(v, "lemmingUtopia", lemmingUtopia);
}

}  // namespace game
