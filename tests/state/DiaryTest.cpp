/*
 * Checks what the diary records and how its views print it. Deeds are kept once canLogActions is
 * true and carry a day and a state, while plain log lines need no flag. The global view prints
 * deeds of home, foreign states and water under day headers; the local view drops the foreign
 * ones.
 */
#include "state/StateTestSupport.h"

#include "game/chronicle/Diary.h"
#include "game/state/NeutralTerritory.h"
#include "game/state/Reich.h"
#include "game/state/Utopia.h"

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
  // The date is set first because the diary files the entry under the clock's current day.
  void On(int day, const std::string& text, AState* state) {
    date->SetDay(day);
    diary->LogNewAction(text, state);
  }
};

TEST_F(DiaryTest, DeedsBeforeTheReignBeginsAreNotHistory) {
  diary->LogNewAction("built a palace", reich);
  EXPECT_TRUE(diary->recordings.empty());
  EXPECT_EQ(diary->Get(DiaryMode::Global), "");
}

TEST_F(DiaryTest, DaysGetOneHeaderEachInTheGlobalView) {
  diary->canLogActions = true;
  On(1, "built a house", reich);
  On(1, "planted a tree", utopia);
  On(3, "drained the lake", water);
  EXPECT_EQ(diary->Get(DiaryMode::Global),
            "Day 1:\nThe Reich: built a house\nUtopia: planted a tree\nDay 3:\ndrained the lake\n");
}

TEST_F(DiaryTest, TheLocalViewKeepsHomeAndWaterAndSkipsForeignDays) {
  diary->canLogActions = true;
  On(1, "built a house", reich);
  On(2, "planted a tree", utopia);
  On(4, "drained the lake", water);
  // Day 2 held nothing but a foreign deed, so its header goes too.
  EXPECT_EQ(diary->Get(DiaryMode::Local), "Day 1:\nThe Reich: built a house\nDay 4:\ndrained the lake\n");
  EXPECT_EQ(diary->Get(7), "");
}

TEST_F(DiaryTest, LogLinesCarryTheirTime) {
  date->SetDay(2);
  diary->Log("saved");
  const std::string text = diary->Get(DiaryMode::Log);
  ASSERT_EQ(text.substr(0, 7), "Day 2:\n");
  // The time itself varies, so the length and shape are checked: 23 characters in total.
  EXPECT_EQ(text.size(), 7 + 8 + 2 + 5 + 1);  // "HH:MM:SS: saved\n"
  EXPECT_EQ(text.substr(7 + 2, 1), ":");
  EXPECT_EQ(text.substr(7 + 8), ": saved\n");
}

}  // namespace
