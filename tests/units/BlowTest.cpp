#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "units/WarScene.h"

namespace {

// A blow is seen where it lands: the attacker keeps to its side of the border, the
// number floats over the victim, and the news of the war it started waits for both.
struct Blow : war_tests::WarScene {
  Blow() { Begin({"RRDDDD", "RRDDDD", "RRDDDD", "RRDDDD", "RRDDDD", "RRDDDD", "RRDDDD", "RRDDDD"}); }
};

TEST_F(Blow, LandsOnTheVictimAndTheNewsOfTheWarWaitsForIt) {
  game::Solider* attacker = Place(At(1, 3));
  game::Solider* victim = Place(At(2, 3));
  ASSERT_TRUE(attacker && victim && attacker->sprite);
  victim->health = 1000;
  const engine::Vec3 from = attacker->gameObject().WorldPosition();
  const engine::Vec3 to = victim->gameObject().WorldPosition();
  const engine::Vec2 rest = attacker->sprite->offset;
  const engine::Vec3 way = to - from;
  const float length = std::sqrt(way.x * way.x + way.y * way.y);

  ui->HideInformationBoeard();  // whatever the start had to say
  ASSERT_EQ(attacker->MakeTurn(At(2, 3)), game::TurnUnitResult::Attack);
  float reached = 0;  // the attacker's picture's deepest lunge, as a share of the way to the victim
  int numbers = 0;
  double boardAt = -1;
  for (double time = 1.0 / 30; time < 10 && boardAt < 0; time += 1.0 / 30) {
    Run(1.0 / 30);
    const engine::Vec2 moved = attacker->sprite->offset - rest;
    reached = std::max(reached, (moved.x * way.x + moved.y * way.y) / (length * length));
    for (auto* number : t.runtime.FindObjectsOfType<game::DamageText>()) {
      numbers = std::max(numbers, 1);
      EXPECT_FLOAT_EQ(number->gameObject().WorldPosition().x, to.x);
      EXPECT_GT(number->gameObject().WorldPosition().y, to.y);
    }
    if (ui->informationBoard.shown) {
      boardAt = time;
      EXPECT_FALSE(victim->isUnderAttack) << "the board came at " << time << " s, in the middle of the fight";
      EXPECT_TRUE(DamageTexts().empty()) << "the board came at " << time << " s, over the blow's number";
    }
  }
  EXPECT_GT(reached, 0.3f);  // it did lunge
  EXPECT_LE(reached, 0.5f + 1e-3f);
  EXPECT_EQ(numbers, 1);
  ASSERT_GE(boardAt, 1.5);
  EXPECT_EQ(ui->informationBoardText.text,
            game::Localization::GetLocalized("information_playerDeclaredWar") + " " + dystopia->GetSelfName());
}

}  // namespace
