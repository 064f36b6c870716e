#pragma once
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/autoplay/DayReport.h"
#include "game/core/Date.h"
#include "game/ui/SceneLoader.h"

namespace testing_support {

// A seeded reign played by the automatic player through the loading screen, as
// the headless program plays it, but on frames of the given real lengths (used
// in turn), which the runtime's fixed step turns into ticks as the window does.
// Answers the day lines and, last, how the reign ended.
inline std::vector<std::string> PlayReign(engine::Runtime& runtime, uint64_t seed, double seconds,
                                          const std::vector<double>& frames, const std::string& autoplay = "random",
                                          bool moveSoldiers = false) {
  // Owned with the callback too: the level may tick on after this returns.
  auto lines = std::make_shared<std::vector<std::string>>();
  engine::FixedStep step;
  size_t next = 0;
  // Frames until `done`; a tick that brings it about ends the frame's ticks.
  auto playUntil = [&](auto done) {
    while (!done())
      for (int ticks = step.TicksFor(frames[next++ % frames.size()]); ticks > 0 && !done(); --ticks)
        runtime.Step(engine::FixedStep::kTick);
  };
  runtime.LoadSceneNow(game::SceneLoader::LOADING);
  playUntil([&] { return runtime.scene().name() == game::SceneLoader::LEVEL; });
  runtime.scene()
      .CreateObject("Automatic player")
      .AddComponent<game::AutoPlayer>(game::ParseAutoplayMode(autoplay), seed)
      ->moveSoldiers = moveSoldiers;
  game::Date::Instance()->OnDayTicked.push_back([lines] { lines->push_back(game::DayReport::Day().dump()); });
  const uint64_t end = runtime.time.frameCount + std::llround(seconds / engine::FixedStep::kTick);
  playUntil([&] { return runtime.time.frameCount >= end || game::DayReport::Ending() != "running"; });
  lines->push_back(game::DayReport::Ending());
  return *lines;
}

// Where two reigns part: the first day line that differs, for a failure message.
inline std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  for (size_t i = 0; i < a.size() || i < b.size(); ++i) {
    const std::string left = i < a.size() ? a[i] : "(no line)", right = i < b.size() ? b[i] : "(no line)";
    if (left != right) return "line " + std::to_string(i + 1) + ":\n  " + left + "\n  " + right;
  }
  return "none";
}

}  // namespace testing_support
