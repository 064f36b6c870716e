/*
 * Opens the loading screen and, once started in its scene, gives it a queue whose one step loads
 * the main menu.
 */
#include "game/menu/AppStratup.h"

#include <memory>
#include <vector>

#include "engine/Log.h"
#include "game/menu/MenuLoadingOperation.h"
#include "game/ui/LoadingMenu.h"
#include "game/ui/SceneLoader.h"

namespace game {

void AppStratup::Launch() { SceneLoader::OpenLoadingScreen(""); }

void AppStratup::Start() {
  auto* screen = LoadingMenu::Instance();
  if (!screen) {
    engine::Log::Error("AppStratup found no loading screen to run the start-up queue on");
    return;
  }
  // The queue owns its steps; moving it hands that ownership to the screen.
  std::vector<std::unique_ptr<ILoadingOperation>> queue;
  queue.push_back(std::make_unique<MenuLoadingOperation>());
  screen->Load(std::move(queue));
}

}  // namespace game
