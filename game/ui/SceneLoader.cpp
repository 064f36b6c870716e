#include "game/ui/SceneLoader.h"

#include "engine/Runtime.h"

namespace game {

void SceneLoader::LoadScene(const std::string& name) {
  auto& runtime = engine::Runtime::Current();
  runtime.time.timeScale = 1;
  runtime.LoadScene(name);
}

bool SceneLoader::MainMenuExists() { return engine::Runtime::Current().HasScene(MENU); }

}  // namespace game
