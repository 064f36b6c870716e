/*
 * Checks how routines wait, resume and stop. Recorder's coroutines append to the fixture's list of
 * steps, and the tests advance the runtime frame by frame and compare that list. StartRoutine runs
 * a coroutine up to its first wait; after that the scheduler resumes it in the frame where its
 * deadline falls, unless the routine was stopped or its object hidden or destroyed. The returned
 * handle names the routine for StopRoutine and IsRunning.
 */
#include <gtest/gtest.h>

#include "support/TestRuntime.h"

using namespace engine;
using testing_support::TestRuntime;

namespace {

class Recorder : public Component {
  Z_COMPONENT(Recorder)
 public:
  explicit Recorder(std::vector<std::string>& log) : steps(log) {}
  std::vector<std::string>& steps;  // outlives the component

  // The tag is taken by value so that it lives in the coroutine's own frame; a reference to the
  // caller's temporary would dangle after the first wait.
  Routine GameWait(double seconds, std::string tag) {
    steps.push_back(tag + ":begin");
    co_await WaitForSeconds{seconds};
    steps.push_back(tag + ":end");
  }
  Routine RealWait(double seconds) {
    co_await WaitForSecondsRealtime{seconds};
    steps.push_back("real");
  }
  // Logs on resuming and nothing before, so the list shows the pure wake-up order.
  Routine Wait(WaitKind kind, double seconds, std::string tag) {
    if (kind == WaitKind::GameTime) co_await WaitForSeconds{seconds};
    if (kind == WaitKind::RealTime) co_await WaitForSecondsRealtime{seconds};
    if (kind == WaitKind::NextFrame) co_await NextFrame{};
    steps.push_back(tag);
  }
  Routine Frames() {
    co_await NextFrame{};
    steps.push_back("frame1");
    co_await NextFrame{};
    steps.push_back("frame2");
  }
  Routine StopsItself() {
    // The first step runs inside StartRoutine, before the test has stored the handle in self, so
    // the stop has to come a frame later.
    co_await NextFrame{};
    steps.push_back("before");
    StopRoutine(self);  // stopped while it runs: it ends at its next wait
    co_await NextFrame{};
    steps.push_back("never");
  }
  Routine Destroyer() {
    co_await WaitForSeconds{1};
    // Destruction stops the routines at the end of the frame, so the next line still runs but the
    // wait after it never returns.
    gameObject().scene().Destroy(gameObject());
    steps.push_back("destroyed-self");
    co_await WaitForSeconds{1};
    steps.push_back("after-destroy");
  }
  Routine TwoWaits() {
    co_await WaitForSeconds{0.3};
    steps.push_back("first");
    co_await WaitForSeconds{0.5};
    steps.push_back("second");
  }
  RoutineHandle self;
};

struct RoutineTest : ::testing::Test {
  TestRuntime t;
  std::vector<std::string> steps;
  Recorder* r = nullptr;
  void SetUp() override { r = t.Empty().CreateObject("r").AddComponent<Recorder>(steps); }
  // Steps n frames of dt real seconds each; game time advances by dt times timeScale.
  void Frames(int n, double dt = 0.1) {
    for (int i = 0; i < n; ++i) t.runtime.Step(dt);
  }
};

TEST_F(RoutineTest, FirstStepRunsInsideStartAndTheRestAtTheDeadline) {
  r->StartRoutine(r->GameWait(1.0, "a"));
  EXPECT_EQ(r->steps, (std::vector<std::string>{"a:begin"}));
  Frames(9);  // 0.9 s: one frame short
  EXPECT_EQ(r->steps.size(), 1u);
  Frames(1);  // exactly 1.0 s
  EXPECT_EQ(r->steps.back(), "a:end");
}

TEST_F(RoutineTest, RoutinesResumeInTheOrderTheyWereStarted) {
  r->StartRoutine(r->GameWait(0.5, "a"));
  r->StartRoutine(r->GameWait(0.5, "b"));
  r->StartRoutine(r->GameWait(0.2, "c"));
  // a and b tie at 0.5 s and keep their start order, while c is due at 0.2 s.
  Frames(5);
  EXPECT_EQ(r->steps, (std::vector<std::string>{"a:begin", "b:begin", "c:begin", "c:end", "a:end", "b:end"}));
}

TEST_F(RoutineTest, RoutinesDueInOneFrameResumeByDeadlineAndTiesInStartOrder) {
  struct Started {
    WaitKind kind;
    double seconds;
    const char* tag;
  };
  const auto game = WaitKind::GameTime, real = WaitKind::RealTime, frame = WaitKind::NextFrame;
  struct Case {
    double timeScale;
    std::vector<Started> started;
    std::vector<std::string> order;
  } cases[] = {
      {1, {{game, 0.5, "a"}, {game, 0.3, "b"}, {game, 0.5, "c"}}, {"b", "a", "c"}},
      {1, {{game, 0.5, "game"}, {real, 0.2, "real"}, {frame, 0, "frame"}}, {"frame", "real", "game"}},
      // Twice as fast: 0.6 s of game time runs out after 0.3 s of real time.
      {2, {{real, 0.4, "real"}, {game, 0.6, "game"}}, {"game", "real"}},
  };
  for (auto& c : cases) {
    // One runtime serves the cases in turn, and each case finishes its routines within its single
    // long frame.
    steps.clear();
    t.runtime.time.timeScale = c.timeScale;
    for (auto& s : c.started) r->StartRoutine(r->Wait(s.kind, s.seconds, s.tag));
    Frames(1, 1.0);  // one long frame: all of them come due in it
    EXPECT_EQ(steps, c.order) << c.order.front();
  }
}

TEST_F(RoutineTest, GameTimeStandsStillAtScaleZeroWhileRealTimeRuns) {
  r->StartRoutine(r->GameWait(1.0, "g"));
  r->StartRoutine(r->RealWait(1.0));
  t.runtime.time.timeScale = 0;
  // Three real seconds pass, and the game clock gains nothing.
  Frames(30);
  EXPECT_EQ(r->steps, (std::vector<std::string>{"g:begin", "real"}));
  t.runtime.time.timeScale = 2;  // twice as fast: 0.5 s of real time is enough
  // This gives 0.8 s of game time, 0.2 s short; the fifth frame completes it.
  Frames(4);
  EXPECT_EQ(r->steps.size(), 2u);
  Frames(1);
  EXPECT_EQ(r->steps.back(), "g:end");
}

TEST_F(RoutineTest, NextFrameWaitsExactlyOneFrame) {
  r->StartRoutine(r->Frames());
  EXPECT_TRUE(r->steps.empty());
  Frames(1);
  EXPECT_EQ(r->steps, (std::vector<std::string>{"frame1"}));
  Frames(1);
  EXPECT_EQ(r->steps.back(), "frame2");
}

TEST_F(RoutineTest, StoppedRoutinesNeverResume) {
  auto h = r->StartRoutine(r->GameWait(0.5, "a"));
  EXPECT_TRUE(t.runtime.scheduler.IsRunning(h));
  r->StopRoutine(h);
  EXPECT_FALSE(t.runtime.scheduler.IsRunning(h));
  // Twice the length of the wait passes, and the rest of the routine still does not run.
  Frames(10);
  EXPECT_EQ(r->steps, (std::vector<std::string>{"a:begin"}));
}

// Each wait of a routine counts from where the last one ended, however long the
// one before it was.
TEST_F(RoutineTest, ASecondWaitHoldsForItsOwnLength) {
  r->StartRoutine(r->TwoWaits());
  Frames(2);
  EXPECT_TRUE(steps.empty());
  Frames(1);
  EXPECT_EQ(steps, (std::vector<std::string>{"first"}));
  // The first wait ended at 0.3 s, so the second is due at 0.8 s: seven frames are too few, the
  // eighth brings it.
  Frames(4);
  EXPECT_EQ(steps, (std::vector<std::string>{"first"}));
  Frames(1);
  EXPECT_EQ(steps, (std::vector<std::string>{"first", "second"}));
}

// Handles keep naming their own routines while routines started before them end
// and leave the list.
TEST_F(RoutineTest, AHandleFindsItsRoutineAfterOlderOnesEnded) {
  std::vector<RoutineHandle> handles;
  // Deadlines run from 0.15 s to 1.05 s in steps of 0.1; the extra 0.05 puts them between frames,
  // so rounding in the clock cannot shift one into another frame.
  for (int i = 0; i < 10; ++i) handles.push_back(r->StartRoutine(r->GameWait(0.1 * (i + 1) + 0.05, std::to_string(i))));
  Frames(4);  // 0, 1 and 2 are over
  for (int i = 0; i < 10; ++i) EXPECT_EQ(t.runtime.scheduler.IsRunning(handles[i]), i > 2) << i;
  r->StopRoutine(handles[5]);
  r->StopRoutine(handles[7]);
  r->StopRoutine(handles[1]);  // long over: stops nothing else
  EXPECT_TRUE(t.runtime.scheduler.IsRunning(handles[6]));
  EXPECT_FALSE(t.runtime.scheduler.IsRunning(handles[7]));
  // This reaches 1.4 s, past the last deadline, so the scheduler must end up empty.
  Frames(10);
  std::vector<std::string> ended;
  for (const std::string& step : steps)
    if (step.ends_with(":end")) ended.push_back(step);
  EXPECT_EQ(ended, (std::vector<std::string>{"0:end", "1:end", "2:end", "3:end", "4:end", "6:end", "8:end", "9:end"}));
  EXPECT_EQ(t.runtime.scheduler.Count(), 0u);
}

TEST_F(RoutineTest, ARoutineMayStopItself) {
  r->self = r->StartRoutine(r->StopsItself());
  Frames(3);
  EXPECT_EQ(r->steps, (std::vector<std::string>{"before"}));
  EXPECT_EQ(t.runtime.scheduler.Count(), 0u);
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutinesAtTheEndOfTheFrame) {
  r->StartRoutine(r->Destroyer());
  r->StartRoutine(r->GameWait(5, "other"));
  Frames(30);
  // The recorder has been destroyed by now, so the list is read from the fixture and not through
  // r.
  EXPECT_EQ(steps, (std::vector<std::string>{"other:begin", "destroyed-self"}));
  EXPECT_EQ(t.runtime.scheduler.Count(), 0u);
}

TEST_F(RoutineTest, HidingTheObjectStopsItsRoutinesAndAHiddenObjectCannotStartOne) {
  r->StartRoutine(r->GameWait(0.5, "a"));
  r->gameObject().SetActive(false);
  Frames(10);
  EXPECT_EQ(r->steps, (std::vector<std::string>{"a:begin"}));
  testing_support::LogCapture log;
  // A refused start returns a handle that tests false, and the log says why.
  EXPECT_FALSE(r->StartRoutine(r->GameWait(0.5, "b")));
  EXPECT_TRUE(log.Contains("inactive"));
}

}  // namespace
