/*
 * Plays single soldier moves on small hand-drawn grids and checks the returned result together
 * with the state it leaves behind: position, hex owner, war on both sides and turns left. The
 * table cases share one body: the scene is begun, the mover placed, the case's arrange function
 * stages the obstacle and picks the target, and only then is the move made. The remaining tests
 * drive the date and the running time by hand to see when a spent turn comes back, which way the
 * sprite faces, and what happens to a hex once it is surrounded.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/buildings/House.h"
#include "game/units/Unit.h"
#include "units/WarScene.h"

namespace {

using game::TurnUnitResult;

// The mover stands on (1, 1), an odd row: NE (2, 2) is Dystopia, E (2, 1) the
// Reich, W (0, 1) water.
const std::vector<std::string> kGrid{
    "RRDDD",
    "~RRDD",
    "~RRDD",
};

struct MoveCase {
  const char* name;
  // Runs after the mover is placed but before the body notes its turns and enemies, so whatever it
  // changes there becomes part of the baseline.
  std::function<game::Hex*(war_tests::WarScene&, game::Solider&)> arrange;  // returns the target
  TurnUnitResult result;
  bool declaresWar;
  char ownerAfter;  // of the target
};
// A case prints as its name, in test names and in ctest's list alike.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

// WarScene already brings the gtest fixture base, so only the parameter interface is mixed in;
// TestWithParam would add a second Test base.
struct Moves : war_tests::WarScene, ::testing::WithParamInterface<MoveCase> {};

TEST_P(Moves, RefusedOrAllowedAsTheRulesSay) {
  const MoveCase& c = GetParam();
  Begin(kGrid);
  game::Solider* mover = Place(At(1, 1));
  ASSERT_NE(mover, nullptr);
  game::Hex* target = c.arrange(*this, *mover);
  const int turns = mover->turnsLeftToday;
  const size_t enemies = reich->enemies.size();
  const TurnUnitResult result = mover->MakeTurn(target);
  EXPECT_EQ(result, c.result);
  // War is expected if the case declares it or if it was already on before the move. With StartWar
  // in arrange, enemies is 1, so both sides must still be at war although declaresWar is false.
  EXPECT_EQ(reich->IsInWarWith(dystopia), c.declaresWar || enemies > 0);
  EXPECT_EQ(dystopia->IsInWarWith(reich), c.declaresWar || enemies > 0);
  EXPECT_EQ(reich->enemies.size(), c.declaresWar ? 1u : enemies);  // never the same enemy twice
  EXPECT_EQ(target->state, Owner(c.ownerAfter));
  const bool moved = result == TurnUnitResult::Move;
  EXPECT_EQ(mover->hex, moved ? target : At(1, 1));
  // Compares two truths, so it also fails if a refused mover shows up on the target. The mover's
  // own hex is the exception: it holds the mover without any move.
  EXPECT_EQ(target->buildable == mover, moved || target == At(1, 1));
  // An attack costs a turn just as a move does, though the attacker stays on (1, 1); a refusal
  // costs nothing.
  EXPECT_EQ(mover->turnsLeftToday, result == TurnUnitResult::None ? turns : turns - 1);
  if (result != TurnUnitResult::None) {
    EXPECT_EQ(mover->lastDayMoved, date->Day());
  }
}

const MoveCase kMoves[] = {
    {"OntoAnEmptyOwnHex", [](auto& s, auto&) { return s.At(2, 1); }, TurnUnitResult::Move, false, 'R'},
    {"OntoAForeignHexAtPeaceDeclaresWarAndCaptures", [](auto& s, auto&) { return s.At(2, 2); },
     TurnUnitResult::Move, true, 'R'},
    {"OntoAForeignHexAlreadyAtWarDeclaresNothingNew",
     [](auto& s, auto&) {
       s.reich->StartWar(s.dystopia);
       return s.At(2, 2);
     },
     TurnUnitResult::Move, false, 'R'},
    {"OntoItsOwnHex", [](auto& s, auto&) { return s.At(1, 1); }, TurnUnitResult::None, false, 'R'},
    {"OntoAnOwnBuilding",
     [](auto& s, auto&) {
       s.At(2, 1)->Build("House_Reich");
       return s.At(2, 1);
     },
     TurnUnitResult::None, false, 'R'},
    {"OntoAnOwnSoldier",
     [](auto& s, auto&) {
       s.Place(s.At(2, 1));
       return s.At(2, 1);
     },
     TurnUnitResult::None, false, 'R'},
    {"OntoAForeignBuilding",
     [](auto& s, auto&) {
       s.At(2, 2)->Build("House_Dystopia");
       return s.At(2, 2);
     },
     TurnUnitResult::None, false, 'D'},
    {"AtAnEnemySoldierOnItsOwnLandAttacksAndStays",
     [](auto& s, auto&) {
       s.Place(s.At(2, 2));
       return s.At(2, 2);
     },
     TurnUnitResult::Attack, true, 'D'},
    {"AtAnEnemySoldierStandingOnOurLandIsRefused",
     [](auto& s, auto&) {
       // The template is named because Place would otherwise derive it from the hex's owner, and
       // (2, 1) belongs to the Reich.
       s.Place(s.At(2, 1), "Solider_Dystopia");
       return s.At(2, 1);
     },
     TurnUnitResult::None, false, 'R'},
    {"ThroughAWallOnItsSide",
     [](auto& s, auto&) {
       // The wall goes on the mover's own hex, so it is leaving eastwards to (2, 1) that is
       // blocked. The next case keeps the same wall and leaves for (2, 0), the south-east
       // neighbour of an odd row.
       s.At(1, 1)->Build("Wall_East");
       return s.At(2, 1);
     },
     TurnUnitResult::None, false, 'R'},
    {"PastAWallThatFacesElsewhere",
     [](auto& s, auto&) {
       s.At(1, 1)->Build("Wall_East");
       return s.At(2, 0);
     },
     TurnUnitResult::Move, false, 'R'},
    {"IntoTheSea", [](auto& s, auto&) { return s.At(0, 1); }, TurnUnitResult::None, false, '~'},
    {"WithNoTurnsLeft",
     [](auto& s, game::Solider& mover) {
       mover.turnsLeftToday = 0;
       return s.At(2, 1);
     },
     TurnUnitResult::None, false, 'R'},
    {"WhileUnderAttack",
     [](auto& s, game::Solider& mover) {
       // The strike starts the war, so declaresWar is true although the move itself is refused.
       // The target is the empty own hex that the first case enters freely, which leaves the
       // attack as the reason for the refusal.
       s.Place(s.At(2, 2))->MakeTurn(s.At(1, 1));  // the Dystopian strikes first
       EXPECT_TRUE(mover.isUnderAttack);
       return s.At(2, 1);
     },
     TurnUnitResult::None, true, 'R'},
};

// The printed name becomes the test's suffix, so each case name must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Unit, Moves, ::testing::ValuesIn(kMoves), ::testing::PrintToStringParamName());

struct Turns : war_tests::WarScene {};

TEST_F(Turns, ASoldierThatMovedOnDayFourWaitsForTheFirstCheckOfDayFive) {
  Begin(kGrid);
  game::Solider* mover = Place(At(1, 1));
  date->SetDay(4);
  ASSERT_EQ(mover->MakeTurn(At(2, 1)), TurnUnitResult::Move);
  EXPECT_EQ(mover->MakeTurn(At(2, 0)), TurnUnitResult::None);
  // Reaches 9 s after the move, past the checks at 4 and 8.
  Run(9.0);  // two checks on the same day change nothing
  EXPECT_EQ(mover->turnsLeftToday, 0);
  EXPECT_EQ(mover->label, nullptr);
  date->SetDay(5);
  // Paused game time does not hold the check back: it runs on real time, every 4 s
  // from the move (4, 8, then 12).
  t.runtime.time.timeScale = 0;
  // 9 + 2.5 = 11.5 s, just short of the check at 12; the 0.7 s below lead to 12.2, just past it.
  Run(2.5);
  EXPECT_EQ(mover->turnsLeftToday, 0);
  Run(0.7);
  EXPECT_EQ(mover->turnsLeftToday, 1);
  ASSERT_NE(mover->label, nullptr);
  EXPECT_TRUE(mover->label->activeSelf());
  EXPECT_EQ(mover->label->name, "ShowCanMoveLabel");
  EXPECT_NEAR(mover->label->WorldPosition().y - mover->gameObject().WorldPosition().y, 0.52f, 1e-5);
  t.runtime.time.timeScale = 1;
  ASSERT_EQ(mover->MakeTurn(At(2, 0)), TurnUnitResult::Move);
  // No time is run after the move: the marker must be hidden by the move itself.
  EXPECT_FALSE(mover->label->activeSelf());
}

TEST_F(Turns, OnlyThePlayersSoldiersGetTheMarker) {
  Begin(kGrid);
  // (4, 1) and (3, 1) are both Dystopian, so this move involves no war. The turn must come back at
  // the 4 s check, but without a marker.
  game::Solider* foreign = Place(At(4, 1));
  date->SetDay(4);
  ASSERT_EQ(foreign->MakeTurn(At(3, 1)), TurnUnitResult::Move);
  date->SetDay(5);
  Run(4.1);
  EXPECT_EQ(foreign->turnsLeftToday, 1);
  EXPECT_EQ(foreign->label, nullptr);
}

TEST_F(Turns, ThePictureFacesWhereTheUnitWent) {
  struct Case {
    int defaultDirection;
    int column, row;
    bool flipped;
  };
  // The picture is flipped when the sideways direction of the move differs from defaultDirection:
  // (2, 1) lies to the right and (1, 2) to the left, so 1 flips only for the latter and -1 only
  // for the former.
  for (const Case& c : std::vector<Case>{{1, 2, 1, false}, {1, 1, 2, true}, {-1, 2, 1, true}, {-1, 1, 2, false}}) {
    Begin(kGrid);
    game::Solider* mover = Place(At(1, 1));
    mover->defaultDirection = c.defaultDirection;
    // (1, 2) lies half a hex to the left of (1, 1), an odd row.
    ASSERT_EQ(mover->MakeTurn(At(c.column, c.row)), TurnUnitResult::Move);
    EXPECT_EQ(mover->sprite->flipX, c.flipped) << c.defaultDirection << " to " << c.column << "," << c.row;
    // All four cases share one scene, so the soldier is cleared away and time runs on before the
    // next grid is drawn.
    mover->hex->ClearBuilding();
    Run(0.6);
  }
}

struct Encirclement : war_tests::WarScene {};

// A Dystopian hex in the middle of the Reich but for (2, 3), which a soldier of
// the Reich is about to take. The middle (2, 2) holds the case's occupant.
TEST_F(Encirclement, BuildingsChangeHandsSoldiersDoNot) {
  struct Case {
    const char* occupant;
    char ownerAfter;
  };
  for (const Case& c : std::vector<Case>{{"House_Dystopia", 'R'}, {"Solider_Dystopia", 'D'}, {"", 'D'}}) {
    Begin({
        "RRRRR",
        "RRDRR",
        "RRDRR",
        "RRRRR",
        "RRRRR",
    });
    if (*c.occupant) At(2, 2)->Build(c.occupant);
    Run(0.05);
    // Noted before the move, so that the check below can tell the same occupant from a
    // replacement; it is null when the hex was left empty.
    game::Buildable* occupant = At(2, 2)->buildable;
    game::Solider* mover = Place(At(3, 4));
    // (3, 4) is an even row: its SouthWest neighbour is (2, 3).
    ASSERT_EQ(mover->MakeTurn(At(2, 3)), TurnUnitResult::Move) << c.occupant;
    EXPECT_EQ(At(2, 3)->state, reich);
    EXPECT_EQ(At(2, 2)->state, Owner(c.ownerAfter)) << c.occupant;
    EXPECT_EQ(At(2, 2)->buildable, occupant);
    if (occupant) {
      EXPECT_EQ(occupant->state, dystopia);  // the occupant keeps its own record
    }
  }
}

}  // namespace
