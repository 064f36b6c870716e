/*
 * Checks how a level starts and the ways it ends: a neighbour's war, the player's own strike, a
 * finished game and quitting. A war is a routine with waits, so the tests start it on a component
 * and run time up to the screen they want to see. SetUp first runs past the start sequence and the
 * filling of the endings registry. Prefs and the test platform's records of scores, achievements
 * and opened pages show what an ending leaves behind.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/characters/OffersController.h"
#include "game/chronicle/PaintingsController.h"
#include "game/core/Date.h"
#include "game/core/EndingsHolder.h"
#include "game/core/LevelController.h"
#include "game/map/Aerostat.h"
#include "game/persistence/SaveLoadData.h"
#include "game/state/Reich.h"
#include "game/ui/FinishMenu.h"
#include "game/ui/LevelUI.h"
#include "support/LevelFixture.h"

using namespace game;

namespace {

// A stand-in for the neighbour that launches.
class Launcher : public engine::Component {
  Z_COMPONENT(Launcher)
};

struct LevelControllerTest : testing_support::LevelFixture {
  LevelControllerTest() : LevelFixture({{"Language", 10}, {"GenderSession", 1}}) {}
  void SetUp() override {
    LoadLevel();
    Run(4.5);  // start sequence and endings registry done
  }
  LevelController* level() { return LevelController::Instance(); }
};

TEST_F(LevelControllerTest, TheStartSequenceCreatesTheAirshipAndReadsArticles) {
  ASSERT_NE(level()->aerostat, nullptr);
  EXPECT_TRUE(level()->aerostat->gameObject().activeInHierarchy());
  EXPECT_TRUE(level()->IsAerostatAvailabe());
  EXPECT_TRUE(Localization::CheckArticlesInitialized());
  EXPECT_FALSE(level()->canSaveGame);
}

TEST_F(LevelControllerTest, TheStartSequenceRunsOnRealTimeEvenWhilePaused) {
  // Loads afresh, since SetUp has already run the first level's start sequence to its end.
  LoadLevel();
  runtime().time.timeScale = 0;
  Run(4.5);
  EXPECT_NE(LevelController::Instance()->aerostat, nullptr);
}

TEST_F(LevelControllerTest, ANeighboursWarShowsTheFinishMenuWithoutCountingTheGame) {
  auto& holder = runtime().scene().CreateObject("Dystopia stand-in");
  auto* launcher = holder.AddComponent<Launcher>();
  // Null stands for a launcher other than the player's Reich. The routine runs up to its first
  // wait inside StartRoutine, so offers are shut off before any time passes.
  launcher->StartRoutine(level()->StartNuclearWar(nullptr));
  EXPECT_FALSE(OffersController::Instance()->canAddOffers);
  EXPECT_FALSE(OffersController::Instance()->canShowOffer);
  Run(1.6);
  EXPECT_TRUE(LevelUI::instance()->nuclearWarScreen.shown);
  Run(4.5);
  EXPECT_TRUE(FinishMenu::instance()->loseMenu.shown);
  EXPECT_EQ(FinishMenu::instance()->presidencyTime.text, "Your term in office lasted 1 days");
  // Unlike Finish, this ending adds no played game and sends no score.
  EXPECT_EQ(runtime().prefs.GetInt("PlayedGames"), 0);
  EXPECT_TRUE(t.platform.gameService.scores.empty());
}

TEST_F(LevelControllerTest, ThePlayersOwnStrikeUnlocksNuclearBlackmailWithTheEndMessage) {
  level()->StartRoutine(level()->StartNuclearWar(Reich::instance()));
  // As long as the neighbour's 1.6 + 4.5 s, but here the end message comes first, and the lose
  // menu waits until it is hidden.
  Run(6.1);
  auto* ui = LevelUI::instance();
  EXPECT_TRUE(ui->endMessage.shown);
  EXPECT_EQ(runtime().time.timeScale, 0);
  EXPECT_FALSE(FinishMenu::instance()->loseMenu.shown);
  EXPECT_EQ(runtime().prefs.GetInt("NuclearBlackmail"), 1);
  EXPECT_EQ(t.platform.gameService.achievements, (std::vector<std::string>{"achievement_20_years_in_government"}));
  ui->HideEndMessage();
  EXPECT_TRUE(FinishMenu::instance()->loseMenu.shown);
}

TEST_F(LevelControllerTest, WhilePausedTheWarDoesNotGetPastItsFirstWait) {
  level()->StartRoutine(level()->StartNuclearWar(nullptr));
  runtime().time.timeScale = 0;
  // The first wait counts game time, so even 20 s, far past the 1.6 s that otherwise bring the war
  // screen, change nothing.
  Run(20);
  EXPECT_FALSE(LevelUI::instance()->nuclearWarScreen.shown);
}

TEST_F(LevelControllerTest, FinishCountsTheGameReportsTheDaysAndShowsTheEndScreen) {
  level()->Finish();
  EXPECT_EQ(runtime().prefs.GetInt("PlayedGames"), 1);
  EXPECT_EQ(t.platform.gameService.scores, (std::vector<std::pair<std::string, long>>{{"leaderboard_days_in_government", 1}}));
  EXPECT_TRUE(FinishMenu::instance()->loseMenu.shown);
  FinishMenu::instance()->RateTheGame();
  EXPECT_EQ(runtime().prefs.GetInt("GameRatedGooglePlay"), 1);
  EXPECT_EQ(t.platform.browser.opened.size(), 1u);
}

TEST_F(LevelControllerTest, QuittingSavesThePaintingsAndNothingElse) {
  // The process id keeps test runs going at the same time out of each other's folder, whose
  // entries are counted below.
  const auto dir = std::filesystem::temp_directory_path() / ("zentravia-quit-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  runtime().persistentDataPath = dir.string();
  PaintingsController::Instance()->paintings[3].isOwned = true;
  PaintingsController::Instance()->selectedPainting = 3;
  runtime().Quit();
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
  // Cleared in memory, so that only the saved file can bring the ownership back.
  PaintingsController::Instance()->paintings[3].isOwned = false;
  SaveLoadData::LoadPaintings();
  EXPECT_TRUE(PaintingsController::Instance()->paintings[3].isOwned);
  std::filesystem::remove_all(dir);
}

}  // namespace
