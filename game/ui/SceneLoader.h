#pragma once
#include <string>

#include "engine/AutoCleanupSingleton.h"

namespace game {

// The one door between scenes: it remembers where the player is going while the
// loading screen stands in the way, and lives for the whole run of the program.
class SceneLoader : public engine::AutoCleanupSingleton<SceneLoader> {
  Z_COMPONENT(SceneLoader)
 public:
  static inline const std::string MENU = "Start";
  static inline const std::string LEVEL = "map";
  static inline const std::string LOADING = "LoadingScreen";

  // Where the next loading screen goes. A run that never sees the main menu
  // (a headless reign, a test) goes straight to the level; an empty target is
  // the program's own start, whose loading screen brings the main menu up.
  std::string sceneToLoadName = LEVEL;

  // Through the loading screen to `sceneName`.
  static void Load(const std::string& sceneName);
  // Straight to `sceneName`, without the loading screen.
  static void LoadScene(const std::string& sceneName);
  // Opens the loading screen at once, on its way to `sceneName` (empty: the start-up queue).
  static void OpenLoadingScreen(const std::string& sceneName);

 protected:
  void Awake() override;
};

}  // namespace game
