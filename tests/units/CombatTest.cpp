#include <gtest/gtest.h>

#include <set>

#include "game/units/Tank.h"
#include "units/WarScene.h"

namespace {

using game::TurnUnitResult;

// The Reich on the left two columns, Dystopia on the rest; eight rows so the
// soldiers' march row (7) exists.
const std::vector<std::string> kFront{
    "RRDDDD", "RRDDDD", "RRDDDD", "RRDDDD", "RRDDDD", "RRDDDD", "RRDDDD", "RRDDDD",
};

struct Combat : war_tests::WarScene {
  Combat() { Begin(kFront); }
  // A soldier with health to spare, so blows can be counted.
  game::Solider* Dummy(game::Hex* hex) {
    game::Solider* s = Place(hex);
    s->health = 100000;
    return s;
  }
};

TEST_F(Combat, ABlowTakesThreeQuartersToAllOfItsAmountAndShowsTheNominalNumber) {
  struct Case {
    int amount;
    int least, most;
  };
  for (const Case& c : std::vector<Case>{{8, 6, 8}, {4, 3, 4}, {1, 0, 1}, {0, 0, 0}}) {
    game::Solider* s = Dummy(At(3, 3));
    std::set<int> seen;
    const int hits = 60;
    for (int i = 0; i < hits; ++i) {
      const int before = s->health;
      s->TakeDamage(c.amount);
      seen.insert(before - s->health);
    }
    EXPECT_EQ(*seen.begin(), c.least) << c.amount;
    EXPECT_LE(*seen.rbegin(), c.most) << c.amount;
    // The full amount needs the very top of the draw; every value below it comes up.
    EXPECT_GE(static_cast<int>(seen.size()), c.most - c.least) << c.amount;
    const auto texts = DamageTexts();
    EXPECT_EQ(static_cast<int>(texts.size()), hits) << c.amount;  // one number for every hit, even of 0
    for (const auto& text : texts) EXPECT_EQ(text, "-" + std::to_string(c.amount));
    s->hex->ClearBuilding();
    Run(2.0);  // the numbers fly off and go
    EXPECT_TRUE(DamageTexts().empty());
  }
}

TEST_F(Combat, AFallenSoldierLeavesItsHexTheDiaryAndADeadEntry) {
  game::Solider* s = Place(At(3, 3));
  s->health = 3;
  engine::Ref<game::Solider> ref(s);
  s->TakeDamage(8);
  EXPECT_LE(s->health, 0);
  EXPECT_EQ(At(3, 3)->buildable, nullptr);
  EXPECT_FALSE(s->IsOnMap());
  ASSERT_FALSE(diary->recordings.empty());
  EXPECT_EQ(diary->recordings.back().log, "a soldier fell in battle");
  EXPECT_EQ(diary->recordings.back().state, dystopia);
  s->TakeDamage(8);  // a blow at the fallen is not a second death
  EXPECT_EQ(diary->recordings.size(), 1u);
  Run(0.6);
  EXPECT_FALSE(ref);
  ASSERT_EQ(dystopia->soliders.size(), 1u);  // clearing a hex does not strike a soldier off
  EXPECT_FALSE(dystopia->soliders.front());
}

TEST_F(Combat, ArmyLevelBonusDependsOnHowTheSoldierArrived) {
  struct Case {
    bool dropped;
    int extraHealth;
  };
  reich->armyLevel = 3;
  const int maxHealth = t.runtime.templates.Value<int>("Solider_Reich", "maxHealth", 0);
  const int damage = t.runtime.templates.Value<int>("Solider_Reich", "damage", 0);
  int row = 0;
  for (const Case& c : std::vector<Case>{{true, 3}, {false, 0}}) {
    game::Hex* hex = At(0, row++);
    if (c.dropped) {
      manager->PutUnitOnPlatform("Solider_Reich", hex, false);
      Run(8.0);
    } else {
      hex->Build("Solider_Reich");
      Run(0.1);
    }
    auto* s = dynamic_cast<game::Solider*>(hex->buildable);
    ASSERT_NE(s, nullptr) << c.dropped;
    EXPECT_EQ(s->level, 3);
    EXPECT_EQ(s->health, maxHealth + c.extraHealth) << c.dropped;  // trunc(3 × 1.3) = 3, lost when placed first
    EXPECT_EQ(s->damage, damage + 3) << c.dropped;
  }
}

TEST_F(Combat, TheAttackLungesStrikesOnceAndReturns) {
  // (1, 2) is an even row: its East neighbour is (2, 2).
  game::Solider* attacker = Place(At(1, 2));
  game::Solider* defender = Dummy(At(2, 2));
  const int before = defender->health;
  ASSERT_EQ(attacker->MakeTurn(At(2, 2)), TurnUnitResult::Attack);
  EXPECT_TRUE(attacker->haveMoved);
  EXPECT_TRUE(defender->isUnderAttack);
  EXPECT_EQ(defender->MakeTurn(At(3, 2)), TurnUnitResult::None);  // pinned while under attack
  Run(0.45);
  EXPECT_LT(attacker->sprite->offset.x, 0.0f);  // the swing back
  EXPECT_EQ(defender->health, before);
  Run(0.4);
  EXPECT_GT(attacker->sprite->offset.x, 0.2f);  // the lunge
  Run(0.2);
  EXPECT_GE(before - defender->health, 2);  // trunc of [2.25, 3]
  EXPECT_LE(before - defender->health, 3);
  EXPECT_EQ(DamageTexts(), std::vector<std::string>{"-" + std::to_string(attacker->damage)});
  const int afterBlow = defender->health;
  Run(1.0);
  EXPECT_TRUE(defender->isUnderAttack);
  Run(0.5);
  EXPECT_FALSE(defender->isUnderAttack);
  Run(0.5);
  EXPECT_EQ(attacker->sprite->offset, (engine::Vec2{0, 0}));
  EXPECT_FALSE(attacker->doMove);
  EXPECT_EQ(defender->health, afterBlow);
  EXPECT_EQ(attacker->hex, At(1, 2));
  EXPECT_EQ(At(2, 2)->state, dystopia);
}

TEST_F(Combat, AnAttackOnASoldierThatIsGoneStrikesNobody) {
  game::Solider* attacker = Place(At(1, 2));
  game::Solider* defender = Place(At(2, 2));
  ASSERT_EQ(attacker->MakeTurn(At(2, 2)), TurnUnitResult::Attack);
  Run(0.2);
  defender->hex->ClearBuilding();
  Run(3.0);
  EXPECT_TRUE(DamageTexts().empty());
  EXPECT_EQ(attacker->sprite->offset, (engine::Vec2{0, 0}));
}

TEST_F(Combat, AnAttackerThatFallsMidBlowDoesNotPinItsVictim) {
  game::Solider* attacker = Place(At(1, 2));
  game::Solider* defender = Place(At(2, 2));
  ASSERT_EQ(attacker->MakeTurn(At(2, 2)), TurnUnitResult::Attack);
  Run(0.1);
  attacker->hex->ClearBuilding();
  Run(0.6);
  EXPECT_EQ(defender->MakeTurn(At(3, 2)), TurnUnitResult::Move);
}

TEST_F(Combat, ExplosionsHurtOnlySoldiersOnHexesTheBomberDoesNotOwn) {
  // The bomber stands on (3, 3), an odd row: NE (4, 4), E (4, 3), SE (4, 2), SW (3, 2), W (2, 3), NW (3, 4).
  At(4, 3)->SetData(reich, game::ReliefType::Plain);
  At(3, 2)->SetData(reich, game::ReliefType::Plain);
  struct Victim {
    int column, row;
    const char* templateName;
    bool hurt;
  };
  const std::vector<Victim> victims{
      {4, 3, "Solider_Reich", true},     // a foreigner on a foreign hex
      {3, 2, "Solider_Dystopia", true},  // a countryman on a foreign hex
      {2, 3, "Solider_Reich", false},    // a foreigner on the bomber's land
      {3, 4, "Solider_Dystopia", false},
  };
  std::vector<game::Solider*> placed;
  for (const Victim& v : victims) {
    placed.push_back(Place(At(v.column, v.row), v.templateName));
    placed.back()->health = 100;
  }
  game::Solider* bomber = Place(At(3, 3), "", true);
  bomber->ai->explosionDamage = 8;
  bomber->ai->Explode(t.runtime.FindObjectOfType<game::Map>()->GetNeighbors(At(3, 3)));
  for (size_t i = 0; i < victims.size(); ++i) {
    const int lost = 100 - placed[i]->health;
    if (victims[i].hurt) {
      EXPECT_GE(lost, 6) << i;
      EXPECT_LE(lost, 8) << i;
    } else {
      EXPECT_EQ(lost, 0) << i;
    }
  }
  EXPECT_EQ(At(3, 3)->buildable, nullptr);
  EXPECT_FALSE(bomber->IsOnMap());
}

TEST_F(Combat, ATankBlowsUpWithItsOwnCharge) {
  game::Solider* victim = Place(At(1, 3));  // West of (2, 3), on the Reich's land
  victim->health = 100;
  auto* tank = dynamic_cast<game::Tank*>(Place(At(2, 3), "Tank", true));
  ASSERT_NE(tank, nullptr);
  ASSERT_EQ(tank->ai->explosionDamage, 0);  // the AI came without a charge
  tank->health = 3;
  // The computer blows a nearly dead tank up about every other turn; sooner or later it does.
  for (int turn = 0; turn < 20 && tank->IsOnMap(); ++turn) {
    tank->turnsLeftToday = 0;  // so a turn that does not explode changes nothing
    tank->ai->AITurn(reich);
  }
  ASSERT_FALSE(tank->IsOnMap());
  const int lost = 100 - victim->health;
  EXPECT_GE(lost, static_cast<int>(0.75f * static_cast<float>(tank->explosionDamage)));
  EXPECT_LE(lost, tank->explosionDamage);
  EXPECT_GT(tank->explosionDamage, 0);
}

TEST_F(Combat, OnlyANearlyDeadSoldierThatCanExplodeDoes) {
  struct Case {
    bool canExplode;
    int health;
    int least, most;  // explosions in 40 turns
  };
  for (const Case& c : std::vector<Case>{{true, 3, 12, 28}, {true, 4, 0, 0}, {false, 1, 0, 0}}) {
    int explosions = 0;
    for (int turn = 0; turn < 40; ++turn) {
      game::Solider* s = Place(At(4, 3), "", true);
      s->canExplode = c.canExplode;
      s->health = c.health;
      s->turnsLeftToday = 0;
      s->ai->AITurn(reich);
      if (!s->IsOnMap()) ++explosions;
      if (At(4, 3)->buildable) At(4, 3)->ClearBuilding();
      Run(0.6);
    }
    EXPECT_GE(explosions, c.least) << c.canExplode << " " << c.health;
    EXPECT_LE(explosions, c.most) << c.canExplode << " " << c.health;
  }
}

TEST_F(Combat, HealingGivesAQuarterADayUntilFull) {
  game::Solider* s = Place(At(3, 3));
  s->maxHealth = 12;
  s->health = 4;
  s->Heal();
  std::vector<int> days;
  for (int day = 0; day < 5; ++day) {
    for (auto& handler : std::vector(date->OnDayTicked)) handler();
    days.push_back(s->health);
  }
  EXPECT_EQ(days, (std::vector<int>{7, 10, 12, 12, 12}));
  s->health = 5;  // healing stopped listening once full
  for (auto& handler : std::vector(date->OnDayTicked)) handler();
  EXPECT_EQ(s->health, 5);
}

// ---- the computer's choice --------------------------------------------------

struct AIChoice : Combat {
  // The computer's soldier on (2, 2), an even row: NE (2, 3), E (3, 2), SE (2, 1),
  // SW (1, 1), W (1, 2), NW (1, 3); the last three are the Reich's.
  game::Solider* ai = nullptr;
  void SetUp() override { ai = Place(At(2, 2), "", true); }
};

TEST_F(AIChoice, StrikesTheFirstForeignSoldierInTableOrder) {
  game::Solider* first = Place(At(1, 1));
  game::Solider* second = Place(At(1, 3));
  ai->ai->AITurn(reich);
  EXPECT_TRUE(first->isUnderAttack);
  EXPECT_FALSE(second->isUnderAttack);
  EXPECT_EQ(ai->hex, At(2, 2));
  EXPECT_TRUE(dystopia->IsInWarWith(reich));
}

TEST_F(AIChoice, IgnoresForeignersStandingOnItsOwnLand) {
  game::Solider* trespasser = Place(At(3, 2), "Solider_Reich");  // on a Dystopian hex
  game::Solider* enemy = Place(At(1, 2));
  ai->ai->AITurn(reich);
  EXPECT_FALSE(trespasser->isUnderAttack);
  EXPECT_TRUE(enemy->isUnderAttack);
}

TEST_F(AIChoice, WithoutSoldiersTakesTheFirstEmptyEnemyHex) {
  At(1, 1)->ReservateHex("House_Reich");  // reserved is not empty
  ai->ai->AITurn(reich);
  EXPECT_EQ(ai->hex, At(1, 2));
  EXPECT_EQ(At(1, 2)->state, dystopia);
  EXPECT_EQ(At(1, 1)->state, reich);
}

TEST_F(AIChoice, WithNothingNextDoorMarchesTowardTheEnemysMiddle) {
  struct Case {
    int column;
    int expectedColumn;  // after the turn
  };
  // The Reich's middle in row 7 is column 0: everyone marches west; a blocked way holds.
  for (const Case& c : std::vector<Case>{{5, 4}, {4, 3}}) {
    game::Solider* walker = Place(At(c.column, 4), "", true);
    walker->ai->AITurn(reich);
    EXPECT_EQ(walker->hex->column, c.expectedColumn) << c.column;
    EXPECT_EQ(walker->hex->row, 4);
    walker->hex->ClearBuilding();
    Run(0.6);
  }
  At(3, 5)->Build("Tree_1");
  game::Solider* blocked = Place(At(4, 5), "", true);
  blocked->ai->AITurn(reich);
  EXPECT_EQ(blocked->hex, At(4, 5));
}

TEST_F(AIChoice, WithNoEnemyCentreHoldsAndSaysWhy) {
  game::Solider* walker = Place(At(4, 4), "", true);
  testing_support::LogCapture log;
  walker->ai->AITurn(utopia);  // Utopia owns no hex here
  EXPECT_EQ(walker->hex, At(4, 4));
  EXPECT_TRUE(log.Contains("holds its position"));
}

TEST_F(AIChoice, TheWarTickStaggersTheTurnsAndWaitsForTheBusy) {
  game::Solider* second = Place(At(4, 4), "", true);
  Place(At(1, 2));  // next to the first: it will strike
  ai->isUnderAttack = true;
  dystopia->StartWar(reich);
  for (size_t i = 0; i < dystopia->soliders.size(); ++i)
    dystopia->StartRoutine(dystopia->soliders[i]->TryAITurn(static_cast<double>(i) * 2.3, reich));
  Run(2.2);
  EXPECT_EQ(second->hex, At(4, 4));
  Run(0.2);
  EXPECT_EQ(second->hex, At(3, 4));  // its turn came 2.3 s in
  EXPECT_EQ(ai->hex, At(2, 2));
  ai->isUnderAttack = false;
  Run(1.2);  // the busy one waited 3.5 s more, then struck
  EXPECT_TRUE(dynamic_cast<game::Solider*>(At(1, 2)->buildable)->isUnderAttack);
}

}  // namespace
