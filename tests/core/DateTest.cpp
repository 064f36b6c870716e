/*
 * Checks how a level's day moves on: answers add hours, a periodic check turns 24 or more of them
 * into a new day, and that day pauses the game until its report is closed. The tests tick answers
 * and run time by hand. The check keeps its own beat from the level's start, so their run lengths
 * count from there, the fixture's 0.1 s included.
 */
#include <gtest/gtest.h>

#include "engine/Display.h"
#include "game/core/Date.h"
#include "game/core/LevelController.h"
#include "game/ui/NewDayMenu.h"
#include "support/LevelFixture.h"

using namespace game;

namespace {

struct DateTest : testing_support::LevelFixture {
  Date* date = nullptr;
  void SetUp() override {
    LoadLevel();
    date = Date::Instance();
    Run(0.1);
  }
  void Answer(int n) {
    for (int i = 0; i < n; ++i) date->Tick();
  }
  engine::Color Filter() { return runtime().FindObjectOfType<engine::PostProcessVolume>()->colorFilter; }
};

TEST_F(DateTest, TheLabelShowsTheDayAndTheFilterFollowsTheHours) {
  EXPECT_EQ(date->dayText.text, "Day 1");
  // Six hours a tick: 6 and 12 keep the day's colour, 18 brings the evening's, 24 the night's.
  const engine::Color expected[] = {date->dayColor, date->dayColor, date->eveningColor, date->nightColor};
  for (int i = 0; i < 4; ++i) {
    date->Tick();
    EXPECT_EQ(date->hours, 6 * (i + 1));
    EXPECT_EQ(Filter(), expected[i]) << "after answer " << i + 1;
  }
  const engine::Color night = Filter();
  date->Tick();  // 30 hours: no colour of its own
  EXPECT_EQ(Filter(), night);
}

TEST_F(DateTest, ThreeAnswersNeverEndTheDayAndTheFourthEndsItAtTheNextCheck) {
  Answer(3);
  // Lets the checks at 11 s and 22 s pass over 18 hours.
  Run(23);
  EXPECT_EQ(date->Day(), 1);
  EXPECT_EQ(date->hours, 18);
  Answer(1);
  // The loop checks every 11 s of game time; started at ~0, it next looks at 33 s.
  Run(33 - 23.1 - 0.2);
  EXPECT_EQ(date->Day(), 1);
  // From 32.8 s to 33.2 s, across the check.
  Run(0.4);
  EXPECT_EQ(date->Day(), 2);
  EXPECT_EQ(date->hours, 0);
  EXPECT_EQ(date->dayText.text, "Day 2");
}

TEST_F(DateTest, ManyAnswersStillGiveOneDayPerCheckAndTheNightColourStays) {
  Answer(6);  // 36 hours
  Run(11.5);
  EXPECT_EQ(date->Day(), 2);
  // The 12 hours above 24 are dropped, not carried into day 2.
  EXPECT_EQ(date->hours, 0);
  EXPECT_EQ(Filter(), date->nightColor);  // until the first answer of the new day
  date->ok();
  Answer(1);
  EXPECT_EQ(Filter(), date->dayColor);
}

TEST_F(DateTest, ANewDayPausesUntilTheReportIsClosed) {
  Answer(4);
  Run(11.5);
  EXPECT_EQ(runtime().time.timeScale, 0);
  EXPECT_TRUE(NewDayMenu::instance()->newDayMenu.shown);
  Answer(4);
  Run(30);  // paused: no further day however many answers
  EXPECT_EQ(date->Day(), 2);
  date->ok();
  EXPECT_EQ(runtime().time.timeScale, 1);
  EXPECT_FALSE(NewDayMenu::instance()->newDayMenu.shown);
  EXPECT_FALSE(t.platform.audio.sounds.empty());
}

TEST_F(DateTest, AutomaticDaysDoNotPauseAndAutoReactClosesTheReport) {
  date->StartAutoDayTick(5);
  Run(5.1);
  EXPECT_EQ(date->Day(), 2);
  EXPECT_EQ(runtime().time.timeScale, 1);

  date->autoDayTick = false;
  LevelController::Instance()->doAutoReact = true;
  // Pauses at once; the report must then close on real time, because game time stands still.
  date->RunNewDay();
  EXPECT_EQ(runtime().time.timeScale, 0);
  Run(8.1);  // real time: closes after 5 to 7 s
  EXPECT_EQ(runtime().time.timeScale, 1);
}

TEST_F(DateTest, CalendarDateTakesOffOneThirtyDayStepAtMost) {
  struct Case {
    engine::CalendarDate today;
    int day;
    std::string expected;
  } cases[] = {
      {{2024, 6, 1}, 1, "2/6/2024"},
      {{2024, 6, 1}, 45, "16/7/2024"},
      {{2024, 6, 15}, 15, "0/7/2024"},
      {{2024, 12, 20}, 12, "2/13/2024"},
  };
  for (auto& c : cases) {
    t.platform.device.today = c.today;
    date->SetDay(c.day);
    // The day is added to today's: 1 June and day 45 make 46, less 30 is 16, and the month moves
    // on to 7.
    EXPECT_EQ(date->GetDate(), c.expected) << c.day;
  }
}

}  // namespace
