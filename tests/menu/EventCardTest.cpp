/*
 * Checks when the menu's event card comes up and what it leaves in the prefs. A case seeds the
 * prefs with a last-shown date and a link-opened flag, starts a program through the loading screen
 * to the menu, then moves the clock past the card's delay and reads the card and the prefs back.
 * The later tests stay within one run, leaving the menu and coming back or opening the link, since
 * that run's state and its prefs together decide whether the card is due.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/menu/MainScene.h"
#include "game/persistence/DateCode.h"
#include "menu/MenuFixture.h"

namespace {

using game::MainScene;
namespace Code = game::DateCode;

// Dates here are counted in ticks, so hours can be added to or taken from NowTicks directly.
constexpr int64_t kHour = 3600 * Code::kTicksPerSecond;

struct Stored {
  const char* name;
  std::string lastSeenDate;  // empty: none stored
  int readSteamEvent;
  bool shows;
};

// The menu opened with this much stored.
struct Menu : menu_tests::MenuProgram {
  explicit Menu(engine::PrefMap prefs = {}) : MenuProgram("", std::move(prefs)) {}
  void Open() {
    OpenMenu();
    menu = MainScene::Find();
  }
  MainScene* menu = nullptr;
};

// Starts with empty prefs, the table's first-run case, so the card is due; a test must call Open
// before it uses menu.
struct EventCard : ::testing::Test, Menu {};

TEST(EventCardDays, ShowsOnceADayUntilItsLinkIsOpened) {
  // Taken before any program starts, so a date of now - 24 h is at least a full day old when the
  // menu checks it, and a newly stored date cannot be earlier than now.
  const int64_t now = Code::NowTicks();
  const Stored cases[] = {
      {"first run", "", 0, true},
      {"seen an hour ago", Code::Encode(now - kHour), 0, false},
      {"seen 23 hours ago", Code::Encode(now - 23 * kHour), 0, false},
      {"seen a day ago to the tick", Code::Encode(now - 24 * kHour), 0, true},
      {"seen 25 hours ago", Code::Encode(now - 25 * kHour), 0, true},
      {"link opened before", "", 1, false},
      {"link opened, seen long ago", Code::Encode(now - 900 * kHour), 1, false},
      {"unreadable date", "last Tuesday", 0, true},
      {"date in the future", Code::Encode(now + 48 * kHour), 0, true},
  };
  for (const Stored& c : cases) {
    SCOPED_TRACE(c.name);
    engine::PrefMap prefs;
    // An empty date leaves the key out altogether, as on a first run.
    if (!c.lastSeenDate.empty()) prefs[MainScene::lastSeenDateKey] = c.lastSeenDate;
    prefs[MainScene::readEventKey] = c.readSteamEvent;
    Menu fixture(prefs);
    fixture.Open();
    // The two advances straddle the delay: 0.1 s short of it nothing may show, 0.1 s past it the
    // card must have decided.
    fixture.Advance(MainScene::eventDelay - 0.1);
    EXPECT_FALSE(fixture.menu->festEvent.shown) << "too early";
    fixture.Advance(0.2);
    EXPECT_EQ(fixture.menu->festEvent.shown, c.shows);
    const std::string kept = fixture.runtime().prefs.GetString(MainScene::lastSeenDateKey);
    const auto stored = Code::Decode(kept);
    if (c.shows) {
      ASSERT_TRUE(stored);
      EXPECT_EQ(kept[0], '-') << "kept as the local time's code";
      EXPECT_GE(*stored, now);
      EXPECT_EQ(fixture.t.platform.audio.sounds.back(), "Sounds/page_turn");
    } else {
      EXPECT_EQ(kept, c.lastSeenDate) << "a card not shown leaves the moment it was last shown";
    }
  }
}

TEST_F(EventCard, ReopenedTheSameDayItStaysAway) {
  Open();
  Advance(2);
  ASSERT_TRUE(menu->festEvent.shown);
  menu->HideEvent();
  menu->ClickPlay();
  ASSERT_TRUE(RunUntil([&] { return Scene() == game::SceneLoader::LEVEL; }));
  game::SceneLoader::Load(game::SceneLoader::MENU);
  ASSERT_TRUE(RunUntil([&] { return Scene() == game::SceneLoader::MENU; }));
  Advance(2);
  // Looked up again because menu still points at the scene object found on the first visit.
  EXPECT_FALSE(MainScene::Find()->festEvent.shown);
}

TEST_F(EventCard, ItsLinkOpensTheStoreAndSendsTheCardAwayForTheRestOfTheRun) {
  Open();
  Advance(2);
  menu->ClickEvent();
  EXPECT_TRUE(menu->festEvent.shown);  // the card stays open
  EXPECT_EQ(t.platform.browser.opened, std::vector<std::string>{"https://store.test/zentravia"});
  EXPECT_EQ(runtime().prefs.GetInt(MainScene::readEventKey), 1);
  EXPECT_TRUE(MainScene::showedEventThisSession);
  // Even with the key gone and a day passed, not again in this run.
  runtime().prefs.DeleteKey(MainScene::readEventKey);
  runtime().prefs.DeleteKey(MainScene::lastSeenDateKey);
  // Empty prefs make the card due on a first run, so a false here has to come from what the run
  // itself remembers.
  EXPECT_FALSE(menu->IsEventDue());
}

}  // namespace
