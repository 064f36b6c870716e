#include "game/core/LevelScene.h"

#include "engine/Display.h"
#include "engine/Runtime.h"
#include "game/characters/OffersController.h"
#include "game/chronicle/PaintingsController.h"
#include "game/core/Date.h"
#include "game/core/EndingsHolder.h"
#include "game/core/LevelController.h"
#include "game/core/Player.h"
#include "game/map/CameraBehavior.h"
#include "game/persistence/SaveLoadData.h"
#include "game/state/Reich.h"
#include "game/ui/EndingsLevelUI.h"
#include "game/ui/FinishMenu.h"
#include "game/ui/LevelUI.h"
#include "game/ui/NewDayMenu.h"
#include "game/ui/PauseMenu.h"

namespace game {


void BuildLevelScene(engine::Scene& scene) {
  auto& camera = scene.CreateObject("Main Camera");
  camera.AddComponent<engine::Camera>();
  camera.AddComponent<CameraBehavior>();
  scene.CreateObject("Global Volume").AddComponent<engine::PostProcessVolume>();

  // The registry outlives the level; a later level's copy removes itself.
  scene.CreateObject("Endings").AddComponent<EndingsHolder>();
  scene.CreateObject("Save data").AddComponent<SaveLoadData>();
  scene.CreateObject("Paintings").AddComponent<PaintingsController>();
  scene.CreateObject("Level controller").AddComponent<LevelController>();
  scene.CreateObject("Date").AddComponent<Date>();
  scene.CreateObject("Player").AddComponent<Player>();
  scene.CreateObject("Offers").AddComponent<OffersController>();

  auto& ui = scene.CreateObject("Canvas");
  ui.AddComponent<LevelUI>();
  ui.AddComponent<NewDayMenu>();
  ui.AddComponent<FinishMenu>();
  ui.AddComponent<PauseMenu>();
  ui.AddComponent<EndingsLevelUI>();

  scene.CreateObject("Reich").AddComponent<Reich>();
}

}  // namespace game
