#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "game/RunState.h"
#include "support/FakePlatform.h"

namespace testing_support {

// The device a start of the program runs on: its language and its calendar's day.
struct Device {
  int language = 10;
  engine::CalendarDate today{2024, 6, 1};
};

// One start of the program over a data folder on disk: its preferences file and
// the player's files both live there.
struct ProgramStart {
  explicit ProgramStart(const std::filesystem::path& folder, Device device = {})
      : runtime(Options(folder, device, platform)) {
    game::ResetProgram();
    runtime.RegisterScene("start", [](engine::Scene&) {});
    runtime.LoadSceneNow("start");
  }
  static engine::RuntimeOptions Options(const std::filesystem::path& folder, Device device, FakePlatform& platform) {
    platform.device.language = device.language;
    platform.device.today = device.today;
    engine::RuntimeOptions options;
    options.persistentDataPath = folder.string();
    options.assetsRoot = ZENTRAVIA_SOURCE_DIR "/assets";
    options.preferences = std::make_unique<engine::JsonFilePreferences>((folder / "preferences.json").string());
    options.platform = platform.Get();
    return options;
  }
  template <typename T>
  T* Make() {
    return runtime.scene().CreateObject(std::string(T::kTypeName)).template AddComponent<T>();
  }
  FakePlatform platform;
  engine::Runtime runtime;
};

}  // namespace testing_support
