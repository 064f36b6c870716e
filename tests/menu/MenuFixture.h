#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/Platform.h"
#include "game/Game.h"
#include "game/menu/AppStratup.h"
#include "game/ui/SceneLoader.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"

namespace menu_tests {

// A web client whose answers come when the test says so.
struct HeldHttp : engine::IHttp {
  struct Call {
    std::string url;
    std::function<void(const engine::HttpResult&)> done;
  };
  std::vector<Call> calls;
  void Get(const std::string& url, std::function<void(const engine::HttpResult&)> done) override {
    calls.push_back({url, std::move(done)});
  }
  // Answers the call to an address ending in `path`; false when none is waiting.
  bool Answer(const std::string& path, bool ok, const std::string& body) {
    for (auto& call : calls) {
      if (!call.done || call.url.size() < path.size() ||
          call.url.compare(call.url.size() - path.size(), path.size(), path) != 0)
        continue;
      engine::HttpResult result;
      result.ok = ok;
      result.status = ok ? 200 : 0;
      result.body = body;
      result.error = ok ? "" : "offline";
      auto done = std::move(call.done);
      call.done = nullptr;
      done(result);
      return true;
    }
    return false;
  }
};

// This build's addresses as a test wants them, over the real string tables and templates.
struct BuildFolder : testing_support::TempFolder {
  BuildFolder(const std::string& host, const std::string& chat) : TempFolder(Name()) {
    std::ofstream(path / "build_settings.json") << R"({"newsHost": ")" << host
                                                << R"(", "desktopStorePage": "https://store.test/zentravia", )"
                                                << R"("communityChat": ")" << chat << R"("})";
    std::filesystem::copy_file(ZENTRAVIA_SOURCE_DIR "/assets/templates.json", path / "templates.json");
  }
  static std::string Name() {
    static int made = 0;
    return "menu-build-" + std::to_string(++made);
  }
};

// The program from its start, with the main menu; no host unless one is given.
struct MenuProgram {
  explicit MenuProgram(const std::string& host = "", engine::PrefMap prefs = {}, const std::string& chat = "")
      : build(host, chat), t(7, std::move(prefs), build.path.string()) {
    t.runtime.resources.AddRoot(ZENTRAVIA_SOURCE_DIR "/assets");
    t.runtime.platform.http = &http;
    game::RegisterGame(t.runtime);
  }
  engine::Runtime& runtime() { return t.runtime; }
  const std::string& Scene() { return t.runtime.scene().name(); }
  void Step() { t.runtime.Step(kFrame); }
  void Advance(double seconds) { t.runtime.Run(seconds, kFrame); }
  // Steps until `done`, at most `seconds`; whether it came to pass.
  bool RunUntil(const std::function<bool()>& done, double seconds = 20) {
    for (double at = 0; at < seconds; at += kFrame) {
      if (done()) return true;
      Step();
    }
    return done();
  }
  // The scenes the program passes through until it settles in `last`.
  std::vector<std::string> PathTo(const std::string& last, double seconds = 20) {
    std::vector<std::string> path{Scene()};
    RunUntil([&] {
      if (Scene() != path.back()) path.push_back(Scene());
      return Scene() == last;
    }, seconds);
    return path;
  }
  // The program's start, through the loading screen and its queue, to the menu.
  void OpenMenu() {
    game::AppStratup::Launch();
    ASSERT_TRUE(RunUntil([&] { return Scene() == game::SceneLoader::MENU; })) << "the menu never opened";
    Step();  // the menu's first frame: its version label and its checks
  }

  static constexpr double kFrame = 1.0 / 30.0;
  BuildFolder build;
  testing_support::TestRuntime t;
  HeldHttp http;
};

struct MenuFixture : ::testing::Test, MenuProgram {
  using MenuProgram::MenuProgram;
};

}  // namespace menu_tests
