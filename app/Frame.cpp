/*
 * Draws the world and then the interface, either in full or only where something changed since the
 * kept frame. Draw prepares the world, builds the interface for the current scene and passes its
 * draw data to Compose, which tries the kept way first and draws everything when that is refused.
 * The kept way gathers changes from the map, the movers and the interface into one dirty region,
 * redraws those rectangles and copies the picture out.
 */
#include "app/Frame.h"

#include <backends/imgui_impl_sdlrenderer.h>

#include <unordered_map>

#include "app/views/Views.h"
#include "game/ui/SceneLoader.h"

namespace app {

Frame::Frame(SDL_Window* window, SDL_Renderer* renderer, const std::string& spritesFolder, float uiScale,
             const std::string& spriteStore)
    : renderer_(renderer),
      sprites_(renderer, spritesFolder, spriteStore),
      world_(renderer, sprites_),
      ui_(window, renderer, uiScale),
      frame_(renderer) {}

void Frame::Draw(engine::Runtime& runtime, int width, int height, float deltaTime) {
  world_.Prepare(runtime, width, height);
  ui_.NewFrame(width, height, deltaTime);
  // Turns a width in pixels into a scale: a sprite 2 world units wide asked for at 100 pixels is
  // fetched at 50 pixels per unit. A sprite without a width gives no texture, which also avoids
  // dividing by zero.
  auto sprite = [this](const std::string& name, float pixelWidth) -> ImTextureID {
    const float worldWidth = sprites_.WorldSize(name).first;
    if (worldWidth <= 0) return nullptr;
    return sprites_.Get(name, pixelWidth / worldWidth, SpriteCache::kInterfaceStep).texture;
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
  ImGui::Render();
  Compose(*ImGui::GetDrawData(), width, height);
  sprites_.EndFrame();
}

void Frame::Compose(ImDrawData& interface, int width, int height) {
  if (keepPictures && world_.kept() && ComposeKept(interface, width, height)) return;
  // The kept frame stays as it was: the next kept frame is told what changed since it.
  redrawnPixels_ = static_cast<long>(width) * height;
  world_.DrawAll();
  ImGui_ImplSDLRenderer_RenderDrawData(&interface);
}

// Where a mover was and where it is now, unless it stood still as it was.
void Frame::NoteMovers(DirtyRegion& dirty) {
  // The sprite pointers serve only as keys and are not followed here, so an entry may outlast its
  // sprite.
  std::unordered_map<const engine::SpriteRenderer*, WorldView::Mover> before;
  for (const WorldView::Mover& m : lastMovers_) before.emplace(m.sprite, m);
  lastMovers_ = world_.Movers();
  for (const WorldView::Mover& now : lastMovers_) {
    const auto was = before.find(now.sprite);
    if (was != before.end()) {
      if (was->second.look != now.look || !SDL_RectEquals(&was->second.bounds, &now.bounds)) {
        // The old place must be redrawn too, or the sprite's last image would stay behind there.
        dirty.Add(was->second.bounds);
        dirty.Add(now.bounds);
      }
      before.erase(was);
    } else {
      dirty.Add(now.bounds);
    }
  }
  // Movers found again were erased above, so what is left has gone and only its old place needs
  // drawing.
  for (const auto& [sprite, gone] : before) dirty.Add(gone.bounds);
}

bool Frame::ComposeKept(ImDrawData& interface, int width, int height) {
  constexpr std::uint64_t kComposed = 1;
  DirtyRegion dirty(width, height);
  if (!frame_.Holds(kComposed, width, height) || composedOnMap_ != world_.mapRedraws()) dirty.AddAll();
  composedOnMap_ = world_.mapRedraws();
  NoteMovers(dirty);
  uiChanges_.Compare(interface, dirty);
  if (!dirty.whole()) {
    std::vector<SDL_Rect> wholes = world_.WholeAreas();
    for (const SDL_Rect& area : UiWholeAreas(interface)) wholes.push_back(area);
    dirty.Swallow(wholes);
  }
  if (!frame_.Begin(kComposed, width, height)) return false;
  redrawnPixels_ = 0;
  // The rectangles do not overlap, so no pixel is counted twice. With nothing dirty the loop is
  // skipped, the count stays 0 and the kept picture is still copied out.
  for (const SDL_Rect& area : dirty.rects()) {
    redrawnPixels_ += static_cast<long>(area.w) * area.h;
    world_.DrawArea(area);
    RenderUiIn(renderer_, interface, area);
  }
  frame_.End();
  frame_.CopyTo(nullptr);
  return true;
}

}  // namespace app
