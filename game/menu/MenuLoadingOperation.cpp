#include "game/menu/MenuLoadingOperation.h"

#include "game/persistence/Localization.h"
#include "game/ui/LoadingMenu.h"
#include "game/ui/SceneLoader.h"

namespace game {

std::string MenuLoadingOperation::Description() const { return Localization::GetLocalized("ui_loading_mainMenu"); }

engine::Routine MenuLoadingOperation::Load(std::function<void(float)> onProgress) {
  onProgress(0.5f);
  // A scene of ours is made in one step, so the menu is ready as soon as it is
  // asked for; it comes up when the loading screen steps aside.
  if (auto* screen = LoadingMenu::Instance()) screen->LoadAdditive(SceneLoader::MENU);
  co_await engine::WaitForSecondsRealtime{0.001};
  onProgress(1.0f);
}

}  // namespace game
