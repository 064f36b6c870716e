/*
 * Checks how deeds and log lines become the diary's text, first on a bare scene and then in a
 * running level. The bare tests set the day by hand, write entries and compare the Global, Local
 * and Log views literally. The level tests perform real deeds from a parameter table, each of
 * which must leave one matching record, and then work the diary window and its mode button. In
 * both, deeds count only once canLogActions is true: the bare tests switch it on themselves, while
 * the level does so during its first second.
 */
#include <algorithm>
#include <cctype>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "characters/CharacterLevel.h"
#include "game/audio/LevelAudio.h"
#include "game/buildings/StateBuildingController.h"
#include "game/characters/Joe.h"
#include "game/chronicle/Diary.h"
#include "game/state/Dystopia.h"
#include "game/state/NeutralTerritory.h"
#include "game/state/Reich.h"
#include "game/state/Utopia.h"
#include "game/ui/ButtonSwitchDiaryMode.h"
#include "game/ui/DiaryUI.h"
#include "game/ui/Keyboard.h"
#include "game/ui/PauseMenu.h"
#include "game/units/Solider.h"
#include "state/StateTestSupport.h"

using namespace game;

namespace {

struct DiaryTest : state_tests::StateScene {
  Diary* diary = nullptr;
  Reich* reich = nullptr;
  Utopia* utopia = nullptr;
  NeutralTerritory* water = nullptr;
  void SetUp() override {
    diary = Make<Diary>("Diary");
    reich = Make<Reich>("Reich");
    utopia = Make<Utopia>("Utopia");
    water = NeutralTerritory::Instance();
  }
  // Sets the day before logging, because the entry takes its day from the date at that moment.
  void On(int day, const std::string& text, AState* state) {
    date->SetDay(day);
    diary->LogNewAction(text, state);
  }
};

// Here canLogActions is left as it starts out, so the deed is dropped altogether: it is not stored
// and hidden, and would not appear later.
TEST_F(DiaryTest, DeedsBeforeTheReignBeginsAreNotHistory) {
  diary->LogNewAction("built a palace", reich);
  EXPECT_TRUE(diary->recordings.empty());
  EXPECT_EQ(diary->Get(DiaryMode::Global), "");
}

// A heading is written when the day changes from the entry before, so two deeds on day 1 share one
// and the empty day 2 gets none. The neutral territory's line carries no name in front, unlike
// those of the states.
TEST_F(DiaryTest, DaysGetOneHeaderEachInTheGlobalView) {
  diary->canLogActions = true;
  On(1, "built a house", reich);
  On(1, "planted a tree", utopia);
  On(3, "drained the lake", water);
  EXPECT_EQ(diary->Get(DiaryMode::Global),
            "Day 1:\nThe Reich: built a house\nUtopia: planted a tree\nDay 3:\ndrained the lake\n");
}

// The foreign deed is the only one on day 2, so its heading has to vanish with it; filtering lines
// after the headings were written would leave a bare "Day 2:".
TEST_F(DiaryTest, TheLocalViewKeepsHomeAndWaterAndSkipsForeignDays) {
  diary->canLogActions = true;
  On(1, "built a house", reich);
  On(2, "planted a tree", utopia);
  On(4, "drained the lake", water);
  EXPECT_EQ(diary->Get(DiaryMode::Local), "Day 1:\nThe Reich: built a house\nDay 4:\ndrained the lake\n");
  EXPECT_EQ(diary->Get(7), "");
}

TEST_F(DiaryTest, LogLinesCarryTheirTime) {
  date->SetDay(2);
  // Written without switching canLogActions on: that flag holds back deeds, not log lines.
  diary->Log("saved");
  const std::string text = diary->Get(DiaryMode::Log);
  ASSERT_EQ(text.substr(0, 7), "Day 2:\n");
  // Heading 7, clock 8, separator 2, word 5 and line end 1 make 23 characters. The clock therefore
  // starts at index 7, its first colon is at 9 and the text after it begins at 15.
  EXPECT_EQ(text.size(), 7 + 8 + 2 + 5 + 1);  // "HH:MM:SS: saved\n"
  EXPECT_EQ(text.substr(7 + 2, 1), ":");
  EXPECT_EQ(text.substr(7 + 8), ": saved\n");
}

// The log's lines share their day's heading as deeds do; the deeds stay out of it.
TEST_F(DiaryTest, TheLogViewHeadsEachDayOnce) {
  diary->canLogActions = true;
  On(2, "built a house", reich);
  date->SetDay(2);
  diary->Log("saved");
  diary->Log("loaded");
  date->SetDay(5);
  diary->Log("quit");
  // The clock's time is the device's: only its shape is known.
  std::string shape;
  std::istringstream lines(diary->Get(DiaryMode::Log));
  for (std::string line; std::getline(lines, line);) {
    // Searching backwards from position 0 finds "Day " only at the very start of a line. Headings
    // keep their real numbers, while in other lines each digit becomes 9, so any clock time reads
    // 99:99:99.
    if (line.rfind("Day ", 0) != 0) std::replace_if(line.begin(), line.end(), ::isdigit, '9');
    shape += line + "\n";
  }
  EXPECT_EQ(shape, "Day 2:\n99:99:99: saved\n99:99:99: loaded\nDay 5:\n99:99:99: quit\n");
}

}  // namespace

namespace {

// A level past its opening, when the deeds of the states become history.
struct DiaryLevel : testing_support::CharacterLevel {
  // One second of play takes the level past its opening, after which deeds are recorded. The
  // assertions are fatal, and a fatal failure in SetUp keeps the test body from running, so tests
  // may use the pointers unchecked.
  void SetUp() override {
    CharacterLevel::SetUp();
    Run(1);
    diary = Diary::Instance();
    ASSERT_TRUE(diary->canLogActions);
    window = DiaryUI::instance();
    modeButton = runtime().FindObjectOfType<ButtonSwitchDiaryMode>();
    ASSERT_TRUE(window && modeButton);
  }
  Diary* diary = nullptr;
  DiaryUI* window = nullptr;
  ButtonSwitchDiaryMode* modeButton = nullptr;
};

// What a deed of the reign writes in the diary: a text and the state it is about.
struct Deed {
  const char* what;
  std::function<void(DiaryLevel&)> act;
  // State and text are functions, not values, because the table is built while tests are being
  // registered, before any level or string table exists. They are called only after the deed has
  // been done.
  std::function<AState*()> state;
  std::function<std::string()> text;
};
// GoogleTest picks this up to describe the parameter in its messages, which would otherwise show
// raw bytes.
void PrintTo(const Deed& deed, std::ostream* out) { *out << deed.what; }

std::function<std::string()> Said(const char* key, std::function<std::string()> rest = {}) {
  // The key is kept as a bare pointer, so it must outlive the table; the string literals passed
  // below do. An empty rest adds nothing.
  return [key, rest] { return Localization::GetLocalized(key) + (rest ? rest() : std::string()); };
}
std::function<std::string()> Name(const char* separator, std::function<AState*()> state) {
  return [separator, state] { return separator + state()->GetSelfName(); };
}
// These three look the state up at each call, so the table can hold them before the level creates
// the states.
AState* Home() { return Reich::instance(); }
AState* West() { return Utopia::instance(); }
AState* East() { return Dystopia::instance(); }
StateBuildingController& Builder(AState* state) { return *state->buildingController(); }

struct DiaryDeeds : DiaryLevel, ::testing::WithParamInterface<Deed> {};

// Each deed is written once, on the day it is done, for the state it is about,
// in the words of the string table; and the deed is the record's last word.
TEST_P(DiaryDeeds, AreWrittenOnceForTheirState) {
  const Deed& deed = GetParam();
  const size_t before = diary->recordings.size();
  const int today = Date::Instance()->Day();
  deed.act(*this);
  const std::string text = deed.text();
  std::vector<ActionDiaryRecording> written;
  // Only records added by the deed are searched, and only by their exact text. Other entries
  // written along the way do no harm, but the same text written twice fails the test.
  for (size_t i = before; i < diary->recordings.size(); ++i)
    if (diary->recordings[i].log == text) written.push_back(diary->recordings[i]);
  ASSERT_EQ(written.size(), 1u) << text;
  EXPECT_EQ(written[0].state, deed.state());
  EXPECT_EQ(written[0].day, today);
  EXPECT_NE(diary->Get(DiaryMode::Global).find(deed.state()->GetSelfName() + ": " + text + "\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    EveryDeed, DiaryDeeds,
    ::testing::Values(
        Deed{"a business", [](DiaryLevel& l) { l.reich().AddWoodworkingBuisness({}, {}); }, Home,
             Said("logActivity_onNewBuisnessCreated",
                  [] { return ": " + Localization::GetLocalized("buisness_woodwork"); })},
        Deed{"money printed", [](DiaryLevel& l) { l.reich().economy->StartEmission(); }, Home,
             Said("logActivity_onEmissionStarted")},
        // The state a war is declared on writes it down, with the name of the one who declared it.
        Deed{"a war", [](DiaryLevel& l) { l.reich().StartWar(West()); }, West,
             Said("logActivity_onWarStarted", Name(": ", Home))},
        Deed{"the bomb",
             [](DiaryLevel& l) {
               East()->dayToUnlockNuclearWeapon = 1;
               // A check may leave the button locked, so it is repeated with 13.1 s of play after
               // each, for at most 60 rounds or 786 s. If the button never comes the loop just
               // ends, and the missing record fails the test.
               for (int tries = 0; tries < 60 && !East()->ownsNuclearButton; ++tries) {
                 East()->CheckUnlockNuclearWeapon();
                 l.Run(13.1);
               }
             },
             East, Said("logActivity_hasNuclearWeapon")},
        Deed{"a soldier sent", [](DiaryLevel&) { Builder(East()).PutArmyUnit(MapDirection::West, 0); }, East,
             Said("logActivity_onPutUnit")},
        Deed{"a house", [](DiaryLevel&) { Builder(West()).BuildHouse(0); }, West, Said("logActivity_onBuiltHouse")},
        Deed{"a tree", [](DiaryLevel&) { Builder(Home()).PlantTree(0); }, Home, Said("logActivity_onPlantedTree")},
        Deed{"a wall", [](DiaryLevel& l) { l.reich().BuildAWall(West(), MapDirection::West); }, Home,
             Said("logActivity_onWallBuilt", Name(" ", West))},
        Deed{"an observatory", [](DiaryLevel& l) { l.reich().BuildObservatory(0); }, Home,
             Said("logActivity_onObservatoryBuilt")},
        Deed{"a bank", [](DiaryLevel& l) { l.reich().BuildBank(0); }, Home, Said("logActivity_onBankBuilt")},
        Deed{"hypergamy",
             [](DiaryLevel& l) {
               l.reich().EnableHypergamy();
               l.Run(5.1);
             },
             Home, Said("logActivity_onHypergamyStarted")},
        Deed{"a soldier fallen",
             [](DiaryLevel&) {
               // The return leaves the deed after the first living entry, so one soldier falls and
               // one record is due. Empty slots are skipped, and the failure below is reached only
               // when no soldier is found.
               for (auto& solider : West()->soliders)
                 if (solider) return solider->TakeDamage(100000);
               ADD_FAILURE() << "Utopia has no soldier to lose";
             },
             West, Said("logActivity_onSoliderDefeated")},
        Deed{"a socialist government",
             [](DiaryLevel& l) { l.Arrive<Joe>("Joe")->React(static_cast<int>(JoeReactions::WithdrawSurplus), true); },
             Home, Said("logActivity_onSocialisticGovernmentBuilt")}));

// The window shows the view it is set to, and keeps writing while it is open.
TEST_F(DiaryLevel, TheWindowShowsItsViewAndWhatHappensWhileItIsOpen) {
  EXPECT_EQ(LevelUI::TopScreen(), Screen::Map);
  window->Show();
  EXPECT_EQ(LevelUI::TopScreen(), Screen::Diary);
  EXPECT_EQ(window->mode, DiaryMode::Global);
  EXPECT_EQ(window->content.text, diary->Get(DiaryMode::Global));
  // The window is already open, so this entry can reach its text only by a refresh, for which the
  // short run gives it frames.
  diary->LogNewAction("abolished Tuesdays", Utopia::instance());
  Run(0.1);
  EXPECT_NE(window->content.text.find("Utopia: abolished Tuesdays\n"), std::string::npos);
  window->SetText("redacted");
  EXPECT_EQ(window->content.text, "redacted");
  window->UpdateText(DiaryMode::Local);
  EXPECT_EQ(window->mode, DiaryMode::Local);
  EXPECT_EQ(window->content.text, diary->Get(DiaryMode::Local));
  PressEscape();  // Esc closes the diary, not the level
  EXPECT_FALSE(window->diary.shown);
  EXPECT_EQ(LevelUI::TopScreen(), Screen::Map);
  EXPECT_FALSE(PauseMenu::instance()->isPaused);
}

// The mode button names the view shown and turns Global, Local, Log and back, with a click.
TEST_F(DiaryLevel, TheModeButtonTurnsThroughTheThreeViews) {
  // One entry for each kind of filtering: the foreign deed belongs to Global alone, the home deed
  // to Global and Local, and the clerk's line to Log alone.
  diary->LogNewAction("abolished Tuesdays", Utopia::instance());
  diary->LogNewAction("declared Monday a holiday", Reich::instance());
  diary->Log("the clerk woke up");
  window->Show();
  EXPECT_EQ(modeButton->modeText.text, Localization::GetLocalized("ui_DiaryMode_Global"));
  const struct {
    DiaryMode mode;
    const char* key;
  } turns[] = {{DiaryMode::Local, "ui_DiaryMode_Local"},
               {DiaryMode::Log, "ui_DiaryMode_Log"},
               {DiaryMode::Global, "ui_DiaryMode_Global"}};
  auto& sounds = t.platform.audio.sounds;
  for (const auto& turn : turns) {
    SCOPED_TRACE(turn.key);
    // Cleared on each turn, so the single sound expected below belongs to this click.
    sounds.clear();
    modeButton->ClickSwitchMode();
    EXPECT_EQ(window->mode, turn.mode);
    EXPECT_EQ(modeButton->modeText.text, Localization::GetLocalized(turn.key));
    EXPECT_EQ(window->content.text, diary->Get(turn.mode));
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0], runtime().FindObjectOfType<LevelAudio>()->clickSound);
  }
  // The three views differ: each holds what the others leave out.
  EXPECT_EQ(diary->Get(DiaryMode::Global).find("the clerk woke up"), std::string::npos);
  EXPECT_NE(diary->Get(DiaryMode::Global).find("Utopia: abolished Tuesdays"), std::string::npos);
  EXPECT_EQ(diary->Get(DiaryMode::Local).find("abolished Tuesdays"), std::string::npos);
  EXPECT_NE(diary->Get(DiaryMode::Local).find("The Reich: declared Monday a holiday"), std::string::npos);
  EXPECT_NE(diary->Get(DiaryMode::Log).find(": the clerk woke up\n"), std::string::npos);
  EXPECT_EQ(diary->Get(DiaryMode::Log).find("holiday"), std::string::npos);
}

}  // namespace
