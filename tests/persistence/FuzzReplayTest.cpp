#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "fuzz/FuzzTarget.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace fuzz {
// A case of the replay prints as its reader's name in the test list.
void PrintTo(const Target& target, std::ostream* os) { *os << target.name; }
}  // namespace fuzz

namespace {

// Every input the fuzzers kept (the seeds, the interesting cases and each fault
// once found) goes through its reader again in every build, without clang.
class FuzzReplay : public ::testing::TestWithParam<fuzz::Target> {
 protected:
  void SetUp() override {
    previous_ = fuzz::SetFailureHandler([](const char* broken) { ADD_FAILURE() << broken; });
    fuzz::SetThorough(true);
  }
  void TearDown() override {
    fuzz::SetThorough(false);
    fuzz::SetFailureHandler(previous_);
  }

  static std::vector<fs::path> Kept(const std::string& target) {
    std::vector<fs::path> files;
    for (const char* folder : {"corpus", "regressions"}) {
      const fs::path dir = fs::path(ZENTRAVIA_SOURCE_DIR) / "fuzz" / folder / target;
      if (!fs::is_directory(dir)) continue;
      for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
  }

 private:
  fuzz::FailureHandler previous_ = nullptr;
};

TEST_P(FuzzReplay, EveryKeptInputReadsWithoutABrokenPromise) {
  const auto files = Kept(GetParam().name);
  // A target without seeds would fuzz from nothing and replay nothing.
  ASSERT_FALSE(files.empty()) << "fuzz/corpus/" << GetParam().name << " holds no input";
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    GetParam().run(testing_support::TempFolder::Read(file));
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(fuzz::Targets().begin(), fuzz::Targets().end()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FuzzTargets, ABrokenPromiseReachesTheHandler) {
  static std::string heard;
  const auto previous = fuzz::SetFailureHandler([](const char* broken) { heard = broken; });
  fuzz::Expect(true, "kept");
  EXPECT_EQ(heard, "");
  fuzz::Expect(false, "broken");
  EXPECT_EQ(heard, "broken");
  fuzz::SetFailureHandler(previous);
}

}  // namespace
