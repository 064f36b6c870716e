/*
 * Checks how the program picks a place for its window and what it does when there is no screen to
 * open it on. Placement and the reason for a missing display are computed from plain values, so
 * tables of cases cover them without a real screen. The remembered place makes a round trip
 * through the preferences. The last test starts the window for real, with the display variables
 * taken out of the environment for its duration.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "app/Options.h"
#include "app/Paths.h"
#include "app/Screens.h"
#include "app/Window.h"
#include "support/TestRuntime.h"

namespace {

using app::ScreenRect;

TEST(WindowPlacement, TheWindowFitsTheDisplayAndComesBackWhereItWasLeft) {
  const ScreenRect hd{0, 0, 1280, 720}, fullHd{0, 0, 1920, 1080}, right{1920, 0, 1280, 1024};
  const ScreenRect underPanel{0, 27, 1366, 741};  // a laptop with a panel along the top
  // An empty remembered rectangle stands for a first start. Centring on 1920x1080 gives (1920 -
  // 1280) / 2 = 320 and (1080 - 760) / 2 = 160. Under the panel x is (1366 - 1280) / 2 = 43, y is
  // 27 + 30 = 57 below panel and title bar, and the height shrinks to 741 - 30 = 711.
  struct Case {
    const char* what;
    ScreenRect remembered;
    std::vector<ScreenRect> displays;
    int frameTop;
    ScreenRect placed;
  } cases[] = {
      {"a 1280x720 screen gets the whole of it", {}, {hd}, 0, {0, 0, 1280, 720}},
      {"room is left for the title bar", {}, {hd}, 30, {0, 30, 1280, 690}},
      {"a large screen: the laid-out size, centred", {}, {fullHd}, 0, {320, 160, 1280, 760}},
      {"the usable area, not the whole screen", {}, {underPanel}, 30, {43, 57, 1280, 711}},
      {"where the player left it", {100, 80, 1000, 700}, {fullHd}, 30, {100, 80, 1000, 700}},
      {"on the second display", {2000, 50, 1000, 700}, {fullHd, right}, 30, {2000, 50, 1000, 700}},
      {"the second display is gone: centred", {2000, 50, 1000, 700}, {fullHd}, 0, {320, 160, 1280, 760}},
      {"its title bar above every display: centred", {100, -300, 1000, 700}, {fullHd}, 0, {320, 160, 1280, 760}},
      {"bigger than the display it is on now: centred", {0, 10, 1900, 1200}, {fullHd}, 0, {320, 160, 1280, 760}},
  };
  for (auto& c : cases) EXPECT_EQ(app::PlaceWindow(c.remembered, c.displays, c.frameTop), c.placed) << c.what;
}

TEST(WindowPlacement, ThePlaceIsKeptInThePreferencesAndNonsenseIsForgotten) {
  testing_support::TestRuntime t;
  engine::Preferences& prefs = t.runtime.prefs;
  EXPECT_EQ(app::WindowPlace::Read(prefs).rect, ScreenRect{});
  app::WindowPlace{{40, 60, 1100, 650}, true}.Store(prefs);
  const app::WindowPlace read = app::WindowPlace::Read(prefs);
  EXPECT_EQ(read.rect, (ScreenRect{40, 60, 1100, 650}));
  EXPECT_TRUE(read.fullscreen);
  EXPECT_EQ(prefs.GetInt("fullscreen"), 1);  // the settings screen's own option
  // One bad number discards the whole rectangle, although the other three stored values are still
  // good.
  prefs.SetInt("windowWidth", -5);
  EXPECT_EQ(app::WindowPlace::Read(prefs).rect, ScreenRect{});
}

TEST(NoDisplay, SdlsInvisibleDriversAreRefusedUnlessAskedFor) {
  // An invisible driver passes when it was asked for by name. An empty request counts as none, as
  // the dummy row with "" shows, while KMSDRM passes with no display variable at all, since it
  // draws on a screen itself.
  struct Case {
    const char* driver;
    const char* asked;
    const char* display;
    const char* wayland;
    const char* says;  // null: the window may open
  } cases[] = {
      {"x11", nullptr, ":0", nullptr, nullptr},
      {"wayland", nullptr, nullptr, "wayland-0", nullptr},
      {"KMSDRM", nullptr, nullptr, nullptr, nullptr},
      {"offscreen", nullptr, nullptr, nullptr, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
      {"offscreen", nullptr, ":57", nullptr, "could not reach the display :57"},
      {"dummy", "", nullptr, nullptr, "no display found"},
      {"dummy", "dummy", nullptr, nullptr, nullptr},
  };
  for (auto& c : cases) {
    const std::string reason = app::NoDisplayReason(c.driver, c.asked, c.display, c.wayland);
    if (!c.says) {
      EXPECT_EQ(reason, "") << c.driver;
    } else {
      // Searching backwards from position 0 can match at the very start alone, so this is a test
      // for the prefix.
      EXPECT_EQ(reason.rfind("no display found: ", 0), 0u) << reason;
      EXPECT_NE(reason.find(c.says), std::string::npos) << reason;
    }
  }
}

// Restores an environment variable when the test is done with it.
struct EnvAside {
  explicit EnvAside(const char* name) : name(name) {
    // The value is copied before the variable is unset, because the pointer from getenv may not
    // outlive that change.
    if (const char* v = std::getenv(name)) value = v;
    ::unsetenv(name);
  }
  ~EnvAside() {
    // A variable that was not set beforehand is left as it is.
    if (value) ::setenv(name, value->c_str(), 1);
  }
  const char* name;
  std::optional<std::string> value;
};

TEST(NoDisplay, TheWindowWithoutADisplaySaysSoAndEnds) {
  // The driver variable goes too: a value in it would count as asking for an invisible driver, and
  // the window might then open. The three objects must live until RunWindow has returned, as their
  // destructors put the values back.
  EnvAside display("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
  testing_support::LogCapture log;
  app::Options options;
  const app::Paths paths = app::Paths::Resolve(::testing::TempDir() + "zentravia-no-display");
  EXPECT_NE(app::RunWindow(options, paths), 0);
  // The guard matters because back() on an empty list of lines is undefined.
  EXPECT_TRUE(log.Contains("no display found: ")) << (log.lines.empty() ? "" : log.lines.back());
}

}  // namespace
