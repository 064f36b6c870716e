#pragma once
#include <string>

namespace game {

// Scene changes go through here, so every change passes the same door.
struct SceneLoader {
  static inline const std::string MENU = "Start";
  static inline const std::string LEVEL = "map";
  static inline const std::string LOADING = "LoadingScreen";
  static void LoadScene(const std::string& name);
  // Whether this build has a main menu to go back to yet.
  static bool MainMenuExists();
};

}  // namespace game
