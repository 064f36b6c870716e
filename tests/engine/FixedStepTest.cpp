/*
 * Checks that FixedStep turns frame lengths into whole ticks of a thirtieth of a second and
 * carries the remainder to the next frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Time.h"

using engine::FixedStep;

namespace {

TEST(FixedStep, FramesOfAnyLengthBecomeWholeTicksAndAStallIsCut) {
  const double tick = FixedStep::kTick;
  struct Case {
    const char* what;
    std::vector<double> frames;
    std::vector<int> ticks;
  } cases[] = {
      {"one tick a frame", {tick, tick, tick}, {1, 1, 1}},
      {"vsync at 60 Hz", {1.0 / 60, 1.0 / 60, 1.0 / 60, 1.0 / 60}, {0, 1, 0, 1}},
      {"a slow machine at 20 Hz", {0.05, 0.05, 0.05, 0.05}, {1, 2, 1, 2}},
      {"a stall: at most a few ticks, the rest is dropped", {5.0, tick}, {FixedStep::kMostTicksPerFrame, 1}},
      {"a clock that went backwards counts as nothing", {-1.0, tick}, {0, 1}},
  };
  for (auto& c : cases) {
    // Each case needs a fresh counter because leftover time carries over: at 20 Hz a frame is 1.5
    // ticks, giving 1, then 2.
    FixedStep step;
    std::vector<int> got;
    for (double frame : c.frames) got.push_back(step.TicksFor(frame));
    EXPECT_EQ(got, c.ticks) << c.what;
  }
}

TEST(FixedStep, LongRunsOfSmallFramesLoseNoTick) {
  FixedStep step;
  int ticks = 0;
  // Each frame is 30/144 of a tick, so rounding errors could pile up over 8640 additions.
  for (int i = 0; i < 144 * 60; ++i) ticks += step.TicksFor(1.0 / 144);  // a minute at 144 Hz
  EXPECT_EQ(ticks, 30 * 60);
}

}  // namespace
