#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/audio/LevelAudio.h"
#include "game/persistence/DateCode.h"
#include "game/records/Achievements.h"
#include "game/records/AchievementsMenu.h"
#include "game/records/HallOfFame.h"
#include "game/records/HallOfFameMenu.h"
#include "support/TestRuntime.h"

using namespace game;

namespace {

struct RecordsWindows : ::testing::Test {
  RecordsWindows() {
    t.Empty().CreateObject("Level audio").AddComponent<LevelAudio>();
    t.runtime.Step(0.1);
  }
  testing_support::TestRuntime t{7, {{Achievements::StoredKey("achievement_gedocide"), DateCode::EncodeDay({2024, 2, 29})}}};
};

// The achievements screen lists all six, the won one first with its day, the rest in their order.
TEST_F(RecordsWindows, TheAchievementsScreenListsAllSixAndTheDaysTheyWereWon) {
  auto* menu = AchievementsMenu::Open();
  std::vector<std::string> expected = {"achievement_gedocide"};
  for (const char* setting : Achievements::kAll)
    if (expected.front() != setting) expected.push_back(setting);
  ASSERT_EQ(menu->rows.size(), expected.size());
  for (size_t i = 0; i < menu->rows.size(); ++i) {
    EXPECT_EQ(menu->rows[i].setting, expected[i]) << i;
    EXPECT_EQ(menu->rows[i].wonOn.has_value(), i == 0) << i;
  }
  EXPECT_EQ(menu->WonCount(), 1);
  EXPECT_EQ(DateCode::Iso(*menu->rows[0].wonOn), "2024-02-29");
}

// Each screen opens once however often it is asked for, closes with its sound and
// is gone; the next visit reads the records as they stand then.
TEST_F(RecordsWindows, AScreenOpensOnceAndReadsTheRecordsAfreshEachVisit) {
  auto* first = AchievementsMenu::Open();
  EXPECT_EQ(AchievementsMenu::Open(), first);
  const size_t sounds = t.platform.audio.sounds.size();
  first->ClickClose();
  first->ClickClose();
  EXPECT_EQ(t.platform.audio.sounds.size(), sounds + 1);
  t.runtime.Step(0.1);
  EXPECT_EQ(AchievementsMenu::Find(), nullptr);
  EXPECT_TRUE(t.runtime.FindObjectsOfType<AchievementsMenu>(true).empty());
  Achievements::Win("achievement_tarvane");
  EXPECT_EQ(AchievementsMenu::Open()->WonCount(), 2);

  auto* hall = HallOfFameMenu::Open();
  EXPECT_TRUE(hall->entries.empty());
  hall->ClickClose();
  t.runtime.Step(0.1);
  HallOfFame::RecordReign(5, "Democrat", "Tamar of Georgia");
  ASSERT_EQ(HallOfFameMenu::Open()->entries.size(), 1u);
  EXPECT_EQ(HallOfFameMenu::Find()->entries[0].ruler, "Tamar of Georgia");
}

}  // namespace
