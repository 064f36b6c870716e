/*
 * Checks the random world events in their two stages: draws at the start decide which may happen,
 * and repeated checks then bring them about once their conditions hold. The fixture stops the
 * level's own routines and runs the checks by hand, while the test of the odds uses an empty
 * scene.
 */
#include <gtest/gtest.h>

#include "game/core/Date.h"
#include "game/core/GameEvents.h"
#include "game/state/Sealand.h"
#include "game/ui/LevelUI.h"
#include "support/LevelFixture.h"

using namespace game;

namespace {

struct GameEventsTest : testing_support::LevelFixture {
  GameEventsTest() : LevelFixture({{"Language", 10}, {"GenderSession", 1}}) {}
  GameEvents* events = nullptr;
  void SetUp() override {
    LoadLevel();
    Run(0.1);
    events = GameEvents::Instance();
    events->StopAllRoutines();  // the tests run the checks themselves
  }
  void Checks(int passes) {
    for (int i = 0; i < passes; ++i) events->RunChecks();
  }
};

TEST_F(GameEventsTest, BaldingWaitsForDaySixAndThenShowsItsBoard) {
  // Overrides the start's draw, which leaves the day as the one thing that differs between the two
  // runs of checks.
  events->doStartBalding = true;
  Date::Instance()->SetDay(5);
  Checks(300);
  EXPECT_FALSE(events->isBalding);
  Date::Instance()->SetDay(6);
  Checks(300);
  EXPECT_TRUE(events->isBalding);
  EXPECT_TRUE(LevelUI::instance()->informationBoard.shown);
}

TEST_F(GameEventsTest, WithoutStephanOrAngelTheirEventsNeverHappen) {
  // Forced on, so an unlucky draw cannot be the reason that nothing happens.
  events->doCreateSealand = events->doEnableMandela = events->doStartSuicideWave = true;
  Date::Instance()->SetDay(20);
  Checks(500);
  EXPECT_EQ(runtime().FindObjectOfType<Sealand>(), nullptr);
  EXPECT_FALSE(events->isMandelaEffectEnabled);
  EXPECT_FALSE(events->isSuicideVaweStarted);
}

TEST(GameEventsDraws, TheDrawsAreMadeOnceAtTheStartWithTheirOdds) {
  testing_support::TestRuntime t;
  auto& scene = t.Empty();
  int sealand = 0, suicide = 0, balding = 0, mandela = 0;
  const int levels = 2000;
  for (int i = 0; i < levels; ++i) {
    auto& holder = scene.CreateObject("World events");
    auto* e = holder.AddComponent<GameEvents>();
    t.runtime.Step(0.01);  // Start: the four draws
    sealand += e->doCreateSealand;
    suicide += e->doStartSuicideWave;
    balding += e->doStartBalding;
    mandela += e->doEnableMandela;
    scene.Destroy(holder);
    t.runtime.Step(0.01);
  }
  // The slack is about three standard deviations: for 1/4 it is sqrt(0.25 * 0.75 / 2000) = 0.0097
  // against 0.03, so 440 to 560 levels of the 2000 pass.
  EXPECT_NEAR(sealand / double(levels), 1 / 4.0, 0.03);
  EXPECT_NEAR(suicide / double(levels), 1 / 7.0, 0.025);
  EXPECT_NEAR(balding / double(levels), 1 / 9.0, 0.02);
  EXPECT_NEAR(mandela / double(levels), 1 / 15.0, 0.02);
}

}  // namespace
