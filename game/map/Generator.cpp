#include "game/map/Generator.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "game/map/Hex.h"
#include "game/state/Dystopia.h"
#include "game/state/NeutralTerritory.h"
#include "game/state/Reich.h"
#include "game/state/Utopia.h"

#define STB_PERLIN_IMPLEMENTATION
#include <stb/stb_perlin.h>

namespace game {

float Generator::PerlinNoise(float x, float y) {
  // stb's noise lies in about [-0.9, 1] around 0; the map wants it around 0.5.
  return 0.5f + 0.5f * stb_perlin_noise3(x, y, 0.0f, 0, 0, 0);
}

HexGrid Generator::CreateHexTileMap(int numColumns, int numRows) {
  auto& random = engine::Runtime::Current().random;
  const float seedX = static_cast<float>(random.Range(0, 10000));
  const float seedY = static_cast<float>(random.Range(0, 10000));
  HexGrid grid(static_cast<size_t>(numColumns), std::vector<Hex*>(static_cast<size_t>(numRows), nullptr));
  for (int column = 0; column < numColumns; ++column)
    for (int row = 0; row < numRows; ++row) {
      _hex = nullptr;
      CreateHex(seedX, seedY, column, row, numColumns, numRows);
      grid[static_cast<size_t>(column)][static_cast<size_t>(row)] = _hex;
    }
  return grid;
}

void Generator::CreateHex(float seedX, float seedY, int column, int row, int numColumns, int numRows) {
  auto& runtime = engine::Runtime::Current();
  engine::GameObject* object = runtime.templates.Instantiate(gameObject().scene(), hexTemplate, &gameObject());
  Hex* hex = object ? object->GetComponent<Hex>() : nullptr;
  if (!hex) {
    engine::Log::Error("Generator: the template " + hexTemplate + " makes no hex");
    return;
  }
  hex->SetPositionData(column, row);
  const float noise = GeneratePerlinNoise(static_cast<float>(column), static_cast<float>(row),
                                          static_cast<float>(numColumns), static_cast<float>(numRows), seedX, seedY);
  const float gradient = GenerateGradient(noise, static_cast<float>(column), static_cast<float>(numColumns));
  hex->SetData(GetStateFromGradient(gradient), ReliefType::Plain);
  _hex = hex;
}

float Generator::GeneratePerlinNoise(float x, float y, float width, float height, float seedX, float seedY) {
  const float sample = PerlinNoise(seedX + (x / width) / noiseResolution, seedY + (y / height) / noiseResolution);
  return std::clamp(sample, 0.0f, 1.0f);
}

float Generator::GenerateGradient(float noise, float x, float width) { return x / width + (noise - 0.5f) * 0.25f; }

AState* Generator::GetStateFromGradient(float value) {
  if (value < 0.27f) return Utopia::instance();
  if (value >= 0.27f && value < 0.65f) return Reich::instance();
  if (value >= 0.65f && value < 1.1f) return Dystopia::instance();
  return Reich::instance();
}

void Generator::GenerateWater(HexGrid& grid, HexCoordinate leftBottom, HexCoordinate rightUp) {
  AState* water = NeutralTerritory::Instance();
  for (size_t column = 0; column < grid.size(); ++column)
    for (size_t row = 0; row < grid[column].size(); ++row) {
      const int c = static_cast<int>(column), r = static_cast<int>(row);
      if (c < leftBottom.column || c > rightUp.column || r < leftBottom.row || r > rightUp.row) continue;
      if (Hex* hex = grid[column][row]) hex->SetData(water, ReliefType::Water);
    }
}

}  // namespace game
