#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "game/persistence/DateCode.h"
#include "game/platform/GameServices.h"
#include "game/records/Achievements.h"
#include "records/Unwritable.h"
#include "support/ProgramStart.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"

using game::Achievements;
using game::DateCode::Iso;
using testing_support::ProgramStart;
namespace fs = std::filesystem;

namespace {

struct AchievementRecords : ::testing::Test {
  testing_support::TempFolder folder{"achievements"};
  nlohmann::json Stored() const {
    return nlohmann::json::parse(testing_support::TempFolder::Read(folder.path / "preferences.json"), nullptr, false);
  }
};

// Every achievement the game reports is kept under its own key with the day it was
// won, and the next start of the program still finds it; the platform's service hears of it too.
TEST_F(AchievementRecords, EachAchievementIsKeptWithItsDayIntoTheNextStart) {
  for (const char* setting : Achievements::kAll) {
    {
      ProgramStart first(folder.path, {10, {2025, 3, 14}});
      EXPECT_FALSE(Achievements::WonOn(setting)) << setting;
      game::GameServices::ReportAchievement(setting);
      ASSERT_EQ(first.platform.gameService.achievements.size(), 1u) << setting;
    }
    const auto stored = Stored();
    ASSERT_TRUE(stored.contains(Achievements::StoredKey(setting))) << stored.dump();
    EXPECT_EQ(stored[Achievements::StoredKey(setting)], game::DateCode::EncodeDay({2025, 3, 14}));
    ProgramStart next(folder.path, {10, {2025, 4, 1}});
    const auto won = Achievements::WonOn(setting);
    ASSERT_TRUE(won) << setting;
    EXPECT_EQ(Iso(*won), "2025-03-14");
  }
}

// Won again on a later day, an achievement keeps the day it was first won.
TEST_F(AchievementRecords, WinningAgainKeepsTheFirstDay) {
  {
    ProgramStart first(folder.path, {10, {2025, 1, 2}});
    EXPECT_TRUE(Achievements::Win("achievement_democrat"));
  }
  ProgramStart later(folder.path, {10, {2026, 7, 8}});
  EXPECT_TRUE(Achievements::Win("achievement_democrat"));
  EXPECT_EQ(Iso(*Achievements::WonOn("achievement_democrat")), "2025-01-02");
}

// A stored day that cannot be read, or one still to come, counts as not won and is
// said so in the log; winning it then keeps today.
TEST_F(AchievementRecords, AStoredDayThatCannotBeTrustedCountsAsNotWon) {
  const struct {
    const char* what;
    engine::PrefValue stored;
  } cases[] = {
      {"words", std::string("last Tuesday")},
      {"an empty text", std::string("")},
      {"a number where a text belongs", 5},
      {"tomorrow", game::DateCode::EncodeDay({2024, 6, 2})},
      {"a far year", game::DateCode::EncodeDay({9000, 1, 1})},
  };
  for (const auto& c : cases) {
    testing_support::TestRuntime t(7, {{Achievements::StoredKey("achievement_tarvane"), c.stored}});
    t.Empty();
    testing_support::LogCapture log;
    EXPECT_FALSE(Achievements::WonOn("achievement_tarvane")) << c.what;
    EXPECT_TRUE(log.Contains("achievement_tarvane_won")) << c.what;
    EXPECT_TRUE(Achievements::Win("achievement_tarvane")) << c.what;
    ASSERT_TRUE(Achievements::WonOn("achievement_tarvane")) << c.what;
    EXPECT_EQ(Iso(*Achievements::WonOn("achievement_tarvane")), "2024-06-01") << c.what;
  }
}

// A day that could not be written is an error in the log and no win: the game never
// says it kept what it did not.
TEST_F(AchievementRecords, AnAchievementThatCouldNotBeSavedIsNotReportedAsWon) {
  const fs::path unwritable = records_tests::Unwritable(folder.path);
  ProgramStart start(unwritable);
  testing_support::LogCapture log;
  EXPECT_FALSE(Achievements::Win("achievement_pooreconomy"));
  EXPECT_TRUE(log.Contains("achievement_pooreconomy could not be saved")) << ::testing::PrintToString(log.lines);
  EXPECT_FALSE(log.Contains("won on")) << ::testing::PrintToString(log.lines);
  EXPECT_FALSE(fs::exists(unwritable));
}

TEST_F(AchievementRecords, AnAchievementTheGameDoesNotKnowIsNotKept) {
  ProgramStart start(folder.path);
  EXPECT_FALSE(Achievements::Win("achievement_everything"));
  EXPECT_FALSE(start.runtime.prefs.HasKey(Achievements::StoredKey("achievement_everything")));
}

}  // namespace
