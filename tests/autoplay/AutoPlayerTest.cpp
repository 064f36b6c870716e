#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/autoplay/AutoPlayer.h"
#include "game/autoplay/DayReport.h"
#include "game/characters/Character.h"
#include "game/characters/Characters.h"
#include "game/characters/OffersController.h"
#include "game/chronicle/NewsManager.h"
#include "support/LevelFixture.h"

using namespace game;

namespace {

struct AutoPlayedLevel : testing_support::LevelFixture {
  AutoPlayedLevel() : LevelFixture({{"Language", 10}}) {}
};

// The stand-in player reads the papers as they come, and the report counts what
// he read and whom he answered.
TEST_F(AutoPlayedLevel, ThePlayerReadsThePapersAndTheReportCountsHisAnswersBySender) {
  LoadLevel();
  runtime().scene().CreateObject("Automatic player").AddComponent<AutoPlayer>(AutoplayMode::Random, 11);
  Run(200);
  auto* news = runtime().FindObjectOfType<NewsManager>();
  ASSERT_NE(news, nullptr);
  ASSERT_GE(news->published, 2);
  EXPECT_LT(news->newspapers.size(), static_cast<size_t>(news->published)) << "no page was ever read";
  EXPECT_EQ(DayReport::Day()["newspapers"], news->published);

  const auto* queue = OffersController::Instance();
  ASSERT_GT(queue->answered, 0);
  std::set<std::string> present;
  for (const Character* character : Characters::Instance()->instances) present.insert(std::string(character->TypeName()));
  const auto summary = DayReport::Summary(11);
  int counted = 0;
  for (const auto& [sender, answers] : summary["offersBy"].items()) {
    EXPECT_TRUE(present.count(sender)) << sender << " is no character of this level";
    counted += answers.get<int>();
  }
  EXPECT_EQ(counted, queue->answered);
}

}  // namespace
