#pragma once
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "game/map/MapTypes.h"

namespace game {

class AState;
class Hex;

using HexGrid = std::vector<std::vector<Hex*>>;  // [column][row]

struct HexCoordinate {
  int column = 0, row = 0;
};

// Makes the hexes of a fresh map and hands the land out along a noisy
// west-to-east ramp: Utopia, then Reich, then Dystopia.
class Generator : public engine::Component {
  Z_COMPONENT(Generator)
 public:
  std::string hexTemplate = "Hex";
  static constexpr float noiseResolution = 0.65f;
  Hex* _hex = nullptr;

  HexGrid CreateHexTileMap(int numColumns, int numRows);
  void CreateHex(float seedX, float seedY, int column, int row, int numColumns, int numRows);
  static float GeneratePerlinNoise(float x, float y, float width, float height, float seedX, float seedY);
  static float GenerateGradient(float noise, float x, float width);
  static AState* GetStateFromGradient(float value);
  static void GenerateWater(HexGrid& grid, HexCoordinate leftBottom, HexCoordinate rightUp);

  // Two-dimensional gradient noise, about [0, 1] with mean 0.5.
  static float PerlinNoise(float x, float y);
};

}  // namespace game
