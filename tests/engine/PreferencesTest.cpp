/*
 * Checks that preferences survive a restart as a JSON file, and that content the game cannot use
 * is skipped yet kept on disk in a copy before a save replaces it. A restart is played by building
 * a second Preferences over the same path. Each test plants its content in a temporary folder of
 * its own and then looks at what lies there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Preferences.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct PreferencesFile : ::testing::Test {
  testing_support::TempFolder folder{"prefs"};
  fs::path dir = folder.path;
  fs::path file = dir / "preferences.json";
  static std::string Read(const fs::path& p) { return testing_support::TempFolder::Read(p); }
};

TEST_F(PreferencesFile, ValuesSurviveARestartAndNoTemporaryFileIsLeft) {
  {
    // The scope ends this instance before the next one reads the same file.
    Preferences prefs(std::make_unique<JsonFilePreferences>(file.string()));
    prefs.SetInt("Language", 30);
    prefs.SetString("lastSeenDate", "123");
    prefs.SetInt("music", 1);
    prefs.DeleteKey("music");
  }
  Preferences again(std::make_unique<JsonFilePreferences>(file.string()));
  EXPECT_EQ(again.GetInt("Language"), 30);
  EXPECT_EQ(again.GetString("lastSeenDate"), "123");
  EXPECT_FALSE(again.HasKey("music"));
  EXPECT_EQ(again.GetInt("PerformanceMode", 2), 2);
  EXPECT_EQ(again.GetInt("lastSeenDate", -1), -1);  // a text is not an integer
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 1) << "a temporary file was left";
}

TEST_F(PreferencesFile, AnUnreadableFileIsKeptAsideAndTheGameStartsWithDefaults) {
  // In turn: JSON cut short, valid JSON that is not an object, and bytes that are not UTF-8.
  const char* broken[] = {"{\"Language\": 30", "[1, 2, 3]", "\xff\xfe garbage"};
  for (const char* content : broken) {
    std::ofstream(file) << content;
    testing_support::LogCapture log;
    Preferences prefs(std::make_unique<JsonFilePreferences>(file.string()));
    EXPECT_FALSE(prefs.HasKey("Language"));
    EXPECT_TRUE(log.Contains("could not be read")) << content;
    prefs.SetInt("Language", 10);  // the next save must not destroy the original
    bool kept = false;
    for (auto& entry : fs::directory_iterator(dir))
      if (entry.path().filename().string().find("unreadable") != std::string::npos) {
        // Copies from earlier rounds stay in the folder under other names, so one match with this
        // round's content is enough.
        kept |= Read(entry.path()) == content;
      }
    EXPECT_TRUE(kept) << content;
  }
  // The main file now holds the value saved after the last failure.
  Preferences last(std::make_unique<JsonFilePreferences>(file.string()));
  EXPECT_EQ(last.GetInt("Language"), 10);
}

TEST_F(PreferencesFile, ValuesOfTheWrongKindAreSkippedOneByOne) {
  // big does not fit 32 bits, and huge is 2^64 - 1, which a plain cast to int would turn into -1;
  // both must read as absent.
  std::ofstream(file)
      << R"({"Language": 30, "ratio": 1.5, "flag": true, "big": 99999999999, "huge": 18446744073709551615, "name": "x"})";
  testing_support::LogCapture log;
  Preferences prefs(std::make_unique<JsonFilePreferences>(file.string()));
  EXPECT_EQ(prefs.GetInt("Language"), 30);
  EXPECT_EQ(prefs.GetString("name"), "x");
  EXPECT_FALSE(prefs.HasKey("ratio") || prefs.HasKey("flag") || prefs.HasKey("big") || prefs.HasKey("huge"));
  EXPECT_TRUE(log.Contains("ratio"));
}

// Values the game could not read stay on disk in a copy once the file is rewritten;
// the values it could read are kept.
TEST_F(PreferencesFile, AFileWithValuesOfTheWrongKindIsCopiedAsideBeforeItsRewrite) {
  struct Case {
    const char* content;
    const char* read;  // an integer the game asks for before it writes one
    bool keptAside;
  };
  const Case cases[] = {
      {R"({"Democrat": true, "Genocide": 1})", "Language", true},
      {R"({"Language": "ten", "Genocide": 1})", "Language", true},
      {R"({"Language": 30, "Genocide": 1})", "Language", false},
  };
  for (const auto& c : cases) {
    // A copy left by the case before would make the check for the .unreadable name meaningless.
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(file) << c.content;
    testing_support::LogCapture log;
    {
      Preferences prefs(std::make_unique<JsonFilePreferences>(file.string()));
      // A text such as "ten" is a valid value and is wrong only as an integer, so the mismatch
      // shows in this call, before SetInt replaces the value.
      prefs.GetInt(c.read, -1);
      prefs.SetInt(c.read, 10);
      prefs.SetInt("PlayedGames", 1);
    }
    const fs::path copy = file.string() + ".unreadable";
    EXPECT_EQ(fs::exists(copy), c.keptAside) << c.content;
    if (c.keptAside) {
      EXPECT_EQ(Read(copy), c.content);
      EXPECT_TRUE(log.Contains(copy.string())) << c.content;
    }
    Preferences again(std::make_unique<JsonFilePreferences>(file.string()));
    // The readable neighbour of a bad value is carried over into the rewritten file.
    EXPECT_EQ(again.GetInt("Genocide"), 1) << c.content;
    EXPECT_EQ(again.GetInt(c.read), 10) << c.content;
  }
}

}  // namespace
