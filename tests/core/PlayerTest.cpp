/*
 * Checks how answer times become a running average, how gender and name are settled when a level
 * starts, and how map size and options follow from the screen and the stored preferences. The
 * small tests use a bare runtime with an empty scene; the level tests load a whole level over
 * chosen preferences. Gender, language, map size and options are statics that outlive a test, so
 * tests that assign them put a value back at the end.
 */
#include <gtest/gtest.h>

#include "engine/Display.h"
#include "game/core/GameConfig.h"
#include "game/core/Player.h"
#include "game/core/Settings.h"
#include "game/ui/LevelUI.h"
#include "support/LevelFixture.h"

using namespace game;

namespace {

TEST(PlayerAnswers, AverageCountsThePreviousAverageThenMovesTwentyPercent) {
  testing_support::TestRuntime t;
  auto* player = t.Empty().CreateObject("p").AddComponent<Player>();
  // Each average is (previous average + sum of the kept times) / their count: (0 + 10) / 1 = 10,
  // (10 + 20) / 2 = 15, (15 + 30) / 3 = 15, (15 + 40) / 4 = 13.75. Once six times are kept, the
  // seventh moves the average a fifth of the way: 12.125 + 0.2 * (10 - 12.125) = 11.7.
  const float expected[] = {10, 15, 15, 13.75f, 12.75f, 12.125f, 11.7f};
  for (float e : expected) {
    player->AddAnswerTime(10);
    EXPECT_NEAR(player->averageAnswerTime, e, 1e-4);
  }
  EXPECT_EQ(player->answerTime.size(), 6u);
}

TEST(PlayerAnswers, TheTimerRunsOnGameTimeOnly) {
  testing_support::TestRuntime t;
  auto* player = t.Empty().CreateObject("p").AddComponent<Player>();
  t.runtime.Step(0.1);
  player->StartTimer();
  t.runtime.Run(2.0, 0.1);
  // At scale zero five more real seconds add nothing, so the first average is the 2 s played
  // before.
  t.runtime.time.timeScale = 0;
  t.runtime.Run(5.0, 0.1);
  player->StopTimer();
  EXPECT_NEAR(player->averageAnswerTime, 2.0, 1e-3);
  EXPECT_EQ(player->currentTimer, 0);
}

struct PlayerLevel : testing_support::LevelFixture {
  explicit PlayerLevel(engine::PrefMap prefs = {}) : LevelFixture(std::move(prefs)) {}
};

TEST_F(PlayerLevel, AFirstTimePlayerIsAskedForAGenderAndHasNoNameYet) {
  LoadLevel();
  Run(0.1);
  EXPECT_TRUE(LevelUI::instance()->genderMenu.shown);
  EXPECT_EQ(Player::Gender(), GenderType::None);
  EXPECT_EQ(Player::Instance()->selfName, "");
  Player::Instance()->SelectFemaleGenderUI();
  EXPECT_FALSE(LevelUI::instance()->genderMenu.shown);
  // The choice is stored at once, with 2 for female; a stored 1 reads back as male in the test
  // below.
  EXPECT_EQ(runtime().prefs.GetInt("GenderSession"), 2);
}

struct ReturningPlayer : PlayerLevel {
  // The two gender keys disagree: the 1 under GenderSession gives Male, so the 2 under Gender
  // cannot be the source of the result.
  ReturningPlayer() : PlayerLevel({{"GenderSession", 1}, {"Gender", 2}, {"Language", 10}}) {}
};

TEST_F(ReturningPlayer, TheStoredGenderIsReadTheOldKeyDroppedAndANameChosen) {
  LoadLevel();
  Run(0.1);
  EXPECT_FALSE(runtime().prefs.HasKey("Gender"));
  EXPECT_EQ(Player::Gender(), GenderType::Male);
  EXPECT_FALSE(LevelUI::instance()->genderMenu.shown);
  const auto& names = GameConfig::namesEnglishMale;
  EXPECT_NE(std::find(names.begin(), names.end(), Player::Instance()->selfName), names.end());
}

TEST(GameConfigNames, OnlyEnglishAndRussianRulersOfAChosenGenderGetANameFromTheLists) {
  testing_support::TestRuntime t;
  t.Empty();
  struct Case {
    int language;
    GenderType gender;
    const std::vector<std::string>* list;
  } cases[] = {
      {10, GenderType::Male, &GameConfig::namesEnglishMale},  {10, GenderType::Female, &GameConfig::namesEnglishFemale},
      {30, GenderType::Male, &GameConfig::namesRussianMale},  {30, GenderType::Female, &GameConfig::namesRussianFemale},
      {15, GenderType::Male, nullptr},                         {10, GenderType::None, nullptr},
      {30, GenderType::Other, nullptr},
  };
  for (auto& c : cases) {
    Settings::_currentLanguage = c.language;
    Player::_gender = c.gender;
    const std::string name = GameConfig::GetSelfName();
    if (!c.list)
      EXPECT_EQ(name, "") << c.language;
    else
      EXPECT_NE(std::find(c.list->begin(), c.list->end(), name), c.list->end()) << c.language;
  }
  // An entered name wins even though the last case left the gender at Other, which gets no name
  // from the lists.
  GameConfig::inputedSelfName = "Bob";
  EXPECT_EQ(GameConfig::GetSelfName(), "Bob");
  GameConfig::inputedSelfName.clear();
  Player::_gender = GenderType::None;
  Settings::_currentLanguage = 10;
}

TEST(GameConfigMap, RowsGrowOnScreensNoWiderThan18To10) {
  testing_support::TestRuntime t;
  auto& scene = t.Empty();
  scene.CreateObject("camera").AddComponent<engine::Camera>();
  // 1920x1080 is 1.78 and gains rows, 1800x1000 is exactly 1.8 and still does, 2340x1080 is 2.17
  // and keeps the base count. Medium and Big gain two rows, Small gains one.
  struct Case {
    MapSize size;
    int width, height, columns, rows;
  } cases[] = {
      {MapSize::Medium, 1920, 1080, 18, 12}, {MapSize::Medium, 2340, 1080, 18, 10}, {MapSize::Small, 1920, 1080, 16, 10},
      {MapSize::Small, 2340, 1080, 16, 9},   {MapSize::Big, 1800, 1000, 20, 14},    {MapSize::Big, 2400, 1080, 20, 12},
  };
  for (auto& c : cases) {
    GameConfig::mapSize = c.size;
    t.platform.device.width = c.width;
    t.platform.device.height = c.height;
    EXPECT_EQ(GameConfig::GetMapSize(), std::make_pair(c.columns, c.rows)) << c.width << "x" << c.height;
  }
  GameConfig::mapSize = MapSize::Medium;
}

TEST(SettingsRead, EachOptionDecodesFromItsStoredForm) {
  testing_support::TestRuntime t({}, {{"letterByLetter", 1}, {"doZoomOut", 1}, {"fullscreen", 1}, {"PerformanceMode", 0}});
  t.Empty();
  Settings::Read();
  EXPECT_EQ(Settings::letterByLetter, 1);
  // doZoomOut is stored inverted: 1 makes canZoomOut false, and an absent key leaves it true.
  EXPECT_FALSE(Settings::canZoomOut);
  EXPECT_TRUE(Settings::doZoomIn);
  EXPECT_TRUE(Settings::enableFullscreen);
  EXPECT_TRUE(Settings::doShowFightEffects);
  EXPECT_EQ(Settings::performanceMode, PerformanceMode::Quality);
  // With the store emptied, the second read must give defaults and not keep values from the first.
  t.runtime.prefs.DeleteAll();
  Settings::Read();
  EXPECT_EQ(Settings::performanceMode, PerformanceMode::Performance);  // absent reads as 2, not 0
  EXPECT_TRUE(Settings::canZoomOut);
  EXPECT_FALSE(Settings::enableFullscreen);
  Settings::letterByLetter = 0;
}

}  // namespace
