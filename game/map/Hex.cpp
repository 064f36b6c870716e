#include "game/map/Hex.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/buildings/BuildableTemplates.h"
#include "game/buildings/Building.h"
#include "game/buildings/BuildingData.h"
#include "game/buildings/Wall.h"
#include "game/map/HexDepth.h"
#include "game/map/Map.h"
#include "game/state/AState.h"
#include "game/state/NeutralTerritory.h"
#include "game/state/Reich.h"
#include "game/units/Solider.h"
#include "game/units/Unit.h"

namespace game {

namespace {
// The outline shader's thickness is in texture space; the drawing wants world units.
float OutlineWorldThickness() {
  return engine::Runtime::Current().templates.Value<float>("Hex", "outlineThickness", 0.03f);
}
}  // namespace

void Hex::Awake() { sprite = gameObject().GetComponent<engine::SpriteRenderer>(); }

HexDepth* Hex::depth() const {
  for (auto* child : gameObject().children())
    if (auto* d = child->GetComponent<HexDepth>()) return d;
  return nullptr;
}

void Hex::SetPositionData(int newColumn, int newRow) {
  column = newColumn;
  row = newRow;
  s = -newColumn - newRow;
  gameObject().name = "Hex  " + ToString();
  const engine::Vec2 p = CalculateNewHexPosition(newColumn, newRow);
  gameObject().transform.localPosition = {p.x, p.y, 0};
}

float Hex::GetOffset(int row) { return static_cast<float>(row * 0.5 - (row / 2)); }

engine::Vec2 Hex::CalculateNewHexPosition(int column, int row) {
  return {(static_cast<float>(column) + GetOffset(row)) * 0.6f, static_cast<float>(row) * 0.51961523f};
}

std::string Hex::ToString() const {
  return std::to_string(column) + ", " + std::to_string(row) + ", " + std::to_string(s);
}

void Hex::SetData(AState* newState, ReliefType relief) {
  Map::NoteChange();
  state = newState;
  LoadSprites();
  reliefType = relief;
}

void Hex::LoadSprites() {
  if (!state) return;
  if (sprite) sprite->sprite = state->hexRef.sprite;
  if (HexDepth* side = depth()) side->SetSprite(state->hexRef.depthSprite);
}

void Hex::ReservateHex(const std::string& buildingTemplate) {
  if (BuildableTemplates::KindOf(buildingTemplate) != TemplateKind::Building) return;
  isReserved = true;
  if (builders) return;  // one construction site is enough
  Map::NoteChange();
  auto& runtime = engine::Runtime::Current();
  const std::string site =
      BuildingData::Instance() ? BuildingData::Instance()->builders : std::string("ConstructionSite");
  builders = runtime.templates.Instantiate(gameObject().scene(), site, &gameObject());
  if (builders) builders->transform.localPosition = {0, 0, 0};
}

void Hex::DereservateHex() {
  isReserved = false;
  if (builders) {
    Map::NoteChange();
    gameObject().scene().Destroy(*builders);
  }
  builders = nullptr;
}

engine::GameObject* Hex::Build(const std::string& buildingTemplate) { return SetBuilding(buildingTemplate); }

engine::Routine Hex::Build(std::string buildingTemplate, double delay) {
  if (isReserved) co_return;
  ReservateHex(buildingTemplate);
  co_await engine::WaitForSeconds{delay};
  SetBuilding(buildingTemplate);
}

engine::GameObject* Hex::SetBuilding(const std::string& buildingTemplate) {
  auto& runtime = engine::Runtime::Current();
  if (!runtime.templates.Has(buildingTemplate)) {
    engine::Log::Error("SetBuilding: there is no template named " + buildingTemplate);
    return nullptr;
  }
  const TemplateKind kind = BuildableTemplates::KindOf(buildingTemplate);
  if ((kind == TemplateKind::Wall && wall) || (kind == TemplateKind::Building && buildable)) {
    engine::Log::Error("wall != null or building != null");
    return nullptr;
  }
  if (buildable && kind != TemplateKind::Wall) ClearBuilding();
  DereservateHex();
  engine::GameObject* copy = runtime.templates.Instantiate(gameObject().scene(), buildingTemplate, &gameObject());
  if (!copy) return nullptr;
  copy->transform.localPosition = {0, 0, 0};
  Map::NoteChange();
  if (auto* building = copy->GetComponent<Building>()) {
    buildable = building;
  } else if (auto* newWall = copy->GetComponent<Wall>()) {
    wall = newWall;
    if (newWall->wallState == WallState::West)
      if (Map* map = AState::FindMap(); map)
        if (Hex* west = map->GetNeighbor(this, HexDirection::West)) west->wall = newWall;
  }
  if (auto* placed = copy->GetComponent<IBuildable>()) placed->OnBuilt(this);
  return copy;
}

void Hex::ClearBuilding() {
  if (!buildable) return;
  Buildable* occupant = buildable;
  if (auto* building = dynamic_cast<Building*>(occupant)) building->OnDemolish();
  buildable = nullptr;
  Map::NoteChange();
  gameObject().scene().Destroy(occupant->gameObject(), 0.5);
}

bool Hex::SetUnit(Unit* unit) {
  if (!unit) return false;
  if (buildable && buildable != unit) {
    engine::Log::Error("SetUnit: " + ToString() + " is taken by " + std::string(buildable->TypeName()));
    return false;
  }
  if (unit->hex && unit->hex != this && unit->hex->buildable == unit) unit->hex->buildable = nullptr;
  buildable = unit;
  unit->gameObject().SetParent(&gameObject());
  unit->gameObject().transform.localPosition = {0, 0, 0};
  unit->hex = this;
  if (auto* part = unit->gameObject().GetComponent<Building>()) part->OnSetNewHex(this);
  return true;
}

bool Hex::DoesContainUnit() const { return dynamic_cast<Unit*>(buildable) != nullptr; }

bool Hex::CanMoveUnit() const {
  auto* unit = dynamic_cast<Unit*>(buildable);
  return unit && unit->turnsLeftToday > 0;
}

TurnUnitResult Hex::MakeTurnUnit(Hex* target) {
  auto* unit = dynamic_cast<Unit*>(buildable);
  return unit ? unit->MakeTurn(target) : TurnUnitResult::None;
}

void Hex::CheckNeighborsSurrounded() {
  Map* map = AState::FindMap();
  if (!map) return;
  for (Hex* neighbour : map->GetNeighbors(this)) neighbour->CheckIsSurrounded();
}

void Hex::CheckIsSurrounded() {
  if (!buildable || dynamic_cast<Solider*>(buildable)) return;
  Map* map = AState::FindMap();
  if (!map) return;
  const auto neighbours = map->GetNeighbors(this);
  if (neighbours.empty()) return;
  AState* owner = neighbours.front()->state;
  if (!IsSurrounded(neighbours, owner)) return;
  buildable->OnSurrounded();
  SetData(owner, ReliefType::Plain);
}

bool Hex::IsSurrounded(const std::vector<Hex*>& neighbours, const AState* owner) {
  return std::all_of(neighbours.begin(), neighbours.end(), [owner](const Hex* h) { return h->state == owner; });
}

void Hex::SetOutline(engine::Color color) {
  if (!sprite) return;
  sprite->sortingOrder = 1;
  sprite->outline.thickness = OutlineWorldThickness();
  sprite->outline.color = color;
}

void Hex::Deselect() {
  if (sprite) {
    sprite->sortingOrder = 0;
    sprite->outline.thickness = 0;
  }
  isSelected = false;
}

void Hex::Select(engine::Color outlineColor) {
  SetOutline(outlineColor);
  StartRoutine(DeselectDelayed());
  isSelected = true;
}

engine::Routine Hex::DeselectDelayed() {
  co_await engine::WaitForSeconds{timeToDeselect};
  if (isSelected) Deselect();
}

std::vector<Hex*> Hex::SelectUnit(engine::Color outlineColor, engine::Color warOutlineColor) {
  std::vector<Hex*> reachable;
  auto* unit = dynamic_cast<Unit*>(buildable);
  Map* map = AState::FindMap();
  if (!unit || !unit->canPlayerMove || !map) return reachable;
  const AState* reich = Reich::instance();
  for (Hex* neighbour : map->GetNeighbors(this)) {
    if (neighbour->reliefType != ReliefType::Plain) {
      engine::Log::Info("hex is not plain");
      continue;
    }
    reachable.push_back(neighbour);
    const AState* owner = neighbour->state;
    const bool atWarAlready =
        reich && std::find(reich->enemies.begin(), reich->enemies.end(), owner) != reich->enemies.end();
    const bool startsWar = owner != reich && !atWarAlready && !dynamic_cast<const NeutralTerritory*>(owner);
    neighbour->SetOutline(startsWar ? warOutlineColor : outlineColor);
  }
  return reachable;
}

}  // namespace game
