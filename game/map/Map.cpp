#include "game/map/Map.h"

#include <algorithm>
#include <cmath>

#include "engine/Display.h"
#include "engine/Log.h"
#include "game/buildings/Buildable.h"
#include "game/buildings/Wall.h"
#include "game/core/GameConfig.h"
#include "game/map/CameraBehavior.h"
#include "game/map/Generator.h"
#include "game/state/AState.h"
#include "game/units/Solider.h"

namespace game {

const std::vector<HexOffset> Map::EvenDirections{{HexDirection::NorthEast, 0, 1},  {HexDirection::East, 1, 0},
                                                 {HexDirection::SouthEast, 0, -1}, {HexDirection::SouthWest, -1, -1},
                                                 {HexDirection::West, -1, 0},      {HexDirection::NorthWest, -1, 1}};
const std::vector<HexOffset> Map::OddDirections{{HexDirection::NorthEast, 1, 1},  {HexDirection::East, 1, 0},
                                                {HexDirection::SouthEast, 1, -1}, {HexDirection::SouthWest, 0, -1},
                                                {HexDirection::West, -1, 0},      {HexDirection::NorthWest, 0, 1}};

void Map::Start() { StartRoutine(LoadMap()); }

engine::Routine Map::LoadMap() {
  if (loadingMode == LoadingMode::Generate) GenerateMap();
  co_await engine::WaitForSecondsRealtime{0.01};
}

void Map::GenerateMap() {
  auto& runtime = engine::Runtime::Current();
  const auto [columns, rows] = GameConfig::GetMapSize();
  mapSize = {columns, rows};
  generator = runtime.FindObjectOfType<Generator>();
  if (!generator) {
    engine::Log::Error("GenerateMap: there is no Generator in the scene");
    return;
  }
  hexes = generator->CreateHexTileMap(columns, rows);
  const int r1 = runtime.random.Range(-2, 2);
  const int r2 = runtime.random.Range(-2, 2);
  const int left = static_cast<int>(columns * 0.33) + r1;
  const int right = static_cast<int>(columns * 0.66) + r2;
  Generator::GenerateWater(hexes, {left, rows - 3}, {right, rows - 1});
  FitCamera();
}

void Map::FitCamera() const {
  auto& runtime = engine::Runtime::Current();
  auto* camera = runtime.FindObjectOfType<CameraBehavior>();
  if (!camera || hexes.empty()) return;
  const auto* device = runtime.platform.device;
  const float aspect = device && device->ScreenHeight() > 0
                           ? static_cast<float>(device->ScreenWidth()) / static_cast<float>(device->ScreenHeight())
                           : 16.0f / 9.0f;
  const auto [min, max] = Bounds();
  camera->FitTo(min, max, aspect);
}

std::pair<engine::Vec2, engine::Vec2> Map::Bounds() const {
  if (mapSize.x <= 0 || mapSize.y <= 0) return {{0, 0}, {0, 0}};
  // Pointy-topped hexes reach half a tile sideways and a little over half a row up and down;
  // the side band adds a sliver at the bottom.
  const float halfHeight = Hex::radius * 2 / std::sqrt(3.0f);
  const float maxX = (static_cast<float>(mapSize.x - 1) + (mapSize.y > 1 ? 0.5f : 0.0f)) * 0.6f + Hex::radius;
  const float maxY = static_cast<float>(mapSize.y - 1) * Hex::CalculateNewHexPosition(0, 1).y + halfHeight;
  return {{-Hex::radius, -halfHeight - 0.1f}, {maxX, maxY}};
}

Hex* Map::TryToGetHex(int column, int row) const {
  if (column < 0 || row < 0 || column >= static_cast<int>(hexes.size())) return nullptr;
  const auto& line = hexes[static_cast<size_t>(column)];
  if (row >= static_cast<int>(line.size())) return nullptr;
  return line[static_cast<size_t>(row)];
}

Hex* Map::GetNeighbor(const Hex* hex, HexDirection direction) const {
  if (!hex) return nullptr;
  for (const HexOffset& offset : DirectionsFor(hex->row))
    if (offset.direction == direction) return TryToGetHex(hex->column + offset.dColumn, hex->row + offset.dRow);
  return nullptr;
}

std::vector<Hex*> Map::GetNeighbors(const Hex* hex) const {
  std::vector<Hex*> neighbours;
  if (!hex) return neighbours;
  for (const HexOffset& offset : DirectionsFor(hex->row))
    if (Hex* n = TryToGetHex(hex->column + offset.dColumn, hex->row + offset.dRow)) neighbours.push_back(n);
  return neighbours;
}

std::vector<Hex*> Map::GetAllHexes(const AState* state) const {
  std::vector<Hex*> found;
  if (!state) return found;
  for (const auto& line : hexes)
    for (Hex* hex : line)
      if (hex && hex->state && hex->state->TypeName() == state->TypeName()) found.push_back(hex);
  return found;
}

bool Map::IsFreePlaceLeftIn(const AState* state) const {
  if (!state) return false;
  for (const auto& line : hexes)
    for (Hex* hex : line)
      if (hex && hex->state == state && !hex->isReserved && !hex->buildable) return true;
  return false;
}

bool Map::IsRandomHexSuitable(const Hex* hex, const AState* targetState, bool doReturnOnlyEmpty) const {
  if (!hex || hex->state != targetState) return false;
  return !doReturnOnlyEmpty || !hex->buildable;
}

Hex* Map::GetRandomHexInPlace(const AState* state, bool doReturnOnlyEmpty, engine::Random* chance) const {
  if (!IsFreePlaceLeftIn(state)) return nullptr;
  engine::Random& random = chance ? *chance : engine::Runtime::Current().random;
  // A free hex exists, so the draw always ends.
  for (;;) {
    const int column = random.Range(0, numColumns());
    const int row = random.Range(0, numRows());
    Hex* hex = TryToGetHex(column, row);
    if (IsRandomHexSuitable(hex, state, doReturnOnlyEmpty)) return hex;
  }
}

namespace {
void ReportOccupied(const Hex* hex) {
  engine::Log::Error("GetRandomHexInPlace: buildable!=null, here's " + std::string(hex->buildable->TypeName()) + " " +
                     hex->ToString());
}
}  // namespace

Hex* Map::GetRandomHexInPlaceRow(const AState* state, int row, bool doReturnOnlyEmpty) const {
  bool anyInRow = false;
  for (int column = 0; column < numColumns(); ++column)
    if (Hex* hex = TryToGetHex(column, row); hex && hex->state == state) anyInRow = true;
  if (!anyInRow || !IsFreePlaceLeftIn(state)) return nullptr;
  auto& random = engine::Runtime::Current().random;
  for (;;) {
    Hex* hex = TryToGetHex(random.Range(0, numColumns()), row);
    if (!hex || hex->state != state) continue;
    if (doReturnOnlyEmpty && hex->buildable) ReportOccupied(hex);
    return hex;
  }
}

Hex* Map::GetRandomHexInPlaceColumn(const AState* state, int column, bool doReturnOnlyEmpty) const {
  bool anyInColumn = false;
  for (int row = 0; row < numRows(); ++row)
    if (Hex* hex = TryToGetHex(column, row); hex && hex->state == state) anyInColumn = true;
  if (!anyInColumn || !IsFreePlaceLeftIn(state)) return nullptr;
  auto& random = engine::Runtime::Current().random;
  for (;;) {
    Hex* hex = TryToGetHex(column, random.Range(0, numRows()));
    if (!hex || hex->state != state) continue;
    if (doReturnOnlyEmpty && hex->buildable) ReportOccupied(hex);
    return hex;
  }
}

Hex* Map::GetSutableCandidate(MapDirection direction, Hex* hexToCheck, Hex* candidate, const AState* state,
                              bool doReturnOnlyEmpty) const {
  if (!hexToCheck) return candidate;
  if (doReturnOnlyEmpty && (hexToCheck->isReserved || hexToCheck->buildable)) return candidate;
  if (hexToCheck->state != state) return candidate;
  if (!candidate) return hexToCheck;
  bool farther = false;
  switch (direction) {
    case MapDirection::North:
      farther = hexToCheck->row > candidate->row;
      break;
    case MapDirection::South:
      farther = hexToCheck->row < candidate->row;
      break;
    case MapDirection::West:
      farther = hexToCheck->column < candidate->column;
      break;
    case MapDirection::East:
      farther = hexToCheck->column > candidate->column;
      break;
  }
  return farther ? hexToCheck : candidate;
}

Hex* Map::SearchEmptyNeighbor(Hex* candidate, const AState* state) const {
  for (Hex* n : GetNeighbors(candidate))
    if (n->state == state && !n->isReserved && !n->buildable) return n;
  return candidate;
}

namespace {
// Walks one row (West/East) or one column (North/South) from the far end inwards,
// keeping whichever hex lies farthest in the direction.
Hex* ScanFarthest(const Map& map, const AState* state, MapDirection direction, int otherCoordinate, Hex* candidate) {
  if (direction == MapDirection::West || direction == MapDirection::East) {
    if (otherCoordinate < 0 || otherCoordinate >= map.numRows()) {
      engine::Log::Warning("GetFartestHex: row " + std::to_string(otherCoordinate) + " is not on the map");
      return candidate;
    }
    for (int i = map.numColumns() - 1; i >= 1; --i)
      candidate = map.GetSutableCandidate(direction, map.TryToGetHex(i, otherCoordinate), candidate, state, false);
  } else {
    if (otherCoordinate < 0 || otherCoordinate >= map.numColumns()) {
      engine::Log::Warning("GetFartestHex: column " + std::to_string(otherCoordinate) + " is not on the map");
      return candidate;
    }
    for (int i = map.numRows() - 1; i >= 0; --i)
      candidate = map.GetSutableCandidate(direction, map.TryToGetHex(otherCoordinate, i), candidate, state, false);
  }
  return candidate;
}
}  // namespace

Hex* Map::GetFartestHex(const AState* state, MapDirection direction, int otherCoordinate,
                        bool doReturnOnlyEmpty) const {
  Hex* candidate = GetRandomHexInPlace(state, doReturnOnlyEmpty);
  if (!candidate) {
    engine::Log::Warning("GetFartestHex: no free hex left in " + std::string(state ? state->TypeName() : "none"));
    return nullptr;
  }
  candidate = ScanFarthest(*this, state, direction, otherCoordinate, candidate);
  if (!doReturnOnlyEmpty) return candidate;
  if (!candidate->isReserved && !candidate->buildable) return candidate;
  return SearchEmptyNeighbor(candidate, state);
}

Hex* Map::GetFartestHexBorderline(const AState* state, MapDirection direction, int otherCoordinate,
                                  bool doReturnOnlyEmpty) const {
  Hex* candidate = direction == MapDirection::West || direction == MapDirection::East
                       ? GetRandomHexInPlaceRow(state, otherCoordinate, false)
                       : GetRandomHexInPlaceColumn(state, otherCoordinate, false);
  if (!candidate) return nullptr;
  candidate = ScanFarthest(*this, state, direction, otherCoordinate, candidate);
  if (!doReturnOnlyEmpty) return candidate;
  if (!candidate->isReserved && !candidate->buildable) return candidate;
  return SearchEmptyNeighbor(candidate, state);
}

std::vector<Hex*> Map::GetBorderline(const AState* state, const AState* opposite, MapDirection direction,
                                     bool /*retunOnlyUnwalledHexs: walled hexes stay in the line*/) const {
  std::vector<Hex*> line;
  for (int otherCoordinate = 0; otherCoordinate < numRows(); ++otherCoordinate) {
    Hex* h = GetFartestHexBorderline(state, direction, otherCoordinate, false);
    if (!h) continue;
    const auto directions = MapDirectionToHexDirection(h, direction);
    Hex* neighbour = GetNeighbor(h, directions.front());
    if (neighbour && neighbour->state == opposite) line.push_back(h);
  }
  return line;
}

bool Map::DoesBorderlineContainSoliders(const AState* state, const AState* enemy, MapDirection direction) const {
  for (Hex* hex : GetBorderline(state, enemy, direction, false))
    if (dynamic_cast<Solider*>(hex->buildable)) return true;
  return false;
}

Hex* Map::GetCenterX(const AState* state, int y, int delta, bool DoReturnOnlyEmpty) const {
  Hex* w = GetFartestHex(state, MapDirection::West, y, DoReturnOnlyEmpty);
  Hex* e = GetFartestHex(state, MapDirection::East, y, DoReturnOnlyEmpty);
  if (!w || !e) {
    engine::Log::Warning("GetCenterX: no centre for " + std::string(state ? state->TypeName() : "none") + " in row " +
                         std::to_string(y));
    return nullptr;
  }
  const int centre = w->column + static_cast<int>((e->column - w->column) * 0.5);
  const int d = engine::Runtime::Current().random.Range(-delta, delta);
  return TryToGetHex(centre + d, y);
}

std::vector<HexDirection> Map::MapDirectionToHexDirection(const Hex*, MapDirection direction) {
  switch (direction) {
    case MapDirection::North:
      return {HexDirection::NorthEast, HexDirection::NorthWest};
    case MapDirection::South:
      return {HexDirection::SouthEast, HexDirection::SouthWest};
    case MapDirection::West:
      return {HexDirection::West};
    case MapDirection::East:
      return {HexDirection::East};
  }
  return {HexDirection::West};
}

MapDirection Map::GetInvertedDirection(MapDirection direction) {
  switch (direction) {
    case MapDirection::North:
      return MapDirection::South;
    case MapDirection::South:
      return MapDirection::North;
    case MapDirection::West:
      return MapDirection::East;
    case MapDirection::East:
      return MapDirection::West;
  }
  return MapDirection::North;
}

bool Map::CanMoveWallCheck(const Hex* hex, const Hex* target) const { return !DoesWallMatchWithDirection(hex, target); }

bool Map::DoesWallMatchWithDirection(const Hex* start, const Hex* target) const {
  if (!start || !start->wall) return false;
  if (start->wall->wallState == WallState::West) return target == GetNeighbor(start, HexDirection::West);
  if (start->wall->wallState == WallState::East) return target == GetNeighbor(start, HexDirection::East);
  return false;
}

}  // namespace game
