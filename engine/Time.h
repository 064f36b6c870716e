#pragma once
#include <cstdint>

namespace engine {

// The frame clock. Game time runs at timeScale (0 = paused); real time always runs.
struct Time {
  double timeScale = 1.0;
  double deltaTime = 0.0;          // scaled step of the current frame
  double unscaledDeltaTime = 0.0;  // real step of the current frame
  double time = 0.0;               // scaled seconds since the runtime began
  double unscaledTime = 0.0;       // real seconds since the runtime began
  uint64_t frameCount = 0;

  void Advance(double realStep) {
    unscaledDeltaTime = realStep;
    deltaTime = realStep * timeScale;
    time += deltaTime;
    unscaledTime += realStep;
    ++frameCount;
  }
};

// The rules move in ticks of one fixed length in every mode, so a seed plays
// the same reign at any frame rate. A window turns the time its frames really
// took into whole ticks; what is left over waits for the next frame.
class FixedStep {
 public:
  static constexpr double kTick = 1.0 / 30.0;
  // A stalled frame (a dragged window, a debugger) must not leap the reign
  // forward: past this many ticks the rest of the stall is dropped.
  static constexpr int kMostTicksPerFrame = 8;

  int TicksFor(double elapsed) {
    pending_ += elapsed > 0 ? elapsed : 0;
    int ticks = 0;
    while (pending_ + kSlack >= kTick && ticks < kMostTicksPerFrame) {
      pending_ -= kTick;
      ++ticks;
    }
    if (pending_ >= kTick) pending_ = 0;
    return ticks;
  }

 private:
  static constexpr double kSlack = 1e-9;  // two 1/60 s frames make one tick despite rounding
  double pending_ = 0;
};

}  // namespace engine
