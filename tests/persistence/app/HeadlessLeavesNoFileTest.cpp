/*
 * Runs the whole program headless in this process and checks that it leaves nothing on disk. The
 * fixture builds separate work, home and temporary folders, and each run gets them through its
 * working directory and environment variables. Four runs cover every mix of with and without a
 * home and XDG folders. The folders are searched only after a run's scope has closed.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <sstream>

#include "app/CommandLine.h"
#include "app/Program.h"
#include "support/EnvironmentVariable.h"
#include "support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;

using Variable = testing_support::EnvironmentVariable;

// The program runs from this folder while it lives.
struct WorkingFolder {
  // The old folder is stored before the switch, since member initialisers run ahead of the body.
  explicit WorkingFolder(const fs::path& folder) : previous(fs::current_path()) { fs::current_path(folder); }
  ~WorkingFolder() { fs::current_path(previous); }
  fs::path previous;
};

// Lists folders as well as files, so even an empty directory left behind makes the comparison fail
// and is named in it.
std::vector<std::string> Everything(const fs::path& root) {
  std::vector<std::string> found;
  for (auto& entry : fs::recursive_directory_iterator(root)) found.push_back(fs::relative(entry.path(), root).string());
  return found;
}

struct HeadlessRun : ::testing::Test {
  // Worked out before the test changes TMPDIR, so it lies in the real temporary folder. The
  // process id keeps test processes running at the same time apart.
  fs::path root = fs::temp_directory_path() / ("zentravia-no-files-" + std::to_string(::getpid()));
  fs::path work = root / "work", home = root / "home", temp = root / "tmp";
  void SetUp() override {
    for (const auto& folder : {work, home, temp}) fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(root); }
};

// A reign played without --data-dir is an experiment: nothing of it stays where
// the program ran, in the home folder, in the XDG folders or in the temporary one,
// whether or not the system names a home.
TEST_F(HeadlessRun, WithoutADataDirItWritesNoFileAnywhere) {
  for (const bool withHome : {true, false}) {
    for (const bool withXdg : {false, true}) {
      // The XDG folders lie inside home and are not created here, so searching home also finds
      // anything written to them.
      const auto under = [&](const char* folder) {
        return withXdg ? std::optional((home / folder).string()) : std::nullopt;
      };
      const std::string how =
          std::string(withHome ? "with" : "without") + " a home, " + (withXdg ? "with" : "without") + " XDG folders";
      {
        Variable h("HOME", withHome ? std::optional(home.string()) : std::nullopt), c("XDG_CONFIG_HOME", under("c")),
            d("XDG_DATA_HOME", under("d")), s("XDG_STATE_HOME", under("s")), t("TMPDIR", temp.string());
        WorkingFolder here(work);
        testing_support::LogCapture keepTheTestsLog;
        app_tests::CommandLine line({"--headless", "--seed", "5", "--seconds", "40", "--autoplay", "accept"});
        std::ostringstream out, err;
        ASSERT_EQ(app::RunProgram(line.argc(), line.argv(), out, err), 0) << how << ": " << err.str();
        // The summary shows that the game was really played to its end; a run that did nothing
        // would leave the folders empty too.
        EXPECT_NE(out.str().find("\"summary\":true"), std::string::npos) << how;
      }
      EXPECT_EQ(Everything(work), std::vector<std::string>{}) << how << ": written where it ran";
      EXPECT_EQ(Everything(home), std::vector<std::string>{}) << how << ": written in the home";
      EXPECT_EQ(Everything(temp), std::vector<std::string>{}) << how << ": left in the temporary folder";
    }
  }
}

}  // namespace
