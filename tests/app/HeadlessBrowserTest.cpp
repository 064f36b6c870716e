#include <gtest/gtest.h>

#include <filesystem>

#include "app/DesktopPlatform.h"
#include "app/Game.h"
#include "app/Options.h"
#include "app/Paths.h"
#include "support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;

// Whether the desktop's browser lets an address out: an interactive run sends https addresses
// only, and a headless one (a simulation, a test, a golden reign) sends nothing at all.
TEST(DesktopBrowser, OnlyAnInteractiveRunOpensAndOnlyHttpsAddresses) {
  struct Case {
    const char* url;
    bool interactive;
  };
  const Case cases[] = {
      {"https://zentravia.example/chat", true},
      {"http://zentravia.example/chat", false},
      {"file:///etc/passwd", false},
      {"--help", false},
      {"https://zentravia.example/a b", false},
      {"", false},
  };
  const app::DesktopBrowser interactive(true), headless(false);
  for (const auto& c : cases) {
    EXPECT_EQ(interactive.Opens(c.url), c.interactive) << c.url;
    EXPECT_FALSE(headless.Opens(c.url)) << c.url;
  }
}

TEST(DesktopBrowser, AHeadlessRunRefusesEveryLinkAndSaysSo) {
  const fs::path dir = fs::temp_directory_path() / ("zentravia-browser-" + std::to_string(::getpid()));
  app::Options options;
  options.mode = app::Mode::Headless;
  const auto paths = app::Paths::Resolve(dir.string());
  {
    app::GameRuntime headless(options, paths, false);
    EXPECT_FALSE(headless.browser.Opens("https://zentravia.example/store/brindle"));
    testing_support::LogCapture log;
    headless.runtime->platform.browser->OpenUrl("https://zentravia.example/store/brindle");
    EXPECT_TRUE(log.Contains("refused https://zentravia.example/store/brindle"));
  }
  fs::remove_all(dir);
}

}  // namespace
