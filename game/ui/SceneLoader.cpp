#include "game/ui/SceneLoader.h"

#include "engine/Runtime.h"

namespace game {

void SceneLoader::Awake() {
  AutoCleanupSingleton::Awake();
  // Kept from its first moment: it is often made just before the scene it was made in is replaced.
  if (!gameObject().IsDestroyed()) engine::Runtime::Current().DontDestroyOnLoad(gameObject());
}

void SceneLoader::Load(const std::string& sceneName) {
  Instance()->sceneToLoadName = sceneName;
  LoadScene(LOADING);
}

void SceneLoader::LoadScene(const std::string& sceneName) {
  auto& runtime = engine::Runtime::Current();
  // A scene left from the pause menu or the end screen must not open frozen.
  runtime.time.timeScale = 1;
  runtime.LoadScene(sceneName);
}

void SceneLoader::OpenLoadingScreen(const std::string& sceneName) {
  Instance()->sceneToLoadName = sceneName;
  engine::Runtime::Current().LoadSceneNow(LOADING);
}

}  // namespace game
