/*
 * Checks how settings are stored, shown and read back, from a single checkbox up to a restart of
 * the whole program. The small tests give each case its own runtime with prepared preferences,
 * while SettingsLevel loads a level and opens the settings window over its pause. The language
 * tests open windows in English, switch, and compare each text both with its old wording and with
 * the newly composed one. The last test starts two runtimes in turn over one preferences file, so
 * what the second knows of the settings must have come from disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "game/characters/Offer.h"
#include "game/characters/OffersController.h"
#include "game/chronicle/Notes.h"
#include "game/chronicle/PaintingsController.h"
#include "game/core/Date.h"
#include "game/core/Settings.h"
#include "game/map/Map.h"
#include "game/persistence/Localization.h"
#include "game/persistence/SaveLoadData.h"
#include "game/state/Reich.h"
#include "game/state/Utopia.h"
#include "game/ui/BuisnessesList.h"
#include "game/ui/Checkbox.h"
#include "game/ui/FinishMenu.h"
#include "game/ui/HexInfo.h"
#include "game/ui/Keyboard.h"
#include "game/ui/LevelUI.h"
#include "game/ui/NewDayMenu.h"
#include "game/ui/OfferUI.h"
#include "game/ui/PaintingRecievedMenu.h"
#include "game/ui/PauseMenu.h"
#include "game/ui/PoliticsMenu.h"
#include "game/ui/SettingsUI.h"
#include "game/ui/Tutorial.h"
#include "game/ui/WorldInfo.h"
#include "game/ui/Zentraviapedia.h"
#include "support/LevelFixture.h"

namespace {

using game::Localization;
using game::SettingsUI;
namespace fs = std::filesystem;

struct CheckboxCase {
  bool checkedByDefault;
  // Empty means the key is missing altogether, which is a different case from a stored 0.
  std::optional<int> stored;
  bool startsChecked;
  int storedAtStart, storedAfterClick;
};

// The stored value is the box's difference from its default, whatever was there before.
TEST(Checkbox, StoresItsStateAgainstItsDefault) {
  // A 0 means as by default and a 1 means the opposite: a box checked by default with 1 stored
  // starts unchecked, and a click checks it and stores 0. A 2 is neither, so the box starts
  // unchecked under either default, and Start rewrites the value to fit: 1 where the default is
  // checked, 0 where it is not.
  const CheckboxCase cases[] = {
      {true, std::nullopt, true, 0, 1},
      {false, std::nullopt, false, 0, 1},
      {true, 0, true, 0, 1},
      {true, 1, false, 1, 0},
      {false, 1, true, 1, 0},
      {false, 0, false, 0, 1},
      {true, 2, false, 1, 0},
      {false, 2, false, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "default " << c.checkedByDefault << ", stored "
                                    << (c.stored ? std::to_string(*c.stored) : "nothing"));
    // Fresh preferences and a fresh runtime for each case, so that no stored value carries over to
    // the next one.
    engine::PrefMap prefs;
    if (c.stored) prefs["option"] = *c.stored;
    testing_support::TestRuntime t(7, prefs);
    t.Empty();
    game::Checkbox box("option", c.checkedByDefault, "ui_settings_music");
    box.Start();
    EXPECT_EQ(box.stateChecked(), c.startsChecked);
    // The fallback of -1 is never a valid state, so it would reveal a Start that had written
    // nothing.
    EXPECT_EQ(t.runtime.prefs.GetInt("option", -1), c.storedAtStart);
    box.Switch();
    EXPECT_EQ(box.stateChecked(), !c.startsChecked);
    EXPECT_EQ(t.runtime.prefs.GetInt("option", -1), c.storedAfterClick);
  }
}

// A hand-edited preferences file cannot make the interface vanish or grow past the screen.
TEST(SteppedSetting, AStoredValueIsKeptInsideItsRangeAndOnItsSteps) {
  // The scale runs from 75 to 200 in steps of five, with 100 when nothing is stored. Values
  // outside are brought to the nearer end, and one between steps goes down to the step below: 83
  // reads as 80, not 85.
  const std::pair<std::optional<int>, int> cases[] = {{std::nullopt, 100}, {500, 200}, {10, 75}, {83, 80}, {125, 125}};
  for (const auto& [stored, read] : cases) {
    engine::PrefMap prefs;
    if (stored) prefs[SettingsUI::kUiScale.key] = *stored;
    testing_support::TestRuntime t(7, prefs);
    // In the failure message -1 stands for nothing stored.
    EXPECT_EQ(SettingsUI::Value(SettingsUI::kUiScale), read) << (stored ? *stored : -1);
  }
}

// A level paused with its settings window open.
struct SettingsLevel : testing_support::LevelFixture {
  // The default preferences let GoogleTest build the fixture without arguments, while a derived
  // fixture can still pass its own.
  explicit SettingsLevel(engine::PrefMap prefs = {{"Language", 10}, {"GenderSession", 1}, {"letterByLetter", 1}})
      : LevelFixture(std::move(prefs)) {
    LoadLevel();
    Run(1);
  }
  SettingsUI* OpenSettings() {
    auto* pause = game::PauseMenu::instance();
    // SwitchPause is a toggle, so calling it on a paused level would resume the game instead.
    if (!pause->isPaused) pause->SwitchPause();
    return pause->ClickSettings();
  }
};

TEST_F(SettingsLevel, VerticalSyncStepsRoundAndStartsOverFromAStrangeCount) {
  // The counts 0, 1 and 2 go round in a ring; anything outside it, such as 3 or -1, goes to 0 and
  // not to a neighbouring value.
  const std::map<int, int> next = {{0, 1}, {1, 2}, {2, 0}, {3, 0}, {-1, 0}};
  const std::map<int, const char*> label = {{0, "mainmenu_settings_vsync_disabled"},
                                            {1, "mainmenu_settings_vsync_enabled"},
                                            {2, "mainmenu_settings_vsync_secondFrame"}};
  SettingsUI* settings = OpenSettings();
  for (auto [from, to] : next) {
    // Written behind the window's back while it is open, so the click has to read the stored value
    // afresh and cannot rely on one it remembers.
    runtime().prefs.SetInt(SettingsUI::kVSyncKey, from);
    settings->ClickSwitchVSync();
    EXPECT_EQ(runtime().prefs.GetInt(SettingsUI::kVSyncKey), to) << "from " << from;
    EXPECT_EQ(settings->vSyncStatus.text, Localization::GetLocalized(label.at(to))) << "from " << from;
  }
  // With nothing stored the platform syncs every frame; the next press asks for every second one.
  runtime().prefs.DeleteKey(SettingsUI::kVSyncKey);
  settings->ClickSwitchVSync();
  EXPECT_EQ(runtime().prefs.GetInt(SettingsUI::kVSyncKey), 2);
}

TEST_F(SettingsLevel, TheLanguageSwitchRelabelsEveryOpenWindowAtOnce) {
  auto* reich = game::Reich::instance();
  // Gives the list a row, so that a name inside it is checked as well as its header.
  reich->economy->AddBuisness(game::Buisness("fishing", 20, 0.15f, nullptr, game::BuisnessArea::Food));
  auto* list = game::BuisnessesList::instance();
  list->ClickShowList();
  auto* finish = game::FinishMenu::instance();
  finish->Show(12);
  SettingsUI* settings = OpenSettings();
  // Taken by value before the switch, since the windows rewrite these strings in place.
  const std::string englishTime = finish->presidencyTime.text, englishHeader = list->firstRow.text,
                    englishTab = list->navigationBar.buttons.front().title.text,
                    englishSync = settings->vSyncStatus.text;
  EXPECT_EQ(settings->currentLanguage.text, "English");

  settings->ClickSwitchLanguage();
  Run(0.2);  // paused: the tables come on real time
  // Stops here if the language did not change, because each comparison below would then fail for
  // that one reason.
  ASSERT_EQ(game::Settings::CurrentLanguage(), 30);
  EXPECT_EQ(runtime().prefs.GetInt("Language"), 30);
  EXPECT_EQ(settings->currentLanguage.text, "Великоросский");
  // Two conditions together: the text is no longer the English one, and it equals what the new
  // tables give. Either alone could pass on a window that was never relabelled or was relabelled
  // wrongly.
  const auto changed = [](const std::string& now, const std::string& before, const std::string& expected) {
    EXPECT_NE(now, before);
    EXPECT_EQ(now, expected);
  };
  // The number of days has to survive the switch: the window composes its line again around the
  // same 12.
  changed(finish->presidencyTime.text, englishTime,
          Localization::GetLocalized("ui_presidencyTime") + " 12 " + Localization::GetLocalized("ui_days"));
  changed(list->firstRow.text, englishHeader,
          Localization::GetLocalized("ui_buinesses_name") + "\n\n" + Localization::GetLocalized("buisness_fishing"));
  changed(list->navigationBar.buttons.front().title.text, englishTab,
          Localization::GetLocalized("ui_stateInfo_tab_buisness"));
  // Nothing is stored for vertical sync in this fixture, and that counts as enabled.
  changed(settings->vSyncStatus.text, englishSync, Localization::GetLocalized("mainmenu_settings_vsync_enabled"));
}

// Every other window the level may have up when the ruler changes the language,
// and the names the world keeps, read in the new language at once: each line of
// the table opens one in English, and after the switch its text is what the same
// window composes in Russian.
TEST_F(SettingsLevel, TheLanguageSwitchReachesEveryWindowUpAndEveryNameKept) {
  using game::Localization;
  const auto L = [](const std::string& key) { return Localization::GetLocalized(key); };
  auto* ui = game::LevelUI::instance();
  auto* reich = game::Reich::instance();
  auto* date = game::Date::Instance();
  auto* world = runtime().FindObjectOfType<game::WorldInfo>();
  auto* report = game::NewDayMenu::instance();
  auto* card = game::OfferUI::instance();
  auto* tutorial = game::Tutorial::Instance();
  auto* politics = game::PoliticsMenu::Instance();
  auto* hexInfo = game::HexInfo::instance();
  // The business and the epidemic exist only to be named: rows further down read their names from
  // the economy and from the morning report.
  reich->economy->AddBuisness(game::Buisness("fishing", 20, 0.15f, nullptr, game::BuisnessArea::Food));
  reich->epidemies.emplace_back("flu", 0.1f, 5, 0.3f);
  auto offer = std::make_shared<game::Offer>();
  // The offer carries a key and asks for translation, so its card can be composed again in another
  // language; finished text could not be.
  offer->text = "ui_settings_title";
  offer->doTranslate = true;
  game::Hex* hex = runtime().FindObjectOfType<game::Map>()->GetAllHexes(reich).front();
  const int room = 1234;

  // One window or name: how to bring it up, what it shows now, and what it ought to show. The last
  // two are functions because they are called after the switch, when the answers differ.
  struct Case {
    const char* what;
    std::function<void()> open;
    std::function<std::string()> shown, expected;
  };
  // The order of the rows matters. Those with an empty open step read something that already
  // exists or that an earlier row put up: the epidemic's name is read from the population details
  // opened just above it.
  const std::vector<Case> cases = {
      {"the card",
       [&] {
         auto* queue = game::OffersController::Instance();
         // Empties the queue first, so that the visitor who comes in is the one prepared above.
         queue->offers.clear();
         queue->AddOffer(offer);
         queue->TryToShowOffer();
         Run(8);  // the visitor's knock comes after a short wait
         // Inside a lambda a failed assertion leaves only the lambda, not the test; the rows after
         // it still run.
         ASSERT_TRUE(card->offerMenu.shown);
       },
       [&] { return card->offerText.text; },
       [&] { return L("ui_settings_title"); }},
      {"the day", [] {}, [&] { return date->dayText.text; },
       [&] { return L("date_day") + " " + std::to_string(date->Day()); }},
      {"a composed notice",
       [&] {
         // The notice is given as a function and not as text, which lets the board compose it
         // again after the switch. The number is captured by value, since the board may call the
         // function after this step has returned.
         ui->ShowInformationBoard([room] {
           return Localization::GetLocalized("information_maxAvailablePeopleIncreased") + " " + std::to_string(room);
         });
       },
       [&] { return ui->informationBoardText.text; },
       [&] { return L("information_maxAvailablePeopleIncreased") + " " + std::to_string(room); }},
      {"the end message", [&] { ui->ShowEndMessage("ui_youAreTheOnleAlive"); }, [&] { return ui->endMessageText.text; },
       [&] { return L("ui_youAreTheOnleAlive"); }},
      {"the morning report", [&] { report->ShowNewDayNotification({}, {}, {"flu"}); },
       [&] { return report->title.text; }, [&] { return L("newDay_title") + " " + std::to_string(date->Day()); }},
      {"its population details", [&] { report->ShowAditionalPopulationInfo(); },
       [&] { return report->additionalTitle.text; }, [&] { return L("newDay_additional_population_title"); }},
      {"the epidemic it names", [] {},
       [&] { return report->additionalBaseText.text.substr(report->additionalBaseText.text.rfind(": ") + 2); },
       [&] { return L("epidemy_flu") + "; "; }},
      {"the world's columns",
       [&] {
         world->ClickShowWorldInfo();
         world->SwitchTab("economy");
       },
       [&] { return world->navigationBar.buttons.front().title.text; }, [&] { return L("ui_worldInfo_tab_politics"); }},
      {"a neighbour's politics", [&] { politics->Show(game::Utopia::instance()); },
       [&] { return politics->baseInfo.text; }, [&] { return politics->GetBaseInfo(); }},
      {"the lessons", [&] { tutorial->StartTutorial(); }, [&] { return tutorial->tutorialText.text; },
       [&] { return L("tutorial_0"); }},
      {"the encyclopedia", [] { game::Zentraviapedia::Open("budget"); },
       [] { return game::Zentraviapedia::Find()->content.text; }, [&] { return L("zentraviapedia_chapter_budget"); }},
      {"a painting won", [] { game::PaintingsController::Instance()->UnlockPainting(game::PaintingTypes::Wave); },
       [] { return game::PaintingRecievedMenu::Top()->title.text; },
       [&] { return L("paintings_recieved") + ": " + L("painting_wave_name"); }},
      {"the hex panel", [&] { hexInfo->ShowHexInfo(hex, 100); }, [&] { return hexInfo->hexInfoText.text; },
       [&] {
         // Has the panel write its description anew and reads the result, so asking for the
         // expected text also changes the window.
         hexInfo->ShowDescription();
         return hexInfo->hexInfoText.text;
       }},
      {"a business's name", [] {}, [&] { return reich->economy->buisnesses->back().selfName; },
       [&] { return L("buisness_fishing"); }},
      {"the currency", [] {}, [&] { return reich->economy->currency.selfName; }, [&] { return L("currency_reich"); }},
  };
  // All the windows are opened before any is read, so the switch finds them up together and has to
  // reach those lying underneath too.
  for (const auto& c : cases) c.open();
  std::vector<std::string> english;
  for (const auto& c : cases) english.push_back(c.shown());

  OpenSettings()->ClickSwitchLanguage();
  Run(0.2);  // paused: the tables come on real time
  ASSERT_EQ(game::Settings::CurrentLanguage(), 30);
  for (size_t i = 0; i < cases.size(); ++i) {
    // Copied before the expected text is asked for: the hex panel's row rewrites the same string
    // while working out its answer, and reading afterwards would compare it with itself.
    const std::string now = cases[i].shown();
    EXPECT_NE(now, english[i]) << cases[i].what;
    EXPECT_EQ(now, cases[i].expected()) << cases[i].what;
  }
}

// Maps each regular file below the folder to its contents, so comparing two such maps finds files
// added, removed or altered.
std::map<fs::path, std::string> PlayerFiles(const fs::path& folder) {
  std::map<fs::path, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files[entry.path()] = testing_support::TempFolder::Read(entry.path());
  return files;
}

// Clearing is asked twice, forgets every preference, and leaves the ruler's notes and paintings alone.
TEST_F(SettingsLevel, ClearingDataForgetsThePreferencesButKeepsNotesAndPaintings) {
  auto* notes = game::Notes::Instance();
  notes->ShowNotes();
  notes->inputField = "Buy more tanks";
  notes->SaveNote();
  notes->HideNotes();
  // Writes the paintings out now, so that the folder holds them as well as the note when the
  // snapshot is taken on the next line.
  game::SaveLoadData::SavePaintings();
  const auto before = PlayerFiles(t.files.path);
  // Without files to lose, the comparison at the end would hold trivially.
  ASSERT_GE(before.size(), 2u) << "a note and the paintings";

  SettingsUI* settings = OpenSettings();
  // Asking and taking back comes first, then asking again: the question alone must not clear
  // anything, whether or not one was cancelled before it.
  settings->AskClearData();
  settings->CancelClearData();
  EXPECT_TRUE(runtime().prefs.HasKey("GenderSession")) << "taken back: nothing is forgotten";
  settings->AskClearData();
  EXPECT_TRUE(runtime().prefs.HasKey("GenderSession")) << "only asked so far";
  settings->ClickClearData();
  for (const char* key : {"GenderSession", "Language", "letterByLetter", "music", "fullscreen"})
    EXPECT_FALSE(runtime().prefs.HasKey(key)) << key;
  EXPECT_FALSE(settings->clearDataConfirmation.shown);
  // Compared by content as well as by name, so a note emptied but left in place would count as
  // lost.
  EXPECT_EQ(PlayerFiles(t.files.path), before);
}

// Pausing over a notice keeps the notice; Esc unwinds settings, then the pause, back to it.
TEST_F(SettingsLevel, PauseLiesOverAModalAndEscUnwindsItLayerByLayer) {
  auto* ui = game::LevelUI::instance();
  ui->ShowInformationBoard("balding");
  ASSERT_EQ(game::LevelUI::TopScreen(), game::Screen::Board);
  auto* pause = game::PauseMenu::instance();
  pause->SwitchPause();
  EXPECT_EQ(game::LevelUI::TopScreen(), game::Screen::Pause);
  // Pausing stops game time. The steps below unwind in real time, and the scale must be back at 1
  // once the pause itself is closed.
  EXPECT_EQ(runtime().time.timeScale, 0);
  SettingsUI* settings = pause->ClickSettings();
  EXPECT_EQ(pause->ClickSettings(), settings) << "one settings window at a time";
  EXPECT_EQ(game::LevelUI::TopScreen(), game::Screen::Settings);
  // The question whether to clear the data is a layer of its own: the first Esc takes back only
  // that, and the settings window stays on top.
  settings->AskClearData();
  game::PressEscape();
  EXPECT_FALSE(settings->clearDataConfirmation.shown);
  EXPECT_EQ(game::LevelUI::TopScreen(), game::Screen::Settings);
  game::PressEscape();
  EXPECT_EQ(game::LevelUI::TopScreen(), game::Screen::Pause);
  // The closed window is removed a little later, not within the key press, so some time has to
  // pass before it is looked for.
  Run(0.3);
  EXPECT_TRUE(runtime().FindObjectsOfType<SettingsUI>().empty()) << "gone on real time, though paused";
  game::PressEscape();
  EXPECT_FALSE(pause->isPaused);
  EXPECT_EQ(runtime().time.timeScale, 1);
  EXPECT_EQ(game::LevelUI::TopScreen(), game::Screen::Board);
  EXPECT_TRUE(ui->informationBoard.shown);
}

// Everything the settings window stores is read back by the next start of the program.
TEST(SettingsFile, SettingsPersistThroughAFreshRuntime) {
  testing_support::TempFolder folder("settings-file");
  const std::string file = (folder.path / "preferences.json").string();
  // Starts the program as if from the beginning: a new runtime over the same folder and the same
  // preferences file. ResetProgram comes before the runtime is made, so that program-wide state
  // left by the first start cannot answer for the file.
  const auto start = [&](testing_support::FakePlatform& platform) {
    engine::RuntimeOptions options;
    options.persistentDataPath = folder.path.string();
    options.assetsRoot = ZENTRAVIA_SOURCE_DIR "/assets";
    options.preferences = std::make_unique<engine::JsonFilePreferences>(file);
    options.platform = platform.Get();
    game::ResetProgram();
    return std::make_unique<engine::Runtime>(std::move(options));
  };
  // An empty scene is enough to hold the window, which is created and shown without any level
  // behind it.
  const auto openSettings = [](engine::Runtime& runtime) {
    runtime.RegisterScene("menu", [](engine::Scene&) {});
    runtime.LoadSceneNow("menu");
    auto* settings = runtime.scene().CreateObject("Settings").AddComponent<SettingsUI>();
    settings->Show();
    return settings;
  };
  const auto fullscreenBox = [](SettingsUI& settings) -> game::Checkbox& {
    for (auto& box : settings.checkboxes)
      if (box.keyToSave == SettingsUI::kFullscreenKey) return box;
    // A missing box fails the test here, where the function would otherwise have no reference to
    // return.
    throw std::runtime_error("no full-screen box");
  };
  {
    // The inner block ends the first run before the second begins. The platform is declared ahead
    // of the runtime that uses it, so it is destroyed after it.
    testing_support::FakePlatform platform;
    auto runtime = start(platform);
    SettingsUI* settings = openSettings(*runtime);
    // Changes each kind of setting: three steps of five take the scale from 100 to 115, and twenty
    // steps down would carry the music below its range, so it stops at 0. One press for vertical
    // sync, with nothing stored, goes from 1 to 2.
    settings->Step(SettingsUI::kUiScale, 3);
    settings->Step(SettingsUI::kSoundVolume, -2);
    settings->Step(SettingsUI::kMusicVolume, -20);
    settings->ClickSwitchVSync();
    // Boxes are switched by index, so the loop looks for the right keys instead of relying on
    // their order in the window.
    for (size_t i = 0; i < settings->checkboxes.size(); ++i)
      if (settings->checkboxes[i].keyToSave == SettingsUI::kFullscreenKey ||
          settings->checkboxes[i].keyToSave == "music")
        settings->SwitchCheckbox(i);
    settings->Close();
  }
  testing_support::FakePlatform platform;
  auto runtime = start(platform);
  SettingsUI* settings = openSettings(*runtime);
  EXPECT_EQ(SettingsUI::Value(SettingsUI::kUiScale), 115);
  EXPECT_EQ(SettingsUI::Value(SettingsUI::kSoundVolume), 80);
  EXPECT_EQ(SettingsUI::Value(SettingsUI::kMusicVolume), 0) << "kept inside its range";
  EXPECT_EQ(SettingsUI::VSyncCount(), 2);
  // Full screen is asked twice, of the box and of the setting the game itself uses, since a
  // restart has to bring back both.
  EXPECT_TRUE(fullscreenBox(*settings).stateChecked());
  EXPECT_TRUE(game::Settings::enableFullscreen);
  for (auto& box : settings->checkboxes) {
    if (box.keyToSave == "music") {
      // Music starts checked by default, so one switch in the first run has to leave it unchecked
      // here.
      EXPECT_FALSE(box.stateChecked());
    }
  }
}

}  // namespace
