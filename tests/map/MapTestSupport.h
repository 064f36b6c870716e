#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Game.h"
#include "game/buildings/BuildingData.h"
#include "game/buildings/BuildingManager.h"
#include "game/core/Date.h"
#include "game/map/Generator.h"
#include "game/map/Hex.h"
#include "game/map/Map.h"
#include "game/persistence/Localization.h"
#include "game/state/Dystopia.h"
#include "game/state/NeutralTerritory.h"
#include "game/state/Reich.h"
#include "game/state/Utopia.h"
#include "game/ui/LevelUI.h"
#include "support/TestRuntime.h"

namespace map_tests {

// A bare level: string tables, clock, board, the map services and the three
// states, on a grid drawn by hand instead of a generated one.
struct GridScene : ::testing::Test {
  explicit GridScene(uint64_t seed = 3) : t(seed, {{"Language", 10}}) {
    game::RegisterGame(t.runtime);
    scene = &t.Empty();
    scene->CreateObject("Localization").AddComponent<game::Localization>();
    Run(0.1);  // the string tables load over a frame or two
    date = Make<game::Date>("Date");
    ui = Make<game::LevelUI>("Canvas");
    data = Make<game::BuildingData>("Building data");
    generator = Make<game::Generator>("Generator");
    map = Make<game::Map>("Map");
    map->loadingMode = game::LoadingMode::LoadFromFile;  // the test draws its own grid
    manager = Make<game::BuildingManager>("Building manager");
    utopia = Make<game::Utopia>("Utopia");
    reich = Make<game::Reich>("Reich");
    dystopia = Make<game::Dystopia>("Dystopia");
    water = game::NeutralTerritory::Instance();
  }

  template <class T>
  T* Make(const std::string& name) {
    return scene->CreateObject(name).AddComponent<T>();
  }

  game::AState* Owner(char c) const {
    switch (c) {
      case 'U':
        return utopia;
      case 'R':
        return reich;
      case 'D':
        return dystopia;
      case '~':
        return water;
      default:
        return nullptr;
    }
  }

  // Rows are given from the top (last row) down to row 0, one letter a hex:
  // U Utopia, R Reich, D Dystopia, ~ water.
  void Grid(const std::vector<std::string>& rowsTopDown) {
    const int rows = static_cast<int>(rowsTopDown.size());
    const int columns = static_cast<int>(rowsTopDown.front().size());
    map->mapSize = {columns, rows};
    map->hexes.assign(static_cast<size_t>(columns), std::vector<game::Hex*>(static_cast<size_t>(rows), nullptr));
    for (int row = 0; row < rows; ++row)
      for (int column = 0; column < columns; ++column) {
        auto* object = t.runtime.templates.Instantiate(*scene, "Hex", &generator->gameObject());
        auto* hex = object->GetComponent<game::Hex>();
        hex->SetPositionData(column, row);
        const char c = rowsTopDown[static_cast<size_t>(rows - 1 - row)][static_cast<size_t>(column)];
        hex->SetData(Owner(c), c == '~' ? game::ReliefType::Water : game::ReliefType::Plain);
        map->hexes[static_cast<size_t>(column)][static_cast<size_t>(row)] = hex;
      }
  }
  // Every hex owned by one state.
  void Grid(int columns, int rows, char owner) {
    Grid(std::vector<std::string>(static_cast<size_t>(rows), std::string(static_cast<size_t>(columns), owner)));
  }

  game::Hex* At(int column, int row) const { return map->TryToGetHex(column, row); }
  void Run(double seconds, double frame = 1.0 / 30.0) { t.runtime.Run(seconds, frame); }
  // Lets the states run their start routines (the Reich's takes 3.7 s) before a test acts.
  void Settle() { Run(4.0); }
  template <class T>
  int Count() {
    return static_cast<int>(t.runtime.FindObjectsOfType<T>().size());
  }

  testing_support::TestRuntime t;
  engine::Scene* scene = nullptr;
  game::Date* date = nullptr;
  game::LevelUI* ui = nullptr;
  game::BuildingData* data = nullptr;
  game::Generator* generator = nullptr;
  game::Map* map = nullptr;
  game::BuildingManager* manager = nullptr;
  game::Utopia* utopia = nullptr;
  game::Reich* reich = nullptr;
  game::Dystopia* dystopia = nullptr;
  game::AState* water = nullptr;
};

}  // namespace map_tests
