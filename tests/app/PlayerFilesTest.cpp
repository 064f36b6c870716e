/*
 * Runs the whole program inside a made-up home folder and compares that folder before and after,
 * byte for byte. The fixture prepares the home, points the environment at it, takes the first
 * snapshot and then runs; the tests take the second. Home, scratch space and output all lie under
 * one root that is removed after each test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "app/CommandLine.h"
#include "app/Program.h"
#include "support/EnvironmentVariable.h"
#include "support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;

using testing_support::EnvironmentVariable;

// Every folder and file below `root`, with the files' bytes.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
  std::map<std::string, std::string> found;
  for (auto& entry : fs::recursive_directory_iterator(root)) {
    std::string bytes = "(folder)";
    if (entry.is_regular_file()) {
      std::ifstream in(entry.path(), std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Keys are relative paths in a sorted map, so two snapshots compare equal whatever order the
    // folder walk took.
    found[fs::relative(entry.path(), root).string()] = bytes;
  }
  return found;
}

struct PlayerFiles : ::testing::Test {
  // The process id keeps test processes running side by side out of each other's folders. Root
  // must be declared first, since home and temp are built from it.
  fs::path root = fs::temp_directory_path() / ("zentravia-player-files-" + std::to_string(::getpid()));
  fs::path home = root / "home", temp = root / "tmp";
  void SetUp() override { fs::create_directories(temp); }
  void TearDown() override { fs::remove_all(root); }

  // Runs the program as the player would, in a home whose paintings file the game cannot read.
  int Run(std::vector<std::string> args, bool xdgSet, std::string& out) {
    // The unreadable file has to lie where the game looks for its data, which moves with
    // XDG_DATA_HOME.
    const fs::path data = xdgSet ? home / "xdg-data" / "zentravia" : home / ".local/share/zentravia";
    fs::create_directories(data);
    std::ofstream(data / "Paintings.sav") << "{ these are not the paintings";
    const auto xdg = [&](const char* folder) {
      return xdgSet ? std::optional((home / folder).string()) : std::nullopt;
    };
    EnvironmentVariable h("HOME", home.string()), c("XDG_CONFIG_HOME", xdg("xdg-config")),
        d("XDG_DATA_HOME", xdg("xdg-data")), s("XDG_STATE_HOME", xdg("xdg-state")), t("TMPDIR", temp.string());
    // Taken after the broken file is written and before the run, so replacing, renaming or
    // deleting that file shows up as a difference too.
    before = Snapshot(home);
    testing_support::LogCapture keepTheTestsLog;
    app_tests::CommandLine line(std::move(args));
    std::ostringstream stdoutOfTheRun, err;
    const int status = app::RunProgram(line.argc(), line.argv(), stdoutOfTheRun, err);
    out = stdoutOfTheRun.str();
    return status;
  }
  std::map<std::string, std::string> before;
};

TEST_F(PlayerFiles, AHeadlessRunOrAScreenshotLeavesThePlayersFoldersAsTheyWere) {
  // The picture goes beside the home, not into it, so it does not count as a change there.
  const std::string shot = (root / "shot.png").string();
  const struct {
    std::vector<std::string> args;
    bool xdgSet;
  } runs[] = {
      {{"--headless", "--seed", "3", "--seconds", "30"}, false},
      {{"--headless", "--seed", "3", "--seconds", "30"}, true},
      {{"--screenshot", shot, "--seconds", "1", "--size", "160x120"}, false},
      {{"--screenshot", shot, "--seconds", "1", "--size", "160x120"}, true},
  };
  for (const auto& run : runs) {
    std::string out;
    const app_tests::CommandLine shown(run.args);
    ASSERT_EQ(Run(run.args, run.xdgSet, out), 0) << shown.Quoted();
    EXPECT_EQ(Snapshot(home), before) << shown.Quoted() << (run.xdgSet ? " with" : " without") << " XDG folders";
    EXPECT_TRUE(fs::is_empty(temp)) << shown.Quoted() << ": its scratch folder went with it";
    if (run.args[0] == "--headless")
      EXPECT_NE(out.find("\"summary\":true"), std::string::npos) << out;
    else
      EXPECT_TRUE(fs::exists(shot));
    // The next run must not find the folders of this one, as the XDG setting changes where they
    // lie. Run creates the home again.
    fs::remove_all(home);
  }
}

TEST_F(PlayerFiles, ADataDirIsWhereTheRunKeepsItsFiles) {
  const fs::path dir = root / "given";
  std::string out;
  ASSERT_EQ(Run({"--headless", "--seed", "3", "--seconds", "30", "--data-dir", dir.string()}, false, out), 0);
  // The home is still in the environment, so this shows that the given folder replaces it rather
  // than adding to it.
  EXPECT_EQ(Snapshot(home), before);
  for (const char* folder : {"config", "data", "state"}) EXPECT_TRUE(fs::is_directory(dir / folder)) << folder;
  EXPECT_TRUE(fs::exists(dir / "state" / "zentravia.log"));
}

}  // namespace
