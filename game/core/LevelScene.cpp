/*
 * Puts together the level's objects in an order that their lookups depend on: camera, controllers,
 * interface, map, states, then the city builders and the audio. Components find one another at run
 * time through singletons or FindObjectOfType, and many of those lookups quietly skip what is
 * absent. A wrong order or a forgotten component can therefore show up as a missing effect and not
 * as an error.
 */
#include "game/core/LevelScene.h"

#include "engine/Display.h"
#include "engine/Runtime.h"
#include "game/audio/AudioPlayers.h"
#include "game/buildings/BuildingData.h"
#include "game/buildings/BuildingManager.h"
#include "game/buildings/DystopiaBuildingController.h"
#include "game/buildings/ReichBuildingController.h"
#include "game/buildings/StateBuildingController.h"
#include "game/characters/OffersController.h"
#include "game/chronicle/Diary.h"
#include "game/chronicle/NewsGeneartor.h"
#include "game/chronicle/NewsManager.h"
#include "game/chronicle/PaintingsController.h"
#include "game/chronicle/PresidentOffice.h"
#include "game/characters/Characters.h"
#include "game/chronicle/ReportController.h"
#include "game/core/Date.h"
#include "game/core/GameEvents.h"
#include "game/core/EndingsHolder.h"
#include "game/core/LevelController.h"
#include "game/core/Player.h"
#include "game/map/CameraBehavior.h"
#include "game/map/Generator.h"
#include "game/map/Map.h"
#include "game/map/MapNavigation.h"
#include "game/persistence/SaveLoadData.h"
#include "game/state/Dystopia.h"
#include "game/state/NeutralTerritory.h"
#include "game/state/Reich.h"
#include "game/state/Utopia.h"
#include "game/ui/BuisnessesList.h"
#include "game/ui/ButtonSwitchDiaryMode.h"
#include "game/ui/DiaryUI.h"
#include "game/ui/EndingsLevelUI.h"
#include "game/ui/HexInfo.h"
#include "game/ui/FinishMenu.h"
#include "game/ui/IndicatorUI.h"
#include "game/ui/OfferUI.h"
#include "game/ui/LevelUI.h"
#include "game/ui/NewDayMenu.h"
#include "game/ui/PauseMenu.h"
#include "game/ui/Tutorial.h"
#include "game/ui/WorldInfo.h"

namespace game {


void BuildLevelScene(engine::Scene& scene) {
  // The camera precedes the level controller, whose Awake runs Settings::Read. That call looks for
  // a camera to switch post-processing off and does nothing if it finds none.
  auto& camera = scene.CreateObject("Main Camera");
  camera.AddComponent<engine::Camera>();
  camera.AddComponent<CameraBehavior>();
  scene.CreateObject("Global Volume").AddComponent<engine::PostProcessVolume>();

  // The registry outlives the level; a later level's copy removes itself.
  scene.CreateObject("Endings").AddComponent<EndingsHolder>();
  scene.CreateObject("Save data").AddComponent<SaveLoadData>();
  scene.CreateObject("Paintings").AddComponent<PaintingsController>();
  scene.CreateObject("Level controller").AddComponent<LevelController>();
  // GameEvents and LevelController read the day from Date::Instance() with no null check, so a
  // level can't do without this object.
  scene.CreateObject("Date").AddComponent<Date>();
  scene.CreateObject("Player").AddComponent<Player>();
  scene.CreateObject("Characters").AddComponent<Characters>();
  scene.CreateObject("World events").AddComponent<GameEvents>();
  scene.CreateObject("Reports").AddComponent<ReportController>();

  // All the interface components share this one object. LevelController's Start leads to
  // ShowSelectGenderMenu, which skips the menu when LevelUI is absent, so the canvas has to exist
  // by then.
  auto& ui = scene.CreateObject("Canvas");
  ui.AddComponent<LevelUI>();
  ui.AddComponent<NewDayMenu>();
  ui.AddComponent<FinishMenu>();
  ui.AddComponent<PauseMenu>();
  ui.AddComponent<EndingsLevelUI>();
  ui.AddComponent<IndicatorUI>();
  ui.AddComponent<OfferUI>();
  ui.AddComponent<DiaryUI>();
  ui.AddComponent<ButtonSwitchDiaryMode>();
  ui.AddComponent<BuisnessesList>();
  ui.AddComponent<WorldInfo>();
  ui.AddComponent<Tutorial>();
  ui.AddComponent<PresidentOffice>();
  // The queue looks the card up when it is made.
  scene.CreateObject("Offers").AddComponent<OffersController>();

  // The map is generated on the first frame, before any state lays out its city.
  scene.CreateObject("Building data").AddComponent<BuildingData>();
  scene.CreateObject("Generator").AddComponent<Generator>();
  // The airship finds its take-off and landing hexes through the map and refuses a flight between
  // states without it.
  scene.CreateObject("Map").AddComponent<Map>();
  // GameEvents::BaseSeeland places the Sealand platform through this manager, with the prefab from
  // BuildingData and NeutralTerritory as the owner.
  scene.CreateObject("Building manager").AddComponent<BuildingManager>();
  scene.CreateObject("Hex info").AddComponent<HexInfo>();
  scene.CreateObject("Map navigation").AddComponent<MapNavigation>();

  // Sealand is left out on purpose: GameEvents takes the absence of a Sealand object to mean that
  // it has not been founded yet.
  scene.CreateObject("Reich").AddComponent<Reich>();
  scene.CreateObject("Utopia").AddComponent<Utopia>();
  scene.CreateObject("Dystopia").AddComponent<Dystopia>();
  scene.CreateObject("Neutral territory").AddComponent<NeutralTerritory>();
  scene.CreateObject("Diary").AddComponent<Diary>();
  auto& news = scene.CreateObject("News");
  news.AddComponent<NewsGeneartor>();
  news.AddComponent<NewsManager>();

  // Each main state carries its city builder on its own object.
  auto& runtime = engine::Runtime::Current();
  // Added only now, when the map objects, the building manager and all four territories exist. The
  // neutral territory gets no builder.
  if (auto* reich = runtime.FindObjectOfType<Reich>()) reich->gameObject().AddComponent<ReichBuildingController>();
  if (auto* utopia = runtime.FindObjectOfType<Utopia>()) utopia->gameObject().AddComponent<StateBuildingController>();
  if (auto* dystopia = runtime.FindObjectOfType<Dystopia>())
    dystopia->gameObject().AddComponent<DystopiaBuildingController>();
  // A level opened straight away, with no loading screen before it, brings its own sounds and music.
  AddAudioPlayers(scene);
}

}  // namespace game
