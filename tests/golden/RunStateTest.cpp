/*
 * Checks that changes made during one reign or one program do not reach the next. Both tests walk
 * a table of cases in which `leave` makes a change and `lingers` tells whether it can still be
 * seen. `lingers` must hold right after `leave`, so a change that never took hold cannot pass as
 * one that was cleared. It must then be false after another level load, or once another
 * TestRuntime stands.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/audio/Music.h"
#include "game/characters/Character.h"
#include "game/core/GameConfig.h"
#include "game/core/GameEvents.h"
#include "game/core/Player.h"
#include "game/core/Settings.h"
#include "game/persistence/Localization.h"
#include "game/ui/SceneLoader.h"
#include "support/LevelFixture.h"

namespace {

struct RunState : testing_support::LevelFixture {
  RunState() : LevelFixture({{"Language", 10}, {"GenderSession", 1}}) {}
};

TEST_F(RunState, NothingAReignLeavesBehindReachesTheNextLevel) {
  struct Case {
    const char* what;
    std::function<void()> leave;
    std::function<bool()> lingers;
  } cases[] = {
      {"Mandela's effect", [] { game::GameEvents::Instance()->EnableMandelaEffect(); },
       [] { return game::Character::isMandelaEffectEnabled; }},
      {"a paused clock (an end message leaves it so)", [this] { runtime().time.timeScale = 0; },
       [this] { return runtime().time.timeScale == 0; }},
      // A mirror of its setting, read again by every level.
      {"music switched off without its setting", [] { game::Music::isSoundEnabled = 1; },
       [] { return game::Music::isSoundEnabled == 1; }},
  };
  for (auto& c : cases) {
    LoadLevel();
    Run(3);
    c.leave();
    ASSERT_TRUE(c.lingers()) << c.what;
    runtime().LoadSceneNow(game::SceneLoader::LEVEL);
    // The new level runs for half a second before the look, so a value it puts right in its first
    // frames counts as cleared.
    Run(0.5);
    EXPECT_FALSE(c.lingers()) << c.what;
  }
}

TEST(FreshProgram, NothingClassWideOfOneTestRuntimeReachesTheNext) {
  struct Case {
    const char* what;
    std::function<void(testing_support::TestRuntime&)> leave;
    std::function<bool()> lingers;
  } cases[] = {
      {"the string tables",
       [](testing_support::TestRuntime& t) {
         // The tables are read by a component, so this case needs a scene object and a short run,
         // where the others set a static directly.
         t.Empty().CreateObject("Localization").AddComponent<game::Localization>();
         t.runtime.Run(0.1);
       },
       [] { return game::Localization::IsRead(); }},
      {"a setting", [](auto&) { game::Settings::letterByLetter = 1; },
       [] { return game::Settings::letterByLetter != 0; }},
      {"the ruler's gender", [](auto&) { game::Player::_gender = game::GenderType::Female; },
       [] { return game::Player::Gender() != game::GenderType::None; }},
      {"the map size", [](auto&) { game::GameConfig::mapSize = game::MapSize::Big; },
       [] { return game::GameConfig::mapSize != game::MapSize::Medium; }},
      {"a typed ruler name", [](auto&) { game::GameConfig::inputedSelfName = "Bob"; },
       [] { return !game::GameConfig::inputedSelfName.empty(); }},
      {"Mandela's effect", [](auto&) { game::Character::isMandelaEffectEnabled = true; },
       [] { return game::Character::isMandelaEffectEnabled; }},
  };
  for (auto& c : cases) {
    {
      // The inner block ends the first runtime before the next is built, as one program follows
      // another.
      testing_support::TestRuntime first;
      c.leave(first);
      ASSERT_TRUE(c.lingers()) << c.what;
    }
    // Nothing is loaded or stepped here: the reset has to be complete once the constructor
    // returns.
    testing_support::TestRuntime next;
    EXPECT_FALSE(c.lingers()) << c.what;
  }
}

}  // namespace
