#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "game/RunState.h"
#include "support/FakePlatform.h"
#include "support/TempFolder.h"

namespace testing_support {

// A runtime over the real assets, memory preferences and recording fakes. Each
// one is a fresh start of the program: nothing class-wide of an earlier test
// lingers, and the player's files (paintings won, notes) go to a folder of its own.
struct TestRuntime {
  explicit TestRuntime(uint64_t seed = 7, engine::PrefMap prefs = {}, std::string assets = ZENTRAVIA_SOURCE_DIR "/assets")
      : runtime(Options(seed, std::move(prefs), std::move(assets), platform, files)) {
    game::ResetProgram();
  }

  static engine::RuntimeOptions Options(uint64_t seed, engine::PrefMap prefs, std::string assets, FakePlatform& platform,
                                        const TempFolder& files) {
    engine::RuntimeOptions options;
    options.persistentDataPath = files.path.string();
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

  // Two runtimes alive at once (a restart inside a test) keep apart.
  static std::string FolderName() {
    static int made = 0;
    return "runtime-" + std::to_string(++made);
  }
  TempFolder files{FolderName()};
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
