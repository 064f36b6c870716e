/*
 * Describes how each named template becomes a game object. Recipes pairs a name with a
 * TemplateKind and a function; RegisterMapTemplates records the kind in BuildableTemplates and
 * hands the function to the engine's templates. When run, a function receives a bare object and
 * the designer's values, adds a sprite and components, and copies the values into their fields.
 * Most values fall back on what the component itself starts with, so defaults stay in the
 * component classes. Sorting orders are set relative to kBuildingOrder or to the platform's
 * carried order.
 */
#include "game/buildings/BuildingTemplates.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Display.h"
#include "engine/Scene.h"
#include "game/buildings/Bank.h"
#include "game/buildings/Brickworks.h"
#include "game/buildings/BuildableTemplates.h"
#include "game/buildings/Dumpster.h"
#include "game/buildings/Government.h"
#include "game/buildings/House.h"
#include "game/buildings/Lake.h"
#include "game/buildings/Observatory.h"
#include "game/buildings/Plant.h"
#include "game/buildings/PowerGenerator.h"
#include "game/buildings/Prison.h"
#include "game/buildings/ReichGovernment.h"
#include "game/buildings/Ship.h"
#include "game/buildings/Statue.h"
#include "game/buildings/Tube.h"
#include "game/buildings/Wall.h"
#include "game/buildings/WoodworkingFactory.h"
#include "game/map/Hex.h"
#include "game/map/HexDepth.h"
#include "game/map/Lemming.h"
#include "game/map/Platform.h"
#include "game/units/Solider.h"
#include "game/units/UnitTemplates.h"

namespace game {

namespace {

using Values = engine::TemplateValues;

// Buildings stand above the hexes; the construction site and the dust cloud above them.
constexpr int kBuildingOrder = 5;

// The order passed in is only a fallback; a "sortingOrder" among the template's values wins over
// it.
engine::SpriteRenderer* AddSprite(engine::GameObject& o, const Values& v, int order) {
  auto* sprite = o.AddComponent<engine::SpriteRenderer>();
  sprite->sprite = v.Get("sprite", "");
  sprite->sortingOrder = v.Get("sortingOrder", order);
  sprite->offset = {v.Get("offsetX", 0.0f), v.Get("offsetY", 0.0f)};
  return sprite;
}

// The active flag is passed at creation, so an inactive child is never switched on first and off
// afterwards.
engine::GameObject& AddChildSprite(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                                   int order, engine::Vec3 at, bool active) {
  engine::GameObject& child = parent.scene().CreateObject(name, &parent, active);
  auto* renderer = child.AddComponent<engine::SpriteRenderer>();
  renderer->sprite = sprite;
  renderer->sortingOrder = order;
  child.transform.localPosition = at;
  return child;
}

// Common start of the building recipes. T must have energyCost and serviceCost, as descendants of
// Building do. The component is returned so that a recipe can set its further fields; kinds
// without any use this function directly in the table.
template <class T>
T* AddBuilding(engine::GameObject& o, const Values& v) {
  AddSprite(o, v, kBuildingOrder);
  auto* building = o.AddComponent<T>();
  building->energyCost = v.Get("energyCost", building->energyCost);
  building->serviceCost = v.Get("serviceCost", building->serviceCost);
  return building;
}

void MakeHouse(engine::GameObject& o, const Values& v) {
  auto* house = AddBuilding<House>(o, v);
  house->capacity = v.Get("capacity", house->capacity);
  house->ecologyCost = v.Get("ecologyCost", house->ecologyCost);
  // The picture starts inactive and, at order 6, lies over a house drawn at the default 5. Without
  // the value no child is made.
  if (v.Has("unlightedWindows"))
    house->unlightedWindows =
        &AddChildSprite(o, "Unlighted windows", v.Get("unlightedWindows", ""), kBuildingOrder + 1, {}, false);
}

// maxVolume has to be set before Dumpster::Start runs, since Start copies it into volume and adds
// it to the owner's wasteVolume.
void MakeDumpster(engine::GameObject& o, const Values& v) {
  auto* dumpster = AddBuilding<Dumpster>(o, v);
  dumpster->maxVolume = v.Get("maxVolume", dumpster->maxVolume);
  dumpster->ecologyCost = v.Get("ecologyCost", dumpster->ecologyCost);
}

// Serves both Plant and Lake, which share the ecology field.
template <class T>
void PlantKind(engine::GameObject& o, const Values& v) {
  auto* plant = AddBuilding<T>(o, v);
  plant->ecology = v.Get("ecology", plant->ecology);
}

void MakePowerGenerator(engine::GameObject& o, const Values& v) {
  auto* generator = AddBuilding<PowerGenerator>(o, v);
  generator->mWattsPerDay = v.Get("mWattsPerDay", generator->mWattsPerDay);
  generator->ecologyCost = v.Get("ecologyCost", generator->ecologyCost);
}

void MakeGovernment(engine::GameObject& o, const Values& v) { AddBuilding<Government>(o, v)->flag = v.Get("flag", ""); }

// Also makes "Government_Socialist", which differs from "Government_Reich" only in its name and
// values.
void MakeReichGovernment(engine::GameObject& o, const Values& v) {
  auto* government = AddBuilding<ReichGovernment>(o, v);
  government->flag = v.Get("flag", "");
  government->socialisticGovernment = v.Get("socialisticGovernment", government->socialisticGovernment);
}

void MakeStatue(engine::GameObject& o, const Values& v) {
  auto* statue = AddBuilding<Statue>(o, v);
  statue->rating = v.Get("rating", statue->rating);
  statue->dedicatedToKey = v.Get("dedicatedToKey", statue->dedicatedToKey);
}

// By default a wall is drawn at order 4, one below the buildings. It does not go through
// AddBuilding, so an "energyCost" in its values is not read.
void MakeWall(engine::GameObject& o, const Values& v) {
  AddSprite(o, v, kBuildingOrder - 1);
  auto* wall = o.AddComponent<Wall>();
  const std::string side = v.Get("wallState", "None");
  // The comparison is exact: "West" and "East" count, while "west" or a missing value ends as
  // None.
  wall->wallState = side == "West" ? WallState::West : side == "East" ? WallState::East : WallState::None;
  wall->serviceCost = v.Get("serviceCost", wall->serviceCost);
}

void MakeSolider(engine::GameObject& o, const Values& v) {
  AddSprite(o, v, kBuildingOrder);
  ApplySoliderValues(*o.AddComponent<Solider>(), v);
}

// The animation component gets its speed here but no frames; the "animations" value goes to Ship
// instead.
void MakeShip(engine::GameObject& o, const Values& v) {
  AddSprite(o, v, kBuildingOrder);
  o.AddComponent<engine::SpriteAnimation>()->framesPerSecond = v.Get("framesPerSecond", 4.0f);
  auto* ship = o.AddComponent<Ship>();
  ship->serviceCost = v.Get("serviceCost", ship->serviceCost);
  ship->animations = v.Get("animations", ship->animations);
  ship->sailSpeed = v.Get("sailSpeed", ship->sailSpeed);
  ship->sailDuration = v.Get("sailDuration", ship->sailDuration);
}

// The side is a child object at order -1, so by default it lies behind the faces of all hexes,
// which are drawn at 0, and not just behind its own. Its sprite is not set here.
void MakeHex(engine::GameObject& o, const Values& v) {
  AddSprite(o, v, 0);
  o.AddComponent<Hex>();
  engine::GameObject& side = o.scene().CreateObject("HexDepth", &o, true);
  auto* renderer = side.AddComponent<engine::SpriteRenderer>();
  renderer->sortingOrder = -1;
  renderer->offset = {0, v.Get("depthOffsetY", -0.05f)};
  side.AddComponent<HexDepth>();
}

// A picture that cycles through the designer's frames, if the template names any.
void AddFrames(engine::GameObject& o, const std::vector<std::string>& frames, float framesPerSecond) {
  if (frames.empty()) return;
  auto* animation = o.AddComponent<engine::SpriteAnimation>();
  animation->frames = frames;
  animation->framesPerSecond = framesPerSecond;
}

void MakeLemming(engine::GameObject& o, const Values& v) {
  AddSprite(o, v, kBuildingOrder);
  AddFrames(o, v.Get("frames", std::vector<std::string>{}), v.Get("framesPerSecond", 6.0f));
  o.AddComponent<Lemming>();
}

// The layers are built around the order of the carried unit. If that were 20, the flames would lie
// at 18, the platform at 19 and the front panel at 21, so the unit appears to stand between
// platform and panel.
void MakePlatform(engine::GameObject& o, const Values& v) {
  AddSprite(o, v, Platform::carriedSortingOrder - 1);
  auto* platform = o.AddComponent<Platform>();
  std::vector<std::string> flames = v.Get("flames", std::vector<std::string>{});
  // One offset serves both nozzles: flameOffsetX is negated for the first, so by default they sit
  // at -0.14 and 0.14.
  const float flameX = v.Get("flameOffsetX", 0.14f), flameY = v.Get("flameOffsetY", -0.32f);
  const float flicker = v.Get("framesPerSecond", 12.0f);
  const int flameOrder = Platform::carriedSortingOrder - 2;
  platform->fire1 =
      &AddChildSprite(o, "Fire 1", flames.empty() ? "" : flames.front(), flameOrder, {-flameX, flameY, 0}, true);
  platform->fire2 =
      &AddChildSprite(o, "Fire 2", flames.empty() ? "" : flames.back(), flameOrder, {flameX, flameY, 0}, true);
  // The two nozzles flicker a frame out of step.
  AddFrames(*platform->fire1, flames, flicker);
  // Must wait until the first fire has its frames. With flames a, b, c the first runs a, b, c and
  // the second c, b, a, each beginning with the sprite it was created with. The list is a local
  // copy, so the template's values keep their order.
  std::reverse(flames.begin(), flames.end());
  AddFrames(*platform->fire2, flames, flicker);
  if (v.Has("frontPanel"))
    platform->frontPanel =
        &AddChildSprite(o, "Front panel", v.Get("frontPanel", ""), Platform::carriedSortingOrder + 1, {}, true);
}

void Picture(engine::GameObject& o, const Values& v, int order) { AddSprite(o, v, order); }

// The kind stands beside the function because a hex has to know it before the function has made
// anything.
struct Recipe {
  std::string name;
  TemplateKind kind;
  engine::Templates::Recipe make;
};

// The names are what BuildingData, BuildingManager and the designers' values refer to, so a new
// template needs a row here. Its kind matters as much as its function: a building entered as Other
// would not be treated as one by code that asks KindOf.
std::vector<Recipe> Recipes() {
  // The inner lambda captures order by value because it outlives this call and is run whenever a
  // copy is made.
  auto picture = [](int order) { return [order](engine::GameObject& o, const Values& v) { Picture(o, v, order); }; };
  const TemplateKind B = TemplateKind::Building;
  return {
      {"Hex", TemplateKind::Other, MakeHex},
      {"House_Reich", B, MakeHouse},
      {"House_Utopia", B, MakeHouse},
      {"House_Dystopia", B, MakeHouse},
      {"Government_Reich", B, MakeReichGovernment},
      {"Government_Utopia", B, MakeGovernment},
      {"Government_Dystopia", B, MakeGovernment},
      {"Government_Socialist", B, MakeReichGovernment},
      {"NuclearGenerator", B, MakePowerGenerator},
      {"Windmill", B, MakePowerGenerator},
      {"SolarPanels", B, MakePowerGenerator},
      {"Dumpster", B, MakeDumpster},
      {"Tree_1", B, PlantKind<Plant>},
      {"Tree_2", B, PlantKind<Plant>},
      {"Tree_3", B, PlantKind<Plant>},
      {"Palm", B, PlantKind<Plant>},
      {"Lake", B, PlantKind<Lake>},
      {"Observatory", B, AddBuilding<Observatory>},
      {"Bank", B, AddBuilding<Bank>},
      {"StockExchange", B, AddBuilding<Building>},
      {"WoodworkingFactory", B, AddBuilding<WoodworkingFactory>},
      {"Brickworks", B, AddBuilding<Brickworks>},
      {"DictatorStatue", B, MakeStatue},
      {"Prison", B, AddBuilding<Prison>},
      {"SealandPlatform", B, AddBuilding<Building>},
      {"Wall_West", TemplateKind::Wall, MakeWall},
      {"Wall_East", TemplateKind::Wall, MakeWall},
      {"Solider_Reich", TemplateKind::Unit, MakeSolider},
      {"Solider_Utopia", TemplateKind::Unit, MakeSolider},
      {"Solider_Dystopia", TemplateKind::Unit, MakeSolider},
      {"Ship", TemplateKind::Unit, MakeShip},
      {"Lemming_Reich", TemplateKind::Other, MakeLemming},
      {"Lemming_Utopia", TemplateKind::Other, MakeLemming},
      {"Lemming_Dystopia", TemplateKind::Other, MakeLemming},
      {"Platform", TemplateKind::Other, MakePlatform},
      {"ConstructionSite", TemplateKind::Other, picture(kBuildingOrder + 1)},
      {"DustCloud", TemplateKind::Other, picture(kBuildingOrder + 2)},
      {"Flag_Reich", TemplateKind::Other, picture(kBuildingOrder + 1)},
      {"Flag_Utopia", TemplateKind::Other, picture(kBuildingOrder + 1)},
      {"Flag_Dystopia", TemplateKind::Other, picture(kBuildingOrder + 1)},
      {"Tube", TemplateKind::Other,
       [](engine::GameObject& o, const Values& v) {
         AddSprite(o, v, kBuildingOrder);
         o.AddComponent<Tube>();
       }},
  };
}

}  // namespace

// Call this before anything is built from these names. The list is a temporary made for this loop,
// so the functions can be moved out of it; the name is still needed for both calls and is not
// moved.
void RegisterMapTemplates(engine::Templates& templates) {
  for (auto& recipe : Recipes()) {
    BuildableTemplates::SetKind(recipe.name, recipe.kind);
    templates.Register(recipe.name, std::move(recipe.make));
  }
}

}  // namespace game
