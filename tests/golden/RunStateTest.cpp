#include <gtest/gtest.h>

#include <functional>

#include "game/characters/Character.h"
#include "game/core/GameEvents.h"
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
  };
  for (auto& c : cases) {
    LoadLevel();
    Run(3);
    c.leave();
    ASSERT_TRUE(c.lingers()) << c.what;
    runtime().LoadSceneNow(game::SceneLoader::LEVEL);
    Run(0.5);
    EXPECT_FALSE(c.lingers()) << c.what;
  }
}

}  // namespace
