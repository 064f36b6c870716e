/*
 * Checks the log's size cap on real files: an overfull log moves to a second name ending in .1, a
 * short one is continued by the next start, and a pipe is refused.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "support/TempFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct LogFileTest : ::testing::Test {
  testing_support::TempFolder folder{"log"};
  fs::path dir = folder.path;
  fs::path path = dir / "zentravia.log";
  fs::path older = dir / "zentravia.log.1";
  static std::string Read(const fs::path& p) { return testing_support::TempFolder::Read(p); }
};

TEST_F(LogFileTest, ANoisyFaultFillsTwoFilesOfTheCapAtMost) {
  constexpr size_t cap = 2000;
  LogFile log(path.string(), cap);
  // About 43 KB of lines go into two files of at most 2000 bytes, so older lines are dropped while
  // the newest must survive.
  for (int n = 0; n < 1000; ++n) log.Write(LogLevel::Error, "File doesn't contains key nope " + std::to_string(n));
  EXPECT_LE(fs::file_size(path), cap);
  EXPECT_LE(fs::file_size(older), cap);
  EXPECT_NE(Read(path).find("[error] File doesn't contains key nope 999\n"), std::string::npos);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 2);
}

TEST_F(LogFileTest, AStartAfterALongRunBeginsAFreshFile) {
  std::ofstream(path) << std::string(3000, 'x') << "\n";
  {
    // The 3001 bytes already there exceed the cap, so they move aside; the scope ends this log
    // before the file is read.
    LogFile log(path.string(), 2000);
    log.Write(LogLevel::Info, "second run");
  }
  EXPECT_EQ(Read(path), "[info] second run\n");
  EXPECT_EQ(fs::file_size(older), 3001u);
  LogFile again(path.string(), 2000);
  again.Write(LogLevel::Warning, "third run");
  EXPECT_EQ(Read(path), "[info] second run\n[warning] third run\n");
}

TEST_F(LogFileTest, APipeUnderTheLogsNameIsLeftAlone) {
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  // Opening a pipe for writing normally waits for a reader, and there is none here.
  LogFile log(path.string());
  EXPECT_FALSE(log.IsOpen());
  log.Write(LogLevel::Error, "nobody reads this");
  EXPECT_TRUE(fs::is_fifo(path));
}

}  // namespace
