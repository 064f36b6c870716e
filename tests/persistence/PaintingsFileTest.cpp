/*
 * Checks how the paintings record is saved and loaded, working on a real file in a temporary
 * folder. The fixture points the runtime's data path at that folder and then starts a level, so
 * SaveLoadData and the tests look at the same Paintings.sav. A test puts bytes there or changes
 * PaintingsController, calls SaveLoadData, and then compares the paintings, the files left in the
 * folder and the log. Unreadable content must end up whole under a name with ".unreadable" added,
 * while a save that finds such content writes to a ".new" file instead. Two parameterised suites
 * feed in user folder names and file contents.
 */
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
    // The sink holds this object's address, so the destructor has to put the previous sink back;
    // otherwise the next log line would be written into a dead object. Each message is copied,
    // because a string_view need not outlive the call.
    previous = engine::Log::SetSink(
        [this](engine::LogLevel level, std::string_view m) { lines.emplace_back(level, std::string(m)); });
  }
  ~LevelledLog() { engine::Log::SetSink(std::move(previous)); }
  // An empty text is found in every line, so Count(level, "") gives the number of all lines at
  // that level.
  int Count(engine::LogLevel level, const std::string& text) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](auto& l) {
      return l.first == level && l.second.find(text) != std::string::npos;
    }));
  }
  std::vector<std::pair<engine::LogLevel, std::string>> lines;
  engine::Log::Sink previous;
};

// Members are built in the order they are declared: dir and file need folder, and t comes last so
// that it is destroyed first, while the folder still exists.
struct PaintingsFile : ::testing::Test {
  explicit PaintingsFile(engine::PrefMap prefs = {}) : t(7, std::move(prefs)) {
    // The path is set before Empty() so that the level already starts with the temporary folder as
    // its data folder.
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
    // The unnamed stream closes at the end of this statement, so the whole content is on disk
    // before the load begins.
    std::ofstream(file) << content;
    EXPECT_NO_THROW(SaveLoadData::LoadPaintings()) << content;
    // One controller serves all rounds, so a painting wrongly marked as owned by one broken file
    // would also show up in the rounds after it.
    for (auto& painting : controller->paintings) EXPECT_FALSE(painting.isOwned) << content;
    EXPECT_FALSE(fs::exists(file)) << content;
    EXPECT_EQ(testing_support::TempFolder::Read(file.string() + ".unreadable"), content);
    // Without this, the copy from one round would still be there in the next and could hide that
    // nothing was moved aside.
    fs::remove(file.string() + ".unreadable");
  }
}

// When a broken file could not even be moved aside, saving leaves it as it is.
TEST_F(PaintingsFile, SavingNeverWritesOverAFileThatCouldNotBeRead) {
  const std::string broken = "\x01 the player's, whatever it is";
  std::ofstream(file) << broken;
  PaintingsController::Instance()->paintings.front().isOwned = true;
  // Nothing is loaded in this test, so SavePaintings itself has to notice that the existing file
  // is unreadable and put the new record in Paintings.sav.new.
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
// Prints the label instead of the name, which keeps NUL, escape and line feed characters out of
// the test output.
void PrintTo(const ForeignName& n, std::ostream* out) { *out << n.what; }

struct UserFolder : PaintingsFile, ::testing::WithParamInterface<ForeignName> {
  // GoogleTest sets the parameter before it constructs the fixture, so GetParam() already works
  // here and the name is among the preferences the runtime is built with.
  UserFolder() : PaintingsFile({{"SteamUserID", GetParam().name}}) {}
};

// A name from outside that is no plain folder name leaves the files in the data folder.
TEST_P(UserFolder, OnlyAPlainFolderNameChangesWhereFilesLie) {
  // Capturing starts only after the fixture has started its level, so the message expected below
  // must come from the calls in this test.
  testing_support::LogCapture log;
  // The double slash is what an empty user folder leaves between its two separators; the file
  // system treats it as one, so this is the same file as the fixture's.
  EXPECT_EQ(SaveLoadData::GetPath("Paintings"), dir.string() + "//Paintings.sav");
  EXPECT_EQ(SaveLoadData::GetDirectory("Notes/"), dir.string() + "//Notes/");
  EXPECT_TRUE(log.Contains("SteamUserID is not a plain folder name"));
  EXPECT_FALSE(SaveLoadData::LoadPaintingData().has_value());
  SaveLoadData::SavePaintings();
  EXPECT_TRUE(fs::exists(file));
}

// The NUL case gives its length, 7, because a plain C string would end before the first letter.
// TooLong has 256 bytes, one more than the longest name accepted in APlainUserFolderHoldsTheFiles.
// The labels become test names, so they must be unique and contain only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Names, UserFolder,
    ::testing::Values(ForeignName{"Nul", std::string("\0player", 7)}, ForeignName{"LineFeed", "player\n"},
                      ForeignName{"Tab", "pla\tyer"}, ForeignName{"Escape", "\x1b[31m"}, ForeignName{"Delete", "\x7f"},
                      ForeignName{"Slash", "a/b"}, ForeignName{"Parent", ".."}, ForeignName{"Empty", ""},
                      ForeignName{"Here", "."}, ForeignName{"ParentThenName", "../player"},
                      ForeignName{"DotsInside", "a..b"}, ForeignName{"ThreeDots", "..."},
                      ForeignName{"Absolute", "/etc"}, ForeignName{"Root", "/"}, ForeignName{"Backslash", "a\\b"},
                      ForeignName{"WindowsParent", "..\\player"}, ForeignName{"DriveLetter", "C:"},
                      ForeignName{"DrivePath", "C:player"}, ForeignName{"TooLong", std::string(256, 'p')}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(PaintingsFile, APlainUserFolderHoldsTheFiles) {
  // Single dots and letters outside ASCII are allowed, while "a..b" is refused in the suite above.
  // The last name has 255 bytes, the longest that still counts as a plain folder name.
  for (const std::string& name :
       std::vector<std::string>{"76561198000000000", "player.one", "a.b.c", "Игрок", std::string(255, 'p')}) {
    testing_support::LogCapture log;
    // The preference changes while the runtime is already running, so GetPath has to look it up on
    // each call and not keep the folder from an earlier one.
    t.runtime.prefs.SetString("SteamUserID", name);
    EXPECT_EQ(SaveLoadData::GetPath("Paintings"), dir.string() + "/" + name + "/Paintings.sav");
    EXPECT_TRUE(log.lines.empty()) << name;
  }
}

}  // namespace

namespace {

TEST_F(PaintingsFile, PaintingsWonAndTheOneHungComeBackInTheNextLevel) {
  auto* controller = PaintingsController::Instance();
  controller->paintings[1].isOwned = true;
  controller->paintings[3].isOwned = true;
  controller->selectedPainting = 3;
  SaveLoadData::SavePaintings();

  t.Empty("next level");
  auto* next = PaintingsController::Instance();
  // A different controller whose painting 1 is not owned shows that what is read back below comes
  // from the file and not from memory left over from the first level.
  ASSERT_NE(next, controller);
  ASSERT_FALSE(next->paintings[1].isOwned);
  SaveLoadData::LoadPaintings();
  // Ownership was set by index but is checked by Id(), so the test relies on paintings 1 and 3
  // standing at the positions of their ids.
  for (auto& painting : next->paintings)
    EXPECT_EQ(painting.isOwned, painting.Id() == 1 || painting.Id() == 3) << painting.keyName;
  EXPECT_EQ(next->selectedPainting, 3);
}

struct PaintingsText {
  const char* what;
  std::string content;
  bool readable;                             // the file stays where it is and is read
  std::vector<int> owned;                    // what the paintings are after loading it
  const char* logged = "could not be read";  // none: a sound file may load in silence
};
void PrintTo(const PaintingsText& c, std::ostream* out) { *out << c.what; }

// Both arguments are pasted in as raw JSON, so a case can pass the wrong kind of value.
// Record(Entry("true", "2"), "\"2\"") holds one owned painting with id 2 and a selectedPainting
// that is the text "2" instead of a number.
std::string Record(const std::string& paintings, const std::string& selected = "0") {
  return R"({"class": "LevelData", "paintings": [)" + paintings + R"(], "selectedPainting": )" + selected + "}";
}
std::string Entry(const std::string& owned, const std::string& id) {
  return R"({"class": "PaintingData", "isOwned": )" + owned + R"(, "id": )" + id + "}";
}

struct PaintingsFileForms : PaintingsFile, ::testing::WithParamInterface<PaintingsText> {};

// Whatever lies under the paintings file's name, a level starts: a file the game
// cannot read is kept aside whole and named in the log, and no painting changes.
TEST_P(PaintingsFileForms, AnyFileLoadsOrIsKeptAsideWhole) {
  const PaintingsText& c = GetParam();
  // Binary mode writes the bytes unchanged, which the comparison with the kept file depends on.
  std::ofstream(file, std::ios::binary) << c.content;
  testing_support::LogCapture log;
  EXPECT_NO_THROW(SaveLoadData::LoadPaintings());
  std::vector<int> owned;
  // Ids are collected in the controller's order, so the expected list must follow that order too.
  for (auto& painting : PaintingsController::Instance()->paintings)
    if (painting.isOwned) owned.push_back(painting.Id());
  EXPECT_EQ(owned, c.owned);
  const fs::path aside = file.string() + ".unreadable";
  if (c.readable) {
    EXPECT_TRUE(fs::exists(file));
    EXPECT_FALSE(fs::exists(aside));
  } else {
    EXPECT_FALSE(fs::exists(file));
    // Compared with == inside EXPECT_TRUE so that a failure does not print both contents, which
    // reach over 5 MiB in the HugeFile case.
    EXPECT_TRUE(testing_support::TempFolder::Read(aside) == c.content) << "the kept file is not the player's whole";
    // The name is taken from GetPath because the log is searched for exact text, and that path has
    // a double slash which file.string() lacks.
    const std::string named = SaveLoadData::GetPath("Paintings");
    EXPECT_TRUE(log.Contains(named) && log.Contains(named + ".unreadable")) << "the log does not say where it went";
  }
  if (c.logged) {
    EXPECT_TRUE(log.Contains(c.logged)) << "expected a log line with: " << c.logged;
  }
}

// IdFarPast32Bits is 2^64 + 2, which would wrap to 2 even in 64 bits. HugeFile is a valid record
// followed by 5 MiB of spaces, so only its size can get it refused. The two Twice cases list
// painting 2 as owned and as not owned in either order: it ends up owned both times, and the log
// mentions the repetition.
INSTANTIATE_TEST_SUITE_P(
    Forms, PaintingsFileForms,
    ::testing::Values(
        PaintingsText{"Empty", "", false, {}}, PaintingsText{"NotJson", "{ these are not the paintings", false, {}},
        PaintingsText{"Binary", std::string("\0\xff\xfe\x01", 4), false, {}},
        PaintingsText{"AList", "[" + Entry("true", "2") + "]", false, {}},
        PaintingsText{"OwnedAsNumber", Record(Entry("1", "2")), false, {}},
        PaintingsText{"IdAsText", Record(Entry("true", "\"2\"")), false, {}},
        PaintingsText{"IdAsFraction", Record(Entry("true", "2.5")), false, {}},
        PaintingsText{"SelectedAsText", Record(Entry("true", "2"), "\"2\""), false, {}},
        PaintingsText{
            "PaintingsAsObject", R"({"class": "LevelData", "paintings": {}, "selectedPainting": 0})", false, {}},
        PaintingsText{"AnotherRecord", R"({"class": "NoteData", "paintings": [], "selectedPainting": 0})", false, {}},
        PaintingsText{"NoId", Record(R"({"class": "PaintingData", "isOwned": true})"), false, {}},
        PaintingsText{"NoOwned", Record(R"({"class": "PaintingData", "id": 2})"), false, {}},
        PaintingsText{"NoSelected", R"({"class": "LevelData", "paintings": [])" + Entry("true", "2") + "]}", false, {}},
        PaintingsText{"NoClass", R"({"paintings": [], "selectedPainting": 0})", false, {}},
        // 2^32 + 2 would wrap round into painting 2.
        PaintingsText{"IdPast32Bits", Record(Entry("true", "4294967298")), false, {}},
        PaintingsText{"IdFarPast32Bits", Record(Entry("true", "18446744073709551618")), false, {}},
        PaintingsText{"SelectedPast32Bits", Record(Entry("true", "2"), "4294967298"), false, {}},
        PaintingsText{"DeeplyNested", std::string(200000, '['), false, {}},
        PaintingsText{"HugeFile", Record(Entry("true", "2")) + std::string(5u << 20, ' '), false, {}, "larger than"},
        // Readable files: what matches no painting is ignored, the rest loads.
        PaintingsText{"NegativeId", Record(Entry("true", "-3") + "," + Entry("true", "4")), true, {4}, nullptr},
        PaintingsText{
            "IdOfNoPainting", Record(Entry("true", "2147483647") + "," + Entry("true", "0")), true, {0}, nullptr},
        PaintingsText{
            "TwiceOwnedThenNot", Record(Entry("true", "2") + "," + Entry("false", "2")), true, {2}, "painting 2 twice"},
        PaintingsText{"TwiceNotThenOwned",
                      Record(Entry("false", "2") + "," + Entry("true", "2")),
                      true,
                      {2},
                      "painting 2 twice"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
