#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/autoplay/AutoPlayer.h"
#include "game/autoplay/DayReport.h"
#include "game/characters/Character.h"
#include "game/characters/Characters.h"
#include "game/characters/OffersController.h"
#include "game/chronicle/NewsManager.h"
#include "game/characters/Mamontov.h"
#include "game/state/Economy.h"
#include "game/state/Reich.h"
#include "game/core/Date.h"
#include "game/ui/EndingsLevelUI.h"
#include "game/ui/LevelUI.h"
#include "game/ui/NuclearButton.h"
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
  runtime().scene().CreateObject("Automatic player").AddComponent<AutoPlayer>(AutoplayMode::Random, 13);
  auto* news = runtime().FindObjectOfType<NewsManager>();
  ASSERT_NE(news, nullptr);
  // He picks the pile up now and then: within a few hundred seconds some page is read.
  const auto readSome = [&] { return news->newspapers.size() < static_cast<size_t>(news->published); };
  for (int waited = 0; waited < 600 && !readSome(); waited += 10) Run(10);
  ASSERT_GE(news->published, 2);
  EXPECT_TRUE(readSome()) << "no page was ever read";
  EXPECT_EQ(DayReport::Day()["newspapers"], news->published);

  const auto* queue = OffersController::Instance();
  ASSERT_GT(queue->answered, 0);
  std::set<std::string> present;
  for (const Character* character : Characters::Instance()->instances) present.insert(std::string(character->TypeName()));
  const auto summary = DayReport::Summary(13);
  int counted = 0;
  for (const auto& [sender, answers] : summary["offersBy"].items()) {
    EXPECT_TRUE(present.count(sender)) << sender << " is no character of this level";
    counted += answers.get<int>();
  }
  EXPECT_EQ(counted, queue->answered);
}

// A player who reads "Treasury shortfall" on the card does not sign it, however the coin falls.
TEST_F(AutoPlayedLevel, TheRandomPlayerNeverSignsWhatTheTreasuryCannotPay) {
  LoadLevel();
  runtime().scene().CreateObject("Automatic player").AddComponent<AutoPlayer>(AutoplayMode::Random, 5);
  Run(5);  // the question answered, the minister in office
  auto* queue = OffersController::Instance();
  auto* mamontov = static_cast<Mamontov*>(Characters::Instance()->GetCharacter(CharacterIds::Mamontov));
  ASSERT_NE(mamontov, nullptr);
  std::shared_ptr<Offer> bank;
  for (auto& offer : mamontov->offers)
    if (offer->reactionId == static_cast<int>(MamontovReactions::BuildBank)) bank = offer;
  ASSERT_NE(bank, nullptr);
  auto& economy = *Reich::instance()->economy;
  for (int trial = 0; trial < 12; ++trial) {
    SCOPED_TRACE(trial);
    queue->StopAllOffers();
    queue->AddOffer(bank);
    const int answered = queue->answered;
    int before = 0;
    for (int frame = 0; frame < 30 * 30 && queue->answered == answered; ++frame) {
      economy.SetBudget(10);  // the bank costs 35
      before = economy.Budget();
      runtime().Step(1.0 / 30.0);
    }
    ASSERT_GT(queue->answered, answered) << "the card was never answered";
    EXPECT_EQ(economy.Budget(), before) << "the bank was signed with 10 in the treasury";
  }
}

// With the bomb on the desk a random ruler presses it some morning, and the reign ends in
// nuclear blackmail; a ruler who only signs or only refuses never touches it.
TEST_F(AutoPlayedLevel, ARandomRulerWithTheBombPressesItSomeMorningTheOthersNever) {
  for (const AutoplayMode mode : {AutoplayMode::Random, AutoplayMode::Accept, AutoplayMode::Decline}) {
    LoadLevel();
    runtime().scene().CreateObject("Automatic player").AddComponent<AutoPlayer>(mode, 7);
    Run(5);
    auto& reich = *Reich::instance();
    reich.ownsNuclearButton = true;
    LevelUI::instance()->nuclearButton.Show();
    const int installedOn = Date::Instance()->Day();
    auto* button = NuclearButton::Instance();
    // Forty mornings, the treasury and the rating kept up so that no other ending comes first.
    for (int chunk = 0; chunk < 400 && !button->isPressed && Date::Instance()->Day() < installedOn + 40; ++chunk) {
      reich.economy->SetBudget(500);
      reich.SetRating(60);
      Run(10);
    }
    if (mode == AutoplayMode::Random) {
      ASSERT_TRUE(button->isPressed) << "forty mornings with the bomb and never tempted";
      for (int chunk = 0; chunk < 30 && !EndingsLevelUI::instance()->reached; ++chunk) Run(1);
      EXPECT_EQ(EndingsLevelUI::instance()->reached, EndingType::NuclearBlackmail)
          << "end message " << LevelUI::instance()->endMessage.shown << ", time scale "
          << runtime().time.timeScale << ", day " << Date::Instance()->Day();
    } else {
      EXPECT_FALSE(button->isPressed) << "mode " << static_cast<int>(mode);
    }
  }
}

}  // namespace
