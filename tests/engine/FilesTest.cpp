/*
 * Exercises the file helpers on a real temporary folder: bounded reads, atomic writes, listing,
 * and setting a file aside under a free name. The helpers report failure through an empty
 * optional, an empty string or false, so the tests compare the return value with what is left on
 * disk and what was logged.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/Files.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct FilesTest : ::testing::Test {
  testing_support::TempFolder folder{"files"};
  fs::path dir = folder.path;
  std::string At(const std::string& name) const { return (dir / name).string(); }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    // Directory order is unspecified, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(FilesTest, OnlyRegularFilesOfAModestSizeAreRead) {
  std::ofstream(At("Paintings.sav")) << "{}";
  // Opening a pipe for reading normally blocks until a writer appears, so a helper that opened it
  // blindly would hang the test.
  ASSERT_EQ(::mkfifo(At("pipe.sav").c_str(), 0600), 0);
  fs::create_directories(At("folder.sav"));
  std::ofstream(At("huge.sav")).close();
  // One byte past the limit; resizing sets the length without writing the content.
  fs::resize_file(At("huge.sav"), Files::kMaxFileBytes + 1);
  struct Case {
    std::string path;
    std::optional<std::string> text;
    std::string logged;
  };
  const Case cases[] = {
      {At("Paintings.sav"), "{}", ""},
      {At("missing.sav"), std::nullopt, ""},
      {At("huge.sav"), std::nullopt, "larger than 4 MB"},
      {At("folder.sav"), std::nullopt, "not a regular file"},
      {At("pipe.sav"), std::nullopt, "not a regular file"},
      {"/dev/zero", std::nullopt, "not a regular file"},
  };
  for (const auto& c : cases) {
    testing_support::LogCapture log;
    EXPECT_EQ(Files::Read(c.path), c.text) << c.path;
    // A missing file is an ordinary answer and logs nothing; a refusal names the path and the
    // reason.
    if (c.logged.empty())
      EXPECT_TRUE(log.lines.empty()) << c.path;
    else
      EXPECT_TRUE(log.Contains(c.path) && log.Contains(c.logged)) << c.path;
  }
}

TEST_F(FilesTest, WritersSharingAFolderNeverTearEachOthersFile) {
  const std::string path = At("Paintings.sav");
  std::vector<std::string> texts;
  // Each writer has its own letter, so a mixture of two writes would match none of the texts.
  for (char c : std::string("abcdef")) texts.emplace_back(256 * 1024, c);
  // One int per thread: separate elements can be written at the same time without a lock, which
  // packed bools would not allow.
  std::vector<int> failures(texts.size(), 0);
  std::vector<std::thread> writers;
  for (size_t w = 0; w < texts.size(); ++w)
    writers.emplace_back([&, w] {
      for (int round = 0; round < 10; ++round) failures[w] += !Files::WriteAtomic(path, texts[w]);
    });
  for (auto& writer : writers) writer.join();
  EXPECT_EQ(std::count(failures.begin(), failures.end(), 0), static_cast<long>(texts.size()));
  const auto written = Files::Read(path);
  ASSERT_TRUE(written);
  EXPECT_NE(std::find(texts.begin(), texts.end(), *written), texts.end()) << "a torn file";
  EXPECT_EQ(Names(), std::vector<std::string>{"Paintings.sav"}) << "a temporary file was left";
}

TEST_F(FilesTest, LeftoverTemporariesAndFilesKeptAsideAreNotListed) {
  for (const char* name : {"3.sav", "3.sav.Xy12Ab.tmp", "3.sav.unreadable", "3.sav.unreadable-2", "7.sav"})
    std::ofstream(At(name)) << "x";
  auto listed = Files::List(dir.string());
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<std::string>{At("3.sav"), At("7.sav")}));
}

TEST_F(FilesTest, KeepingAsideFindsAFreeNameOrGivesUp) {
  const std::string path = At("preferences.json");
  std::ofstream(path) << "{\"Democrat\": true}";
  const std::string copy = Files::CopyAside(path);
  EXPECT_EQ(copy, path + ".unreadable");
  EXPECT_EQ(Files::Read(copy), Files::Read(path));
  // The copy above holds the plain name, so numbering starts at 2.
  EXPECT_EQ(Files::MoveAside(path), path + ".unreadable-2");
  EXPECT_FALSE(fs::exists(path));

  // A folder crowded with earlier copies is not searched for ever.
  std::ofstream(path) << "{}";
  // The plain name and -2 are taken already; filling 3 to 100 exhausts the search, and the
  // original then stays where it is.
  for (int n = 3; n <= 100; ++n) std::ofstream(path + ".unreadable-" + std::to_string(n)) << "old";
  testing_support::LogCapture log;
  EXPECT_EQ(Files::MoveAside(path), "");
  EXPECT_TRUE(fs::exists(path));
  EXPECT_TRUE(log.Contains("No free name"));
}

TEST_F(FilesTest, ANameWithANulCharacterAddressesNothing) {
  // The explicit length of 14 keeps the NUL and the 13 characters after it; without it the literal
  // would end at once.
  const std::string cut = At("") + std::string("\0Paintings.sav", 14);  // the system would read the folder's name
  testing_support::LogCapture log;
  EXPECT_FALSE(Files::Exists(cut));
  EXPECT_EQ(Files::Read(cut), std::nullopt);
  EXPECT_EQ(Files::MoveAside(cut), "");
  EXPECT_FALSE(Files::WriteAtomic(cut, "x"));
  // Had the cut name reached the system, MoveAside could have renamed the folder itself.
  EXPECT_TRUE(fs::exists(dir));
  EXPECT_TRUE(Names().empty());
  EXPECT_TRUE(log.Contains("NUL"));
}

}  // namespace
