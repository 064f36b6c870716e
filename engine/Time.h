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

}  // namespace engine
