#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Files.h"
#include "game/RunState.h"
#include "game/persistence/DateCode.h"
#include "game/platform/GameServices.h"
#include "game/records/HallOfFame.h"
#include "records/Unwritable.h"
#include "support/ProgramStart.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"

using game::HallEntry;
using game::HallOfFame;
using testing_support::ProgramStart;
namespace fs = std::filesystem;

namespace {

struct HallOfFameFile : ::testing::Test {
  testing_support::TempFolder folder{"hall-of-fame"};
  fs::path file = folder.path / HallOfFame::kFileName;
  void Write(const std::string& text) const { std::ofstream(file, std::ios::binary) << text; }
  std::string OnDisk() const { return testing_support::TempFolder::Read(file); }
  // One reign played to its end on `today`, in a start of its own.
  void Reign(int days, const std::string& end, engine::CalendarDate today = {2024, 6, 1}) const {
    ProgramStart start(folder.path, {10, today});
    EXPECT_TRUE(HallOfFame::RecordReign(days, end, "Ruler of " + std::to_string(days)));
  }
};

// The hall keeps what a reign was, and the next start of the program reads it back.
TEST_F(HallOfFameFile, AReignIsKeptWhole) {
  Reign(42, "Tarvane", {2025, 5, 9});
  ProgramStart next(folder.path, {10, {2025, 5, 9}});
  const auto entries = HallOfFame::Load().entries;
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].days, 42);
  EXPECT_EQ(entries[0].end, "Tarvane");
  EXPECT_EQ(game::DateCode::Iso(*entries[0].date), "2025-05-09");
  EXPECT_EQ(entries[0].ruler, "Ruler of 42");
}

// Most days first; of two equal reigns the one that ended earlier comes first,
// whichever was played first.
TEST_F(HallOfFameFile, TheLongestReignsComeFirstAndTheEarlierOfEqualOnes) {
  const struct {
    int days;
    engine::CalendarDate ended;
  } played[] = {{10, {2025, 1, 5}}, {30, {2025, 1, 6}}, {20, {2025, 1, 9}}, {20, {2025, 1, 7}}, {30, {2025, 1, 2}}};
  for (const auto& reign : played) Reign(reign.days, "Democrat", reign.ended);
  ProgramStart next(folder.path, {10, {2025, 2, 1}});
  std::vector<std::pair<int, std::string>> order;
  for (const auto& e : HallOfFame::Load().entries) order.emplace_back(e.days, e.date ? game::DateCode::Iso(*e.date) : "undated");
  const std::vector<std::pair<int, std::string>> expected = {
      {30, "2025-01-02"}, {30, "2025-01-06"}, {20, "2025-01-07"}, {20, "2025-01-09"}, {10, "2025-01-05"}};
  EXPECT_EQ(order, expected);
}

// A reign told of twice (the end message, then the finish) is one entry, with the
// latest word on it; the next level is a reign of its own.
TEST_F(HallOfFameFile, AReignToldOfTwiceIsOneEntry) {
  ProgramStart start(folder.path);
  EXPECT_TRUE(HallOfFame::RecordReign(12, "Poisoned", "Kleopatra"));
  EXPECT_TRUE(HallOfFame::RecordReign(12, "Poisoned", "Kleopatra"));
  ASSERT_EQ(HallOfFame::Load().entries.size(), 1u);
  game::ResetRun();
  EXPECT_TRUE(HallOfFame::RecordReign(12, "", "Kleopatra"));
  const auto entries = HallOfFame::Load().entries;
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_NE(entries[0].reign, entries[1].reign);
}

// A reign the leaderboard hears of twice makes one entry too, and posts twice as
// the service expects.
TEST_F(HallOfFameFile, TheLeaderboardsTwoReportsOfAReignMakeOneEntry) {
  ProgramStart start(folder.path);
  game::GameServices::ReportDaysInGovernment(17);
  game::GameServices::ReportDaysInGovernment(17);
  EXPECT_EQ(start.platform.gameService.scores.size(), 2u);
  EXPECT_EQ(HallOfFame::Load().entries.size(), 1u);
}

// The hall keeps the best fifty: a short reign past them is not kept, a long one
// pushes the shortest out.
TEST_F(HallOfFameFile, TheHallKeepsTheBestFifty) {
  for (int days = 1; days <= 55; ++days) Reign(days, "Genocide");
  ProgramStart start(folder.path);
  auto entries = HallOfFame::Load().entries;
  ASSERT_EQ(entries.size(), HallOfFame::kMostEntries);
  EXPECT_EQ(entries.front().days, 55);
  EXPECT_EQ(entries.back().days, 6);
  game::ResetRun();
  EXPECT_TRUE(HallOfFame::RecordReign(2, "Genocide", ""));
  EXPECT_EQ(HallOfFame::Load().entries.back().days, 6);
  game::ResetRun();
  EXPECT_TRUE(HallOfFame::RecordReign(100, "Genocide", ""));
  entries = HallOfFame::Load().entries;
  EXPECT_EQ(entries.front().days, 100);
  EXPECT_EQ(entries.back().days, 7);
}

// A file the game cannot read is kept aside whole, said so in the log, and a fresh
// hall holds the next reign.
TEST_F(HallOfFameFile, AnUnreadableHallIsKeptAsideAndAFreshOneBegins) {
  const std::string bad[] = {
      "{ the hall of fame",
      "[]",
      R"({"entries": []})",
      R"({"reigns": 1, "entries": {}})",
      R"({"reigns": 1, "entries": [{"reign": 1, "days": "many", "end": "", "date": "-8592232996854775808", "ruler": ""}]})",
      R"({"reigns": 1, "entries": [{"reign": 1, "days": -3, "end": "", "date": "-8592232996854775808", "ruler": ""}]})",
      R"({"reigns": 1, "entries": [{"reign": 1, "days": 3, "end": "", "date": "-8592232996854775808"}]})",
      R"({"reigns": 1, "entries": [{"reign": 1, "days": 3, "date": "-8592232996854775808", "ruler": ""}]})",
  };
  for (const std::string& text : bad) {
    fs::remove_all(folder.path);
    fs::create_directories(folder.path);
    Write(text);
    ProgramStart start(folder.path);
    testing_support::LogCapture log;
    EXPECT_TRUE(HallOfFame::RecordReign(9, "Democrat", "Alcibiades")) << text;
    EXPECT_TRUE(log.Contains("could not be read")) << text;
    EXPECT_EQ(testing_support::TempFolder::Read(file.string() + ".unreadable"), text);
    const auto entries = HallOfFame::Load().entries;
    ASSERT_EQ(entries.size(), 1u) << text;
    EXPECT_EQ(entries[0].days, 9);
  }
}

// A reign whose day cannot be read, or lies ahead of the calendar, keeps its place
// undated, after the dated reigns of its length; the file is not taken for unreadable.
TEST_F(HallOfFameFile, AReignWhoseDayCannotBeTrustedIsKeptUndated) {
  const struct {
    const char* what;
    const char* date;  // the member as the file holds it; null: no such member
  } cases[] = {{"words", R"("soon")"},
               {"a number", "5"},
               {"tomorrow", R"("-8590654468854775808")"},  // 2006-01-02, a day after the calendar's today below
               {"nothing", nullptr}};
  for (const auto& c : cases) {
    fs::remove_all(folder.path);
    fs::create_directories(folder.path);
    const std::string undated = std::string(R"({"reign": 2, "days": 30, "end": "Democrat", "ruler": "Mark Antony")") +
                                (c.date ? std::string(R"(, "date": )") + c.date : "") + "}";
    Write(R"({"reigns": 2, "entries": [)" + undated +
          R"(, {"reign": 1, "days": 30, "end": "Tarvane", "date": "-8592232996854775808", "ruler": "Kleopatra"}]})");
    ProgramStart start(folder.path, {10, {2006, 1, 1}});
    testing_support::LogCapture log;
    const auto entries = HallOfFame::Load().entries;
    ASSERT_EQ(entries.size(), 2u) << c.what;
    EXPECT_EQ(entries[0].ruler, "Kleopatra") << c.what;
    ASSERT_TRUE(entries[0].date) << c.what;
    EXPECT_EQ(entries[1].ruler, "Mark Antony") << c.what;
    EXPECT_FALSE(entries[1].date) << c.what;
    EXPECT_EQ(c.date != nullptr, log.Contains("undated")) << c.what;
    EXPECT_FALSE(fs::exists(file.string() + ".unreadable")) << c.what;
  }
}

// A clock set back shows a reign's day as none, but the next write keeps the day:
// once the clock is right again the reign has its day back.
TEST_F(HallOfFameFile, ADayStillToComeIsKeptForWhenTheClockIsRight) {
  Reign(30, "Tarvane", {2025, 5, 9});
  {
    ProgramStart setBack(folder.path, {10, {2025, 5, 1}});
    ASSERT_EQ(HallOfFame::Load().entries.size(), 1u);
    EXPECT_FALSE(HallOfFame::Load().entries[0].date);
    EXPECT_TRUE(HallOfFame::RecordReign(10, "Democrat", "Alcibiades"));
  }
  ProgramStart right(folder.path, {10, {2025, 5, 9}});
  const auto entries = HallOfFame::Load().entries;
  ASSERT_EQ(entries.size(), 2u);
  ASSERT_TRUE(entries[0].date);
  EXPECT_EQ(game::DateCode::Iso(*entries[0].date), "2025-05-09");
}

// An unreadable file that cannot even be moved aside stays as it was: the reign is
// not recorded over it.
TEST_F(HallOfFameFile, AnUnreadableHallThatCannotBeMovedIsNotWrittenOver) {
  Write("{ the hall of fame");
  // Every name a file kept aside could take is taken already.
  std::ofstream(file.string() + ".unreadable") << "older";
  for (int n = 2; n <= 100; ++n) std::ofstream(file.string() + ".unreadable-" + std::to_string(n)) << "older";
  ProgramStart start(folder.path);
  testing_support::LogCapture log;
  EXPECT_FALSE(HallOfFame::RecordReign(9, "Democrat", "Alcibiades"));
  EXPECT_EQ(OnDisk(), "{ the hall of fame");
  EXPECT_TRUE(log.Contains("not recorded")) << ::testing::PrintToString(log.lines);
}

// A hall that could not be written is an error in the log and no success.
TEST_F(HallOfFameFile, AHallThatCouldNotBeSavedIsNotReportedAsSaved) {
  const fs::path unwritable = records_tests::Unwritable(folder.path);
  ProgramStart start(unwritable);
  testing_support::LogCapture log;
  EXPECT_FALSE(HallOfFame::RecordReign(30, "Tarvane", "Mark Antony"));
  EXPECT_TRUE(log.Contains("could not be saved")) << ::testing::PrintToString(log.lines);
  EXPECT_FALSE(log.Contains("days recorded")) << ::testing::PrintToString(log.lines);
  EXPECT_TRUE(HallOfFame::Load().entries.empty());
}

}  // namespace
