#include "app/Frame.h"

#include "app/views/Views.h"
#include "game/ui/SceneLoader.h"

namespace app {

Frame::Frame(SDL_Window* window, SDL_Renderer* renderer, const std::string& spritesFolder, float uiScale)
    : renderer_(renderer), sprites_(renderer, spritesFolder), world_(renderer, sprites_), ui_(window, renderer, uiScale) {}

void Frame::Draw(engine::Runtime& runtime, int width, int height, float deltaTime) {
  world_.Draw(runtime, width, height);
  ui_.NewFrame(width, height, deltaTime);
  auto sprite = [this](const std::string& name, float pixelWidth) -> ImTextureID {
    const auto& native = sprites_.Get(name, SpriteCache::kNativePixelsPerUnit);
    if (!native.texture || native.worldWidth <= 0) return nullptr;
    return sprites_.Get(name, pixelWidth / native.worldWidth).texture;
  };
  const std::string& scene = runtime.scene().name();
  if (scene == game::SceneLoader::LEVEL) views::DrawLevel(ui_, sprite);
  if (scene == game::SceneLoader::LOADING) views::DrawLoading(ui_, sprite);
  // The menu draws its gallery itself, under the panels of its own.
  if (scene == game::SceneLoader::MENU)
    views::DrawStart(ui_, sprite);
  else
    views::DrawEndingsGallery(ui_, sprite);
  if (television && television->IsShowing()) views::DrawStateTelevision(ui_, *television);
  ui_.Render();
}

}  // namespace app
