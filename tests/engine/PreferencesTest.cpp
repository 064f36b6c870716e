#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Preferences.h"
#include "support/TestRuntime.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct PreferencesFile : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("zentravia-prefs-" + std::to_string(::getpid()));
  fs::path file = dir / "preferences.json";
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }
  std::string Read(const fs::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(PreferencesFile, ValuesSurviveARestartAndNoTemporaryFileIsLeft) {
  {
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
  EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
}

TEST_F(PreferencesFile, AnUnreadableFileIsKeptAsideAndTheGameStartsWithDefaults) {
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
        kept |= Read(entry.path()) == content;
      }
    EXPECT_TRUE(kept) << content;
  }
  Preferences last(std::make_unique<JsonFilePreferences>(file.string()));
  EXPECT_EQ(last.GetInt("Language"), 10);
}

TEST_F(PreferencesFile, ValuesOfTheWrongKindAreSkippedOneByOne) {
  std::ofstream(file) << R"({"Language": 30, "ratio": 1.5, "flag": true, "big": 99999999999, "name": "x"})";
  testing_support::LogCapture log;
  Preferences prefs(std::make_unique<JsonFilePreferences>(file.string()));
  EXPECT_EQ(prefs.GetInt("Language"), 30);
  EXPECT_EQ(prefs.GetString("name"), "x");
  EXPECT_FALSE(prefs.HasKey("ratio") || prefs.HasKey("flag") || prefs.HasKey("big"));
  EXPECT_TRUE(log.Contains("ratio"));
}

}  // namespace
