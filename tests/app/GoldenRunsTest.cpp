#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/CommandLine.h"
#include "app/Program.h"
#include "support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;

const fs::path kGolden = fs::path(ZENTRAVIA_SOURCE_DIR) / "tests/golden";

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The first line where the program parts from its golden file.
std::string FirstDifference(const std::string& now, const std::string& kept) {
  std::istringstream a(now), b(kept);
  std::string left, right;
  for (int line = 1;; ++line) {
    const bool more = static_cast<bool>(std::getline(a, left)), moreKept = static_cast<bool>(std::getline(b, right));
    if (!more && !moreKept) return "the same lines, other bytes";
    if (!more || !moreKept || left != right)
      return "line " + std::to_string(line) + " now:\n" + (more ? left : "(none)") + "\nkept:\n" +
             (moreKept ? right : "(none)");
  }
}

// The reigns of tests/golden/runs.txt, played again by the program itself.
TEST(GoldenRuns, TheProgramPrintsTheKeptReignsByteForByte) {
  std::ifstream runs(kGolden / "runs.txt");
  ASSERT_TRUE(runs) << "no runs.txt";
  const fs::path data = fs::path(::testing::TempDir()) / ("zentravia-golden-" + std::to_string(::getpid()));
  int played = 0;
  for (std::string line; std::getline(runs, line);) {
    std::istringstream words(line);
    std::string file;
    if (!(words >> file) || file[0] == '#') continue;
    std::vector<std::string> args{"--headless"};
    for (std::string word; words >> word;) args.push_back(word);
    // Each reign starts from an empty folder: a painting one of them wins must not change the next.
    args.insert(args.end(), {"--data-dir", (data / file).string()});
    app_tests::CommandLine command(args);
    std::ostringstream out, err;
    {
      testing_support::LogCapture quiet;  // the program would set its own log
      ASSERT_EQ(app::RunProgram(command.argc(), command.argv(), out, err), 0) << line << "\n" << err.str();
    }
    const std::string kept = Read(kGolden / file);
    ASSERT_FALSE(kept.empty()) << "no " << file;
    EXPECT_TRUE(out.str() == kept) << file << " differs; if the rules changed on purpose, run "
                                   << "tools/refresh-golden.sh and read the diff.\n"
                                   << FirstDifference(out.str(), kept);
    ++played;
  }
  fs::remove_all(data);
  EXPECT_GE(played, 3);
}

}  // namespace
