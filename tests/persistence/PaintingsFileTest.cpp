#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "game/chronicle/PaintingsController.h"
#include "game/persistence/SaveLoadData.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

// Log lines with their levels: a first start may say what it did not find, but not as an error.
struct LevelledLog {
  LevelledLog() {
    previous = engine::Log::SetSink(
        [this](engine::LogLevel level, std::string_view m) { lines.emplace_back(level, std::string(m)); });
  }
  ~LevelledLog() { engine::Log::SetSink(std::move(previous)); }
  int Count(engine::LogLevel level, const std::string& text) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](auto& l) {
      return l.first == level && l.second.find(text) != std::string::npos;
    }));
  }
  std::vector<std::pair<engine::LogLevel, std::string>> lines;
  engine::Log::Sink previous;
};

struct PaintingsFile : ::testing::Test {
  explicit PaintingsFile(engine::PrefMap prefs = {}) : t(7, std::move(prefs)) {
    t.runtime.persistentDataPath = dir.string();
    t.Empty();
  }
  testing_support::TempFolder folder{"paintings"};
  fs::path dir = folder.path;
  fs::path file = dir / "Paintings.sav";
  testing_support::TestRuntime t;
};

TEST_F(PaintingsFile, AFirstStartFindsNoFileAndThatIsNoError) {
  LevelledLog log;
  EXPECT_FALSE(SaveLoadData::LoadPaintingData().has_value());
  EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "File not found. Paintings"), 1);
}

TEST_F(PaintingsFile, ABrokenFileIsKeptAsideAndThePaintingsKeepTheirState) {
  const char* broken[] = {
      R"({"class": 5, "paintings": [], "selectedPainting": 0})",
      R"({"class": "LevelData", "paintings": [{"isOwned": 1, "id": 2}], "selectedPainting": 0})",
      R"({"class": "LevelData", "paintings": {}, "selectedPainting": "2"})",
      "\x01\x02 not a record",
  };
  auto* controller = PaintingsController::Instance();
  for (const char* content : broken) {
    std::ofstream(file) << content;
    EXPECT_NO_THROW(SaveLoadData::LoadPaintings()) << content;
    for (auto& painting : controller->paintings) EXPECT_FALSE(painting.isOwned) << content;
    EXPECT_FALSE(fs::exists(file)) << content;
    EXPECT_EQ(testing_support::TempFolder::Read(file.string() + ".unreadable"), content);
    fs::remove(file.string() + ".unreadable");
  }
}

// When a broken file could not even be moved aside, saving leaves it as it is.
TEST_F(PaintingsFile, SavingNeverWritesOverAFileThatCouldNotBeRead) {
  const std::string broken = "\x01 the player's, whatever it is";
  std::ofstream(file) << broken;
  PaintingsController::Instance()->paintings.front().isOwned = true;
  SaveLoadData::SavePaintings();
  EXPECT_EQ(testing_support::TempFolder::Read(file), broken);
  const auto saved = SaveLoadData::ParsePaintings(testing_support::TempFolder::Read(file.string() + ".new"));
  ASSERT_TRUE(saved.has_value());
  EXPECT_TRUE(saved->paintings.front().isOwned);
}

struct ForeignName {
  const char* what;
  std::string name;
};
void PrintTo(const ForeignName& n, std::ostream* out) { *out << n.what; }

struct UserFolder : PaintingsFile, ::testing::WithParamInterface<ForeignName> {
  UserFolder() : PaintingsFile({{"SteamUserID", GetParam().name}}) {}
};

// A name from outside that is no plain folder name leaves the files in the data folder.
TEST_P(UserFolder, OnlyAPlainFolderNameChangesWhereFilesLie) {
  EXPECT_EQ(SaveLoadData::GetPath("Paintings"), dir.string() + "//Paintings.sav");
  EXPECT_FALSE(SaveLoadData::LoadPaintingData().has_value());
  SaveLoadData::SavePaintings();
  EXPECT_TRUE(fs::exists(file));
}

INSTANTIATE_TEST_SUITE_P(Names, UserFolder,
                         ::testing::Values(ForeignName{"Nul", std::string("\0player", 7)},
                                           ForeignName{"LineFeed", "player\n"}, ForeignName{"Tab", "pla\tyer"},
                                           ForeignName{"Escape", "\x1b[31m"}, ForeignName{"Delete", "\x7f"},
                                           ForeignName{"Slash", "a/b"}, ForeignName{"Parent", ".."}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(PaintingsFile, APlainUserFolderHoldsTheFiles) {
  t.runtime.prefs.SetString("SteamUserID", "76561198000000000");
  EXPECT_EQ(SaveLoadData::GetPath("Paintings"), dir.string() + "/76561198000000000/Paintings.sav");
}

}  // namespace
