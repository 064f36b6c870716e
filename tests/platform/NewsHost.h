#pragma once
#include <fstream>
#include <string>

#include "engine/Runtime.h"
#include "support/TempFolder.h"

namespace testing_support {

// Build settings of a test's own that name `host` as the news host, the real
// assets behind them.
struct NewsHost {
  TempFolder folder{"news-host"};
  void Set(engine::Runtime& runtime, const std::string& host) {
    std::ofstream(folder.path / "build_settings.json") << R"({"newsHost": ")" << host << R"("})";
    runtime.resources = engine::Resources(folder.path.string());
    runtime.resources.AddRoot(ZENTRAVIA_SOURCE_DIR "/assets");
  }
};

}  // namespace testing_support
