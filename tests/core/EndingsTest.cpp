/*
 * Checks the registry of endings, which fills from the stored prefs a while after the level loads,
 * and the notice that announces a newly unlocked ending. The notice relies on the registry, so its
 * test runs past the delays before unlocking anything.
 */
#include <gtest/gtest.h>

#include "game/core/EndingsHolder.h"
#include "game/ui/EndingsLevelUI.h"
#include "support/LevelFixture.h"

using namespace game;

namespace {

struct EndingsTest : testing_support::LevelFixture {
  // Genocide's 2 is neither locked nor unlocked and must be written back as 0; Tarvane's 1 must
  // stay unlocked.
  EndingsTest() : LevelFixture({{"Genocide", 2}, {"Tarvane", 1}, {"Language", 10}}) {}
};

TEST_F(EndingsTest, TheRegistryFillsAfterItsDelaysAndNormalisesStoredValues) {
  LoadLevel();
  Run(0.5);
  EXPECT_TRUE(EndingsHolder::Instance()->endings.empty());
  Run(1.2);
  auto& endings = EndingsHolder::Instance()->endings;
  ASSERT_EQ(endings.size(), 5u);
  EXPECT_FALSE(endings.at(EndingType::Genocide).IsUnlocked());
  EXPECT_EQ(runtime().prefs.GetInt("Genocide", -1), 0);
  EXPECT_TRUE(endings.at(EndingType::Tarvane).IsUnlocked());
  // Nothing was stored for this one: a missing value would read -1, so the 0 was written by the
  // registry.
  EXPECT_EQ(runtime().prefs.GetInt("PoorEconomy", -1), 0);
  EXPECT_EQ(endings.at(EndingType::Democrat).title, "Stepped down like a democrat");
}

TEST_F(EndingsTest, UnlockingShowsTheNoticeOnceAndHidesItAfterFiveSeconds) {
  LoadLevel();
  auto* notice = EndingsLevelUI::instance();
  EXPECT_TRUE(notice->IsEndingUnlocked(EndingType::Democrat));  // registry not filled yet: never announce
  Run(1.5);
  notice->UnlockEnding(EndingType::Democrat);
  EXPECT_TRUE(notice->endingUnlockedNotification.shown);
  EXPECT_EQ(notice->notificationText.text, "Stepped down like a democrat");
  EXPECT_EQ(runtime().prefs.GetInt("Democrat"), 1);
  Run(5.1);
  EXPECT_FALSE(notice->endingUnlockedNotification.shown);
  notice->UnlockEnding(EndingType::Democrat);
  EXPECT_FALSE(notice->endingUnlockedNotification.shown);
  // Unlocked by its stored 1, though no notice was shown for it here.
  notice->UnlockEnding(EndingType::Tarvane);
  EXPECT_FALSE(notice->endingUnlockedNotification.shown);
}

}  // namespace
