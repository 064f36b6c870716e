/*
 * Runs the program's headless and screenshot modes in process, from argument lists parsed like a
 * command line, and checks what they print or paint. A headless run yields JSON lines, one for a
 * day passed and a summary at the end, which the tests parse or compare byte for byte. The fixture
 * owns a temporary folder, removed after the test, and numbers a subfolder for a run from a
 * counter. The last test drives the rewarded broadcast, which stops game time while it shows and
 * reports its result through a callback.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "app/CommandLine.h"
#include "app/DesktopPlatform.h"
#include "app/Headless.h"
#include "app/Options.h"
#include "app/Paths.h"
#include "app/Window.h"
#include "nlohmann/json.hpp"
#include "support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;

std::optional<app::Options> Parse(std::vector<std::string> args) {
  std::string error;
  // The error text is dropped here, and callers dereference the result unchecked, so the arguments
  // passed must be ones that parse.
  return app_tests::CommandLine(std::move(args)).Parse(error);
}

struct ProgramTest : ::testing::Test {
  // The process id keeps test programs that run side by side out of one another's folders.
  fs::path dir = fs::temp_directory_path() / ("zentravia-program-" + std::to_string(::getpid()));
  void TearDown() override { fs::remove_all(dir); }
  app::Paths PathsFor() { return app::Paths::Resolve(dir.string()); }
  int runs = 0;
  // A headless run's lines; an empty seed leaves the run to draw its own. Each run keeps its files in a
  // folder of its own, as on a first start: a painting won in one reign is not owned when the next begins.
  std::string Headless(const std::string& seed, const std::string& seconds, std::vector<std::string> more = {}) {
    const std::string data = (dir / ("run-" + std::to_string(runs++))).string();
    std::vector<std::string> args{"--headless", "--seconds", seconds, "--data-dir", data};
    if (!seed.empty()) args.insert(args.end(), {"--seed", seed});
    args.insert(args.end(), more.begin(), more.end());
    auto options = Parse(args);
    std::ostringstream out;
    EXPECT_EQ(app::RunHeadless(*options, app::Paths::Resolve(data), out), 0);
    return out.str();
  }
};

TEST_F(ProgramTest, TheSameSeedPrintsTheSameBytesAndDaysGoBy) {
  const std::string first = Headless("42", "600");
  EXPECT_EQ(first, Headless("42", "600"));
  std::istringstream lines(first);
  std::string line;
  int days = 0;
  nlohmann::json last;
  while (std::getline(lines, line)) {
    last = nlohmann::json::parse(line);
    if (!last.contains("summary")) {
      // The first line reports day 2, as a day is told once it is over. Three such lines read 2,
      // 3, 4 and leave days at 3, so the summary below must stand at day 4.
      EXPECT_EQ(last["day"].get<int>(), 2 + days++);
    }
  }
  EXPECT_GE(days, 3);
  EXPECT_TRUE(last["summary"].get<bool>());
  EXPECT_EQ(last["seed"].get<int>(), 42);
  EXPECT_EQ(last["day"].get<int>(), days + 1);
}

nlohmann::json Summary(const std::string& lines) {
  // Starting the search at size - 2 steps over the closing newline. For "a\nb\n" it looks back
  // from index 2, finds the newline at 1 and cuts from 2, which leaves the last line. With a
  // single line rfind gives npos, and adding 1 wraps to 0. The text must end in a newline.
  return nlohmann::json::parse(lines.substr(lines.rfind('\n', lines.size() - 2) + 1));
}

TEST_F(ProgramTest, AReignWithoutASeedSaysWhichItDrewAndRunsTheSameWithIt) {
  const std::string drawn = Headless("", "300");
  const auto seed = Summary(drawn)["seed"].get<unsigned long long>();
  EXPECT_EQ(Headless(std::to_string(seed), "300"), drawn);
}

TEST_F(ProgramTest, TheAutomaticPlayerHoldsEachCardAsLongAsItIsTold) {
  const int quick = Summary(Headless("42", "600", {"--answer-after", "0"}))["day"].get<int>();
  // Four answers end a day; held 40 seconds each, 600 seconds hold at most four days.
  const int held = Summary(Headless("42", "600", {"--answer-after", "40"}))["day"].get<int>();
  // Integer division: 600 / 160 is 3 full days, and counting starts at day 1, so the summary may
  // say day 4 at the latest.
  EXPECT_LE(held, 1 + 600 / (4 * 40));
  EXPECT_GT(quick, held);
}

TEST_F(ProgramTest, AScreenshotWithoutADisplayShowsTheScene) {
  const fs::path file = dir / "shot.png";
  // The folder has to exist before the picture is written, since the fixture only names it.
  fs::create_directories(dir);
  auto options = Parse({"--screenshot", file.string(), "--seconds", "2", "--seed", "3", "--size", "640x360"});
  ASSERT_EQ(app::RunScreenshot(*options, PathsFor()), 0);
  SDL_Surface* shot = IMG_Load(file.string().c_str());
  ASSERT_NE(shot, nullptr);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
  std::set<Uint32> colours;
  const auto* pixels = static_cast<const Uint32*>(rgba->pixels);
  // Takes one pixel in seven, about 33,000 of the 640x360, reading the rows as one unbroken run of
  // four-byte pixels.
  for (int i = 0; i < rgba->w * rgba->h; i += 7) colours.insert(pixels[i]);
  EXPECT_EQ(rgba->w, 640);
  EXPECT_GT(colours.size(), 50u);  // a picture, not a blank screen
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(shot);
}

}  // namespace

namespace {

TEST(StateTelevision, TheBroadcastHoldsTheGameAndSwitchingOffEarlyEarnsNothing) {
  testing_support::TestRuntime t;
  t.Empty();
  app::StateTelevision television(true);
  std::vector<bool> results;
  ASSERT_TRUE(television.IsRewardedReady());
  television.ShowRewarded([&](bool rewarded) { results.push_back(rewarded); });
  EXPECT_TRUE(television.IsShowing());
  EXPECT_FALSE(television.IsRewardedReady());
  EXPECT_EQ(t.runtime.time.timeScale, 0);
  television.Close();
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_EQ(t.runtime.time.timeScale, 1);

  app::StateTelevision none(false);  // headless: no broadcast, no reward
  none.ShowRewarded([&](bool rewarded) { results.push_back(rewarded); });
  // The callback has already run by the time ShowRewarded returns, and adds a second false to the
  // one from the closed broadcast.
  EXPECT_EQ(results, (std::vector<bool>{false, false}));
}

}  // namespace
