#include <gtest/gtest.h>

#include "engine/Preferences.h"
#include "support/TempFolder.h"

namespace {

// Bytes that are no text (a name cut in the middle of a letter) would stop the
// whole file from being written; the other settings must reach the disk.
TEST(PreferencesText, AValueThatIsNotUtf8StillLetsTheFileBeWritten) {
  testing_support::TempFolder folder{"prefs-text"};
  const std::string file = (folder.path / "preferences.json").string();
  {
    engine::Preferences prefs(std::make_unique<engine::JsonFilePreferences>(file));
    prefs.SetInt("Language", 30);
    EXPECT_NO_THROW(prefs.SetString("lastSeenDate", "63\xd0"));
    EXPECT_NO_THROW(prefs.SetInt("PlayedGames", 2));
  }
  engine::Preferences next(std::make_unique<engine::JsonFilePreferences>(file));
  EXPECT_EQ(next.GetInt("Language"), 30);
  EXPECT_EQ(next.GetInt("PlayedGames"), 2);
  EXPECT_EQ(next.GetString("lastSeenDate"), "63\xef\xbf\xbd");
}

}  // namespace
