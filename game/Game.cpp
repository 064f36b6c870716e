#include "game/Game.h"

#include "engine/Display.h"
#include "game/buildings/BuildingTemplates.h"
#include "game/characters/CharacterCatalog.h"
#include "game/core/LevelScene.h"
#include "game/map/Aerostat.h"
#include "game/menu/AppStratup.h"
#include "game/menu/MainScene.h"
#include "game/ui/LoadingMenu.h"
#include "game/ui/SceneLoader.h"
#include "game/units/UnitTemplates.h"

namespace game {

namespace {

// A template that is one picture, as the designer's values name it.
void AddSprite(engine::GameObject& object, const engine::TemplateValues& values, int order) {
  auto* sprite = object.AddComponent<engine::SpriteRenderer>();
  sprite->sprite = values.Get("sprite", "");
  sprite->sortingOrder = values.Get("sortingOrder", order);
}

void RegisterTemplates(engine::Templates& templates) {
  templates.Register("Aerostat", [](engine::GameObject& o, const engine::TemplateValues& v) {
    AddSprite(o, v, 20);
    auto* aerostat = o.AddComponent<Aerostat>();
    aerostat->speed = v.Get("speed", aerostat->speed);
    aerostat->landingDuration = v.Get("landingDuration", aerostat->landingDuration);
    o.transform.localPosition = {v.Get("x", 0.0f), v.Get("y", 0.0f), 0};
  });
  templates.Register("NuclearBomb",
                     [](engine::GameObject& o, const engine::TemplateValues& v) { AddSprite(o, v, 30); });
  templates.Register("Explosion", [](engine::GameObject& o, const engine::TemplateValues& v) {
    AddSprite(o, v, 25);
    // The blast grows and fades through its frames once.
    auto* blast = o.AddComponent<engine::SpriteAnimation>();
    blast->frames = v.Get("frames", std::vector<std::string>{});
    blast->framesPerSecond = v.Get("framesPerSecond", blast->framesPerSecond);
    blast->loop = false;
    o.scene().Destroy(o, v.Get("lifetime", 1.0));
  });
}

}  // namespace

void RegisterGame(engine::Runtime& runtime) {
  RegisterCharacters();
  RegisterTemplates(runtime.templates);
  RegisterMapTemplates(runtime.templates);
  RegisterUnitTemplates(runtime.templates);
  // Every level starts as fresh as the program's first.
  runtime.RegisterScene(SceneLoader::LEVEL, [](engine::Scene& scene) {
    ResetRun();
    BuildLevelScene(scene);
  });
  runtime.RegisterScene(SceneLoader::MENU, BuildMenuScene);
  // The loading screen with nowhere to go is the program's start: its queue brings up the menu.
  runtime.RegisterScene(SceneLoader::LOADING, [](engine::Scene& scene) {
    BuildLoadingScene(scene);
    if (SceneLoader::Instance()->sceneToLoadName.empty())
      scene.CreateObject("App start-up").AddComponent<AppStratup>();
  });
}

}  // namespace game
