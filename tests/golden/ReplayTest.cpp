#include <gtest/gtest.h>

#include "game/Game.h"
#include "support/Reign.h"
#include "support/TestRuntime.h"

namespace {

using testing_support::FirstDifference;
using testing_support::PlayReign;
using testing_support::TestRuntime;

constexpr double kSeconds = 300;

struct Road {
  uint64_t seed;
  const char* autoplay;
};
const Road kRoads[] = {{9, "decline"}, {5, "accept"}};

std::vector<std::string> Play(const Road& road, const std::vector<double>& frames) {
  TestRuntime t(road.seed);
  game::RegisterGame(t.runtime);
  return PlayReign(t.runtime, road.seed, kSeconds, frames, road.autoplay);
}

TEST(Replay, AWindowAtAnyFrameRatePlaysTheReignOfTheHeadlessRun) {
  // Vsync at 60 and 144 Hz, and a slow machine's jitter with a stall.
  const std::vector<std::vector<double>> windows = {
      {1.0 / 60}, {1.0 / 144}, {0.016, 0.017, 0.0168, 0.05, 0.001, 0.0333, 0.4}};
  for (const Road& road : kRoads) {
    const auto headless = Play(road, {engine::FixedStep::kTick});
    ASSERT_GT(headless.size(), 3u) << road.seed;
    for (const auto& frames : windows) {
      const auto window = Play(road, frames);
      EXPECT_TRUE(window == headless) << "seed " << road.seed << ", frames of " << frames[0] << " s, "
                                      << FirstDifference(window, headless);
    }
  }
}

// A headless reign draws nothing, so its pictures keep their frame and its little
// people stand where they were put; the reign itself must not notice. Played to
// its end, every automatic player, marching or not.
TEST(Replay, AReignNothingDrawsPlaysAsTheDrawnOne) {
  struct Reign {
    uint64_t seed;
    const char* autoplay;
    bool marching;
  };
  for (const Reign& reign : {Reign{4, "random", false}, Reign{8, "accept", true}, Reign{15, "decline", true},
                             Reign{16, "random", true}}) {
    std::vector<std::string> played[2];
    for (const bool drawn : {true, false}) {
      TestRuntime t(reign.seed);
      game::RegisterGame(t.runtime);
      t.runtime.drawn = drawn;
      played[drawn] =
          PlayReign(t.runtime, reign.seed, 86400, {engine::FixedStep::kTick}, reign.autoplay, reign.marching);
    }
    ASSERT_GT(played[true].size(), 3u) << reign.seed;
    EXPECT_NE(played[true].back(), "running") << reign.seed << ": the reign should reach its end";
    EXPECT_TRUE(played[false] == played[true])
        << "seed " << reign.seed << ", " << reign.autoplay << ": " << FirstDifference(played[false], played[true]);
  }
}

TEST(Replay, ASecondLevelPlaysItsSeedAsAFreshProgramDoes) {
  for (const Road& road : kRoads) {
    std::vector<std::string> again;
    engine::PrefMap kept;  // endings and the gender the first reign stored
    {
      TestRuntime t(road.seed);
      game::RegisterGame(t.runtime);
      PlayReign(t.runtime, road.seed, kSeconds, {engine::FixedStep::kTick}, road.autoplay);
      // Left on a paused screen (the next morning report), as a player may leave a reign.
      for (int guard = 0; t.runtime.time.timeScale != 0 && guard < 100000; ++guard)
        t.runtime.Step(engine::FixedStep::kTick);
      kept = t.runtime.prefs.backend().Load();
      t.runtime.Reseed(road.seed);
      again = PlayReign(t.runtime, road.seed, kSeconds, {engine::FixedStep::kTick}, road.autoplay);
    }
    TestRuntime fresh(road.seed, kept);
    game::RegisterGame(fresh.runtime);
    const auto first = PlayReign(fresh.runtime, road.seed, kSeconds, {engine::FixedStep::kTick}, road.autoplay);
    ASSERT_GT(first.size(), 3u) << road.seed;
    EXPECT_TRUE(again == first) << "seed " << road.seed << ", " << FirstDifference(again, first);
  }
}

}  // namespace
