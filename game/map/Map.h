#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/AutoCleanupSingleton.h"
#include "game/map/Hex.h"
#include "game/map/MapTypes.h"

namespace engine {
class Random;
}

namespace game {

class AState;
class Generator;

struct MapSizeXY {
  int x = 0, y = 0;
};

struct HexOffset {
  HexDirection direction;
  int dColumn, dRow;
};

// The level's hex grid. It is generated once when the level starts and divided
// between Utopia (west), Reich (middle) and Dystopia (east) with a lake on top;
// afterwards it only answers questions about its hexes.
class Map : public engine::AutoCleanupSingleton<Map> {
  Z_COMPONENT(Map)
 public:
  std::vector<std::vector<Hex*>> hexes;  // [column][row]
  MapSizeXY mapSize;
  Generator* generator = nullptr;
  LoadingMode loadingMode = LoadingMode::Generate;
  // Grows whenever what stands on the map changes (an owner, a building, a wall,
  // a construction site), so a picture of the map knows when it went stale. It is
  // never reset: a picture kept from another reign must not pass for this one.
  static inline std::uint64_t changes = 0;
  static void NoteChange() { ++changes; }

  // Offsets by the parity of the hex's row, in the order every "first neighbour" rule uses:
  // NorthEast, East, SouthEast, SouthWest, West, NorthWest.
  static const std::vector<HexOffset> EvenDirections;
  static const std::vector<HexOffset> OddDirections;
  static const std::vector<HexOffset>& DirectionsFor(int row) { return row % 2 == 0 ? EvenDirections : OddDirections; }

  void GenerateMap();
  int numColumns() const { return mapSize.x; }
  int numRows() const { return mapSize.y; }
  bool IsGenerated() const { return !hexes.empty(); }

  Hex* TryToGetHex(int column, int row) const;
  Hex* GetNeighbor(const Hex* hex, HexDirection direction) const;
  std::vector<Hex*> GetNeighbors(const Hex* hex) const;
  std::vector<Hex*> GetAllHexes(const AState* state) const;

  template <class T>
  std::vector<T*> GetBuildings(const AState* state) const;
  template <class T>
  std::vector<Hex*> GetHexesWith(const AState* state) const;

  bool IsFreePlaceLeftIn(const AState* state) const;
  bool IsRandomHexSuitable(const Hex* hex, const AState* targetState, bool doReturnOnlyEmpty) const;
  // Chance for walking figures comes from the cosmetic source; everything else from the rules'.
  Hex* GetRandomHexInPlace(const AState* state, bool doReturnOnlyEmpty, engine::Random* chance = nullptr) const;
  Hex* GetRandomHexInPlaceRow(const AState* state, int row, bool doReturnOnlyEmpty) const;
  Hex* GetRandomHexInPlaceColumn(const AState* state, int column, bool doReturnOnlyEmpty) const;
  Hex* GetSutableCandidate(MapDirection direction, Hex* hexToCheck, Hex* candidate, const AState* state,
                           bool doReturnOnlyEmpty) const;
  Hex* SearchEmptyNeighbor(Hex* candidate, const AState* state) const;
  // None when the state has no free hex to start from.
  Hex* GetFartestHex(const AState* state, MapDirection direction, int otherCoordinate, bool doReturnOnlyEmpty) const;
  Hex* GetFartestHexBorderline(const AState* state, MapDirection direction, int otherCoordinate,
                               bool doReturnOnlyEmpty) const;
  std::vector<Hex*> GetBorderline(const AState* state, const AState* opposite, MapDirection direction,
                                  bool retunOnlyUnwalledHexs) const;
  bool DoesBorderlineContainSoliders(const AState* state, const AState* enemy, MapDirection direction) const;
  // None when either end of the state's extent cannot be found (no free hex).
  Hex* GetCenterX(const AState* state, int y, int delta, bool DoReturnOnlyEmpty) const;
  static std::vector<HexDirection> MapDirectionToHexDirection(const Hex* hex, MapDirection direction);
  static MapDirection GetInvertedDirection(MapDirection direction);
  bool CanMoveWallCheck(const Hex* hex, const Hex* target) const;
  bool DoesWallMatchWithDirection(const Hex* start, const Hex* target) const;

  // The world rectangle the hexes cover, for the camera.
  std::pair<engine::Vec2, engine::Vec2> Bounds() const;

 protected:
  void Start() override;

 private:
  engine::Routine LoadMap();
  void FitCamera() const;
};

template <class T>
std::vector<T*> Map::GetBuildings(const AState* state) const {
  std::vector<T*> found;
  for (Hex* hex : GetAllHexes(state))
    if (auto* building = dynamic_cast<T*>(hex->buildable)) found.push_back(building);
  return found;
}

template <class T>
std::vector<Hex*> Map::GetHexesWith(const AState* state) const {
  std::vector<Hex*> found;
  for (Hex* hex : GetAllHexes(state))
    if (dynamic_cast<T*>(hex->buildable)) found.push_back(hex);
  return found;
}

}  // namespace game
