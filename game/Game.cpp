#include "game/Game.h"

#include "engine/Display.h"
#include "game/audio/Music.h"
#include "game/buildings/BuildingTemplates.h"
#include "game/characters/CharacterCatalog.h"
#include "game/core/LevelScene.h"
#include "game/characters/Character.h"
#include "game/core/Player.h"
#include "game/core/Settings.h"
#include "game/persistence/Localization.h"
#include "game/map/Aerostat.h"
#include "game/ui/LoadingMenu.h"
#include "game/ui/SceneLoader.h"
#include "game/units/UnitTemplates.h"

namespace game {

namespace {

// A template that is one picture, as the designer's values name it.
void AddSprite(engine::GameObject& object, const nlohmann::json& values, int order) {
  auto* sprite = object.AddComponent<engine::SpriteRenderer>();
  sprite->sprite = values.value("sprite", "");
  sprite->sortingOrder = values.value("sortingOrder", order);
}

void RegisterTemplates(engine::Templates& templates) {
  templates.Register("Aerostat", [](engine::GameObject& o, const nlohmann::json& v) {
    AddSprite(o, v, 20);
    auto* aerostat = o.AddComponent<Aerostat>();
    aerostat->speed = v.value("speed", aerostat->speed);
    aerostat->landingDuration = v.value("landingDuration", aerostat->landingDuration);
    o.transform.localPosition = {v.value("x", 0.0f), v.value("y", 0.0f), 0};
  });
  templates.Register("NuclearBomb", [](engine::GameObject& o, const nlohmann::json& v) { AddSprite(o, v, 30); });
  templates.Register("Explosion", [](engine::GameObject& o, const nlohmann::json& v) {
    AddSprite(o, v, 25);
    // The blast grows and fades through its frames once.
    auto* blast = o.AddComponent<engine::SpriteAnimation>();
    blast->frames = v.value("frames", std::vector<std::string>{});
    blast->framesPerSecond = v.value("framesPerSecond", blast->framesPerSecond);
    blast->loop = false;
    o.scene().Destroy(o, v.value("lifetime", 1.0));
  });
}

}  // namespace

void ResetRun() {
  Localization::Reset();
  Settings::letterByLetter = 0;
  Settings::enableFullscreen = false;
  Settings::doZoomIn = true;
  Settings::canZoomOut = true;
  Settings::doShowFightEffects = true;
  Settings::performanceMode = PerformanceMode::Performance;
  Settings::_currentLanguage = SystemLanguage::English;
  Player::_gender = GenderType::None;
  Character::isMandelaEffectEnabled = false;
  Music::isSoundEnabled = 0;
}

void RegisterGame(engine::Runtime& runtime) {
  RegisterCharacters();
  RegisterTemplates(runtime.templates);
  RegisterMapTemplates(runtime.templates);
  RegisterUnitTemplates(runtime.templates);
  runtime.RegisterScene(SceneLoader::LEVEL, BuildLevelScene);
  // Until the main menu exists, the loading screen opens the level.
  runtime.RegisterScene(SceneLoader::LOADING, [](engine::Scene& s) { BuildLoadingScene(s, SceneLoader::LEVEL); });
}

}  // namespace game
