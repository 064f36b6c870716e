#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/Display.h"
#include "engine/Preferences.h"
#include "game/RunState.h"
#include "game/audio/Music.h"
#include "game/characters/Omega.h"
#include "game/core/EndingsHolder.h"
#include "game/core/Player.h"
#include "game/core/Settings.h"
#include "game/persistence/DateCode.h"
#include "game/persistence/Localization.h"
#include "game/persistence/SaveLoadData.h"
#include "game/platform/GameServices.h"
#include "game/records/Achievements.h"
#include "game/ui/EndingsLevelUI.h"
#include "game/ui/SettingsUI.h"
#include "support/FakePlatform.h"
#include "support/ProgramStart.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

// One start of the program over a preferences file on disk, in a device that speaks Russian.
struct ProgramStart : testing_support::ProgramStart {
  explicit ProgramStart(const fs::path& folder) : testing_support::ProgramStart(folder, {SystemLanguage::Russian}) {}
};

// A key as the game stores it: what the game makes of it with nothing stored, how
// the game itself writes it, and what it makes of it in the next start.
struct StoredKey {
  std::string key;
  bool isText;
  std::function<engine::PrefValue(ProgramStart&)> read;
  engine::PrefValue absentReads;
  std::function<void(ProgramStart&)> write;
  engine::PrefValue writtenReads;
  // Whether the key is left in the file once the game has written it.
  bool kept = true;
};
void PrintTo(const StoredKey& k, std::ostream* out) { *out << k.key; }

int AsInt(bool b) { return b ? 1 : 0; }

// The settings as a level reads them.
engine::PrefValue ReadSettings(ProgramStart& start, const std::function<int()>& field) {
  start.Make<engine::Camera>();
  Settings::Read();
  return field();
}

// The player ticks the settings screen's own box for the key.
std::function<void(ProgramStart&)> Tick(const std::string& key) {
  return [key](ProgramStart& start) {
    auto* settings = start.Make<SettingsUI>();
    for (size_t i = 0; i < settings->checkboxes.size(); ++i)
      if (settings->checkboxes[i].keyToSave == key) return settings->SwitchCheckbox(i);
    ADD_FAILURE() << "the settings screen has no box for " << key;
  };
}

StoredKey Checkbox(const std::string& key, std::function<int()> field, int absent) {
  return {key, false, [field](ProgramStart& s) { return ReadSettings(s, field); }, absent, Tick(key), 1 - absent};
}

engine::PrefValue OmegaRemembers(ProgramStart& start, bool Omega::*field) {
  auto* omega = start.Make<Omega>();
  start.runtime.Run(1.5);
  return AsInt(omega->*field);
}
StoredKey OmegaKey(const std::string& key, OmegaReactions reaction, bool Omega::*field) {
  return {key,
          false,
          [field](ProgramStart& s) { return OmegaRemembers(s, field); },
          0,
          [reaction](ProgramStart& s) { s.runtime.FindObjectOfType<Omega>()->React(static_cast<int>(reaction), true); },
          1};
}

engine::PrefValue EndingUnlocked(ProgramStart& start, EndingType type) {
  auto* holder = EndingsHolder::Instance();
  start.runtime.Run(1.5);
  return AsInt(holder->endings.at(type).IsUnlocked());
}
StoredKey EndingKey(EndingType type) {
  return {ToString(type),
          false,
          [type](ProgramStart& s) { return EndingUnlocked(s, type); },
          0,
          [type](ProgramStart& s) { s.Make<EndingsLevelUI>()->UnlockEnding(type); },
          1};
}

// An achievement is kept as the day it was first won.
StoredKey AchievementKey(const std::string& setting) {
  return {Achievements::StoredKey(setting),
          true,
          [setting](ProgramStart&) {
            const auto won = Achievements::WonOn(setting);
            return engine::PrefValue(won ? DateCode::Iso(*won) : std::string("not won"));
          },
          std::string("not won"),
          [setting](ProgramStart&) { GameServices::ReportAchievement(setting); },
          DateCode::Iso(testing_support::FakeDevice{}.today)};
}

std::vector<StoredKey> Table() {
  return {
      {"Language", false,
       [](ProgramStart& s) {
         s.Make<Localization>();
         return engine::PrefValue(Settings::CurrentLanguage());
       },
       SystemLanguage::Russian,  // the device's
       [](ProgramStart& s) { s.runtime.FindObjectOfType<Localization>()->SetLanguage(SystemLanguage::English); },
       SystemLanguage::English},
      {"VSync", false, [](ProgramStart&) { return engine::PrefValue(SettingsUI::VSyncCount()); },
       SettingsUI::kPlatformVSync, [](ProgramStart& s) { s.Make<SettingsUI>()->ClickSwitchVSync(); }, 2},
      Checkbox(
          "letterByLetter", [] { return Settings::letterByLetter; }, 0),
      Checkbox(
          "doZoomOut", [] { return AsInt(Settings::canZoomOut); }, 1),
      Checkbox(
          "doZoomIn", [] { return AsInt(Settings::doZoomIn); }, 1),
      Checkbox(
          "fullscreen", [] { return AsInt(Settings::enableFullscreen); }, 0),
      Checkbox(
          "doShowFightEffects", [] { return AsInt(Settings::doShowFightEffects); }, 1),
      Checkbox(
          "music", [] { return Music::isSoundEnabled; }, 0),
      {"visualEffects", false,
       [](ProgramStart& s) {
         auto* camera = s.Make<engine::Camera>();
         Settings::Read();
         return engine::PrefValue(AsInt(camera->postProcessing));
       },
       1, Tick("visualEffects"), 0},
      // Nothing in the game writes it; it is read as it stands.
      {"PerformanceMode", false,
       [](ProgramStart&) {
         Settings::Read();
         return engine::PrefValue(static_cast<int>(Settings::performanceMode));
       },
       static_cast<int>(PerformanceMode::Performance),
       [](ProgramStart& s) { s.runtime.prefs.SetInt("PerformanceMode", 0); },
       static_cast<int>(PerformanceMode::Quality)},
      {Player::keyGender, false,
       [](ProgramStart&) {
         Player::ReadGender();
         return engine::PrefValue(static_cast<int>(Player::Gender()));
       },
       static_cast<int>(GenderType::None), [](ProgramStart&) { Player::SetGender(GenderType::Female); },
       static_cast<int>(GenderType::Female)},
      // An older game's key: whatever it says, reading the gender removes it.
      {"Gender", false,
       [](ProgramStart& s) {
         Player::ReadGender();
         return engine::PrefValue(AsInt(s.runtime.prefs.HasKey("Gender")));
       },
       0, [](ProgramStart& s) { s.runtime.prefs.SetInt("Gender", 1); }, 0, false},
      {Constants::gamesPlayedKey, false,
       [](ProgramStart&) { return engine::PrefValue(Player::GetGamesPlayedNumber()); }, 0,
       [](ProgramStart&) { Player::IncrementNuberPlayedGames(); }, 1},
      OmegaKey("ShowedTelegramChat", OmegaReactions::JoinTelegramChat, &Omega::showedTelegramChat),
      OmegaKey("GameRatedGooglePlay", OmegaReactions::RateGP, &Omega::ratedGooglePlay),
      OmegaKey("visitedZentraviaSteam", OmegaReactions::CheckOutSteam, &Omega::visitedZentraviaSteam),
      OmegaKey("showedBrindleGame", OmegaReactions::IWorkOnBrindle, &Omega::showedBrindleGame),
      // The platform's launcher names the user folder; the game only reads it.
      {"SteamUserID", true,
       [](ProgramStart& s) {
         const std::string path = SaveLoadData::GetPath("Paintings");
         return engine::PrefValue(path.substr(s.runtime.persistentDataPath.size()));
       },
       std::string("//Paintings.sav"), [](ProgramStart& s) { s.runtime.prefs.SetString("SteamUserID", "player"); },
       std::string("/player/Paintings.sav")},
      EndingKey(EndingType::PoorEconomy),
      EndingKey(EndingType::Tarvane),
      EndingKey(EndingType::Genocide),
      EndingKey(EndingType::Democrat),
      EndingKey(EndingType::NuclearBlackmail),
      AchievementKey("achievement_mandela_effect"),
      AchievementKey("achievement_20yearsingovernment"),
      AchievementKey("achievement_tarvane"),
      AchievementKey("achievement_democrat"),
      AchievementKey("achievement_gedocide"),
      AchievementKey("achievement_pooreconomy"),
  };
}

struct StoredKeys : ::testing::TestWithParam<StoredKey> {
  testing_support::TempFolder folder{"stored-keys"};
  fs::path file = folder.path / "preferences.json";
  nlohmann::json OnDisk() const {
    return nlohmann::json::parse(testing_support::TempFolder::Read(file), nullptr, false);
  }
};

// Each key goes the whole way: read as its default by a first start, written by
// the game under its name and in its kind, and read back by the next start.
TEST_P(StoredKeys, AKeyWrittenInOneStartIsReadInTheNext) {
  const StoredKey& k = GetParam();
  {
    ProgramStart first(folder.path);
    EXPECT_EQ(k.read(first), k.absentReads) << "with nothing stored";
    k.write(first);
  }
  const auto stored = OnDisk();
  ASSERT_TRUE(stored.is_object());
  if (k.kept) {
    ASSERT_TRUE(stored.contains(k.key)) << stored.dump();
    EXPECT_EQ(stored[k.key].is_string(), k.isText) << stored.dump();
    EXPECT_EQ(stored[k.key].is_number_integer(), !k.isText) << stored.dump();
  }
  ProgramStart next(folder.path);
  EXPECT_EQ(k.read(next), k.writtenReads) << "in the next start";
  if (!k.kept) {
    EXPECT_FALSE(OnDisk().contains(k.key)) << OnDisk().dump();
  }
}

INSTANTIATE_TEST_SUITE_P(Table, StoredKeys, ::testing::ValuesIn(Table()),
                         [](const auto& info) { return info.param.key; });

// Clearing the data forgets every key: the next start reads each as its default.
TEST_F(StoredKeys, ClearingTheDataBringsEveryKeyBackToItsDefault) {
  const auto table = Table();
  {
    ProgramStart first(folder.path);
    for (const auto& k : table) {
      k.read(first);
      k.write(first);
    }
    first.Make<SettingsUI>()->ClickClearData();
  }
  for (const auto& k : table) {
    ProgramStart next(folder.path);
    EXPECT_EQ(k.read(next), k.absentReads) << k.key;
  }
}

}  // namespace
