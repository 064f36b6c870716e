#pragma once
#include <gtest/gtest.h>

#include "game/Game.h"
#include "game/core/Player.h"
#include "game/core/Settings.h"
#include "game/persistence/Localization.h"
#include "game/ui/SceneLoader.h"
#include "support/TestRuntime.h"

namespace testing_support {

// A fresh level scene over the real assets.
struct LevelFixture : ::testing::Test {
  explicit LevelFixture(engine::PrefMap prefs = {}) : t(11, std::move(prefs)) { game::RegisterGame(t.runtime); }
  // Boots through the loading screen the first time, as the program does.
  void LoadLevel() {
    if (!t.runtime.FindObjectOfType<game::Localization>()) {
      t.runtime.LoadSceneNow(game::SceneLoader::LOADING);
      while (t.runtime.scene().name() != game::SceneLoader::LEVEL) t.runtime.Step(1.0 / 30.0);
    } else {
      t.runtime.LoadSceneNow(game::SceneLoader::LEVEL);
    }
  }
  void Run(double seconds, double frame = 1.0 / 30.0) { t.runtime.Run(seconds, frame); }
  engine::Runtime& runtime() { return t.runtime; }
  TestRuntime t;
};

}  // namespace testing_support
