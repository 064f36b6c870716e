#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "game/RunState.h"
#include "support/FakePlatform.h"

namespace testing_support {

// A runtime over the real assets, memory preferences and recording fakes. Each
// one is a fresh start of the program: nothing class-wide of an earlier test
// lingers.
struct TestRuntime {
  explicit TestRuntime(uint64_t seed = 7, engine::PrefMap prefs = {}, std::string assets = ZENTRAVIA_SOURCE_DIR "/assets")
      : runtime(Options(seed, std::move(prefs), std::move(assets), platform)) {
    game::ResetProgram();
  }

  static engine::RuntimeOptions Options(uint64_t seed, engine::PrefMap prefs, std::string assets, FakePlatform& platform) {
    engine::RuntimeOptions options;
    options.seed = seed;
    options.assetsRoot = std::move(assets);
    options.preferences = std::make_unique<engine::MemoryPreferences>(std::move(prefs));
    options.platform = platform.Get();
    return options;
  }

  engine::Scene& Empty(const std::string& name = "test") {
    runtime.RegisterScene(name, [](engine::Scene&) {});
    runtime.LoadSceneNow(name);
    return runtime.scene();
  }

  FakePlatform platform;
  engine::Runtime runtime;
};

// Collects log lines while it lives.
struct LogCapture {
  LogCapture() {
    previous = engine::Log::SetSink([this](engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
  }
  ~LogCapture() { engine::Log::SetSink(std::move(previous)); }
  bool Contains(const std::string& text) const {
    for (auto& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;
  engine::Log::Sink previous;
};

}  // namespace testing_support
