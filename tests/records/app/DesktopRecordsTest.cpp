#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/CommandLine.h"
#include "app/DesktopPlatform.h"
#include "app/Program.h"
#include "game/platform/GameServices.h"
#include "game/records/HallOfFame.h"
#include "support/EnvironmentVariable.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;
using testing_support::EnvironmentVariable;

// The desktop has no game service: whatever the menu tries, the player is never
// taken for signed in.
TEST(DesktopRecords, TheDesktopNeverSignsIn) {
  testing_support::TestRuntime t;
  t.Empty();
  app::LoggingGameService desktop;
  t.runtime.platform.gameService = &desktop;
  game::GameServices::Initialize();
  game::GameServices::SignIn();
  EXPECT_FALSE(game::GameServices::isInitialized);
}

struct HeadlessHall : ::testing::Test {
  fs::path root = fs::temp_directory_path() / ("zentravia-headless-hall-" + std::to_string(::getpid()));
  fs::path home = root / "home", temp = root / "tmp";
  fs::path playersHall = home / ".local/share/zentravia" / game::HallOfFame::kFileName;
  const std::string kept = R"({"reigns": 1, "entries": []})";
  void SetUp() override {
    fs::create_directories(temp);
    fs::create_directories(playersHall.parent_path());
    std::ofstream(playersHall) << kept;
  }
  void TearDown() override { fs::remove_all(root); }
  // A reign that ends (the poor economy, on day 11) in a home of its own.
  void Run(std::vector<std::string> extra) {
    EnvironmentVariable h("HOME", home.string()), c("XDG_CONFIG_HOME", std::nullopt),
        d("XDG_DATA_HOME", std::nullopt), s("XDG_STATE_HOME", std::nullopt), t("TMPDIR", temp.string());
    std::vector<std::string> args = {"--headless", "--seed",   "31",     "--seconds",
                                     "600",        "--autoplay", "random", "--move-soldiers"};
    args.insert(args.end(), extra.begin(), extra.end());
    testing_support::LogCapture keepTheTestsLog;
    app_tests::CommandLine line(args);
    std::ostringstream out, err;
    ASSERT_EQ(app::RunProgram(line.argc(), line.argv(), out, err), 0) << err.str();
    ASSERT_NE(out.str().find("\"ending\":\"PoorEconomy\""), std::string::npos) << "the reign was to end";
  }
};

// A headless reign is kept only where it was told to keep its files: without a data
// folder, the player's own hall stays as it was.
TEST_F(HeadlessHall, AHeadlessReignLeavesThePlayersHallAlone) {
  Run({});
  EXPECT_EQ(testing_support::TempFolder::Read(playersHall), kept);
  const fs::path given = root / "given";
  Run({"--data-dir", given.string()});
  EXPECT_EQ(testing_support::TempFolder::Read(playersHall), kept);
  const std::string hall = testing_support::TempFolder::Read(given / "data" / game::HallOfFame::kFileName);
  EXPECT_NE(hall.find("\"PoorEconomy\""), std::string::npos) << hall;
}

}  // namespace
