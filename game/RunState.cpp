#include "game/RunState.h"

#include "engine/Runtime.h"
#include "game/audio/Music.h"
#include "game/characters/Character.h"
#include "game/core/GameConfig.h"
#include "game/core/Player.h"
#include "game/core/Settings.h"
#include "game/menu/MainScene.h"
#include "game/persistence/Localization.h"
#include "game/platform/GameServices.h"
#include "game/records/HallOfFame.h"
#include "game/ui/Tutorial.h"

namespace game {

// Not listed, because nothing of a reign can linger in them: the scene
// singletons' caches and the states' own (dropped with their object), the
// registries of characters and of template kinds (filled once from code), the
// level controller's offer pace and day of war (constants nothing writes), the
// log's sink and which runtime is current (the program's plumbing).

void ResetRun() {
  // A world event of the last reign; names and biographies start plain again.
  Character::isMandelaEffectEnabled = false;
  // A new level is a new reign in the hall of fame.
  HallOfFame::ForgetReign();
  // The last reign may have ended on a paused screen; a new one runs.
  if (engine::Runtime::HasCurrent()) engine::Runtime::Current().time.timeScale = 1;
}

void ResetProgram() {
  ResetRun();
  Localization::Reset();
  // Mirrors of the preferences, read again by every level.
  Settings::letterByLetter = 0;
  Settings::enableFullscreen = false;
  Settings::doZoomIn = true;
  Settings::canZoomOut = true;
  Settings::doShowFightEffects = true;
  Settings::performanceMode = PerformanceMode::Performance;
  Settings::_currentLanguage = SystemLanguage::English;
  Music::isSoundEnabled = 0;
  Player::_gender = GenderType::None;
  GameServices::ForgetSignIn();
  // The program's window says so when it opens; nothing else teaches.
  Tutorial::isPlayerAtTheKeys = false;
  // No screen changes the configuration; a test may.
  GameConfig::inputedSelfName.clear();
  GameConfig::mapSize = MapSize::Medium;
  // The event card's link opened in this run of the program.
  MainScene::showedEventThisSession = false;
}

}  // namespace game
