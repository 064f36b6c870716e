#include <gtest/gtest.h>

#include "characters/CharacterLevel.h"
#include "game/Game.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/autoplay/DayReport.h"
#include "game/characters/Mamontov.h"
#include "game/state/Reich.h"
#include "game/ui/OfferUI.h"
#include "game/ui/SceneLoader.h"

using namespace game;

namespace {

struct SlowAnswerer : testing_support::CharacterLevel {
  AutoPlayer* Hire(double answerAfter) {
    auto* player =
        runtime().scene().CreateObject("Automatic player").AddComponent<AutoPlayer>(AutoplayMode::Decline, 5);
    player->answerAfter = answerAfter;
    return player;
  }
};

TEST_F(SlowAnswerer, EachCardStaysUpItsGameSecondsBeforeTheAnswer) {
  struct Case {
    double answerAfter;
    double stillUpAt, answeredBy;  // game seconds after the card came up
  } cases[] = {{-1, 1.4, 5.1}, {20, 19.9, 20.2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answerAfter);
    SetUp();
    auto* mamontov = Arrive<Mamontov>("Mamontov");
    queue->StopAllOffers();
    auto* player = Hire(c.answerAfter);
    auto& card = *OfferUI::instance();
    queue->canShowOffer = true;
    queue->AddOffer(Offer::Ready(mamontov->id, "Sign here", static_cast<int>(MamontovReactions::LowEnergy)));
    ASSERT_TRUE(RunUntil([&] { return card.offerMenu.shown; }, 8));
    Run(c.stillUpAt);
    EXPECT_EQ(player->answers, 0);
    Run(c.answeredBy - c.stillUpAt);
    EXPECT_EQ(player->answers, 1);
    EXPECT_FALSE(card.offerMenu.shown);
  }
}

// Whole reigns of an unpopular ruler with a player who lets every card wait: the
// verdict comes while cards are still up, and each reign must still come to its end.
TEST(SlowAnswererReigns, EveryReignEnds) {
  constexpr double frame = 1.0 / 30.0;
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    testing_support::TestRuntime t(seed);
    RegisterGame(t.runtime);
    t.runtime.LoadSceneNow(SceneLoader::LOADING);
    while (t.runtime.scene().name() != SceneLoader::LEVEL) t.runtime.Step(frame);
    auto* player =
        t.runtime.scene().CreateObject("Automatic player").AddComponent<AutoPlayer>(AutoplayMode::Random, seed);
    player->answerAfter = 20;
    t.runtime.Run(4);  // the state has its starting values
    Reich::instance()->SetRating(8);
    for (double passed = 0; passed < 3000 && DayReport::Ending() == "running"; passed += frame) t.runtime.Step(frame);
    EXPECT_NE(DayReport::Ending(), "running");
    EXPECT_GT(player->answers, 0);
  }
}

}  // namespace
