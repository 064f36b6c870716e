/*
 * Checks what a single hex accepts, holds and gives up: buildings, walls, units, reservations, a
 * change of owner and the selection outline. Most tests place things through the hex itself, while
 * delayed construction goes through the manager and needs Run to let its time pass. Changes to the
 * hex's own record are expected at once, but the removal of objects only after some frames, which
 * is why a short Run often stands between an action and its check.
 */
#include <gtest/gtest.h>

#include "game/buildings/House.h"
#include "game/buildings/Plant.h"
#include "game/buildings/Wall.h"
#include "game/units/Solider.h"
#include "map/MapTestSupport.h"

namespace {

struct HexCell : map_tests::GridScene {
  HexCell() {
    // The strings run from the top row down, so the last one, all Reich, is row 0. The lone R in
    // the middle is the hex at column 2, row 2, with Dystopia on all sides.
    Grid({"DDDDD", "DDDDD", "DDRDD", "DDDDD", "RRRRR"});
    Settle();
  }
  game::Hex* Centre() { return At(2, 2); }
  bool HasSite(game::Hex* hex) {
    // A destroyed child may still be listed under its parent for a while, so it must not count as
    // a site.
    for (auto* child : hex->gameObject().children())
      if (child->name == "ConstructionSite" && !child->IsDestroyed()) return true;
    return false;
  }
};

TEST_F(HexCell, DelayedConstructionReservesShowsTheSiteAndBuildsLater) {
  game::Hex* hex = At(1, 0);
  manager->Build("House_Reich", hex, 5.0);
  EXPECT_TRUE(hex->isReserved);
  EXPECT_TRUE(HasSite(hex));
  EXPECT_EQ(hex->buildable, nullptr);
  // The delay is five seconds: nothing stands at 4.9, and the house does at 5.1.
  Run(4.9);
  EXPECT_EQ(hex->buildable, nullptr);
  Run(0.2);
  ASSERT_NE(dynamic_cast<game::House*>(hex->buildable), nullptr);
  EXPECT_FALSE(hex->isReserved);
  // The site's object outlasts the construction by a moment, so it gets a few more frames to
  // disappear.
  Run(0.1);
  EXPECT_FALSE(HasSite(hex));
}

TEST_F(HexCell, TwoDelayedConstructionsOnOneHexBuildOnlyTheFirst) {
  game::Hex* hex = At(3, 0);
  manager->Build("House_Reich", hex, 2.0);
  // The tree has the shorter delay, so it would come first if the reservation did not shut it out.
  // At 1.5 seconds its time has passed and the hex is still empty; at 2.5 the house is up.
  manager->Build("Tree_1", hex, 1.0);
  Run(1.5);
  EXPECT_EQ(hex->buildable, nullptr);  // the tree was dropped, not built early
  Run(1.0);
  EXPECT_NE(dynamic_cast<game::House*>(hex->buildable), nullptr);
  EXPECT_EQ(Count<game::Plant>(), 0);
  EXPECT_EQ(Count<game::House>(), 1);
}

TEST_F(HexCell, NothingIsBuiltWhileTheGameIsPaused) {
  game::Hex* hex = At(0, 0);
  manager->Build("House_Reich", hex, 1.0);
  // The pause begins after the order is given, so it has to hold a countdown already running.
  // Three seconds pass against a delay of one.
  t.runtime.time.timeScale = 0;
  Run(3.0);
  EXPECT_EQ(hex->buildable, nullptr);
  EXPECT_TRUE(HasSite(hex));
  t.runtime.time.timeScale = 1;
  Run(1.1);
  EXPECT_NE(hex->buildable, nullptr);
}

// A hex has one place for a building and one for a wall, and only a second thing of the same kind
// is turned away.
TEST_F(HexCell, PlacingOnAnOccupiedHexIsRefused) {
  struct Case {
    const char* first;
    const char* second;
    bool secondPlaced;
  };
  const std::vector<Case> cases{
      {"House_Reich", "Tree_1", false},    // a building on a building
      {"Wall_East", "Wall_West", false},   // a wall on a wall
      {"House_Reich", "Wall_East", true},  // a wall beside a building
      {"Wall_East", "House_Reich", true},  // a building beside a wall
  };
  int column = 0;
  for (const Case& c : cases) {
    game::Hex* hex = At(column++, 0);
    ASSERT_NE(hex->Build(c.first), nullptr) << c.first;
    // The flag is set by hand after the first placement, so that a refused second one can be seen
    // to leave it alone.
    hex->isReserved = true;
    testing_support::LogCapture log;
    engine::GameObject* second = hex->Build(c.second);
    EXPECT_EQ(second != nullptr, c.secondPlaced) << c.first << " then " << c.second;
    // The log line must appear exactly when the placement is refused, and not otherwise.
    EXPECT_EQ(log.Contains("wall != null or building != null"), !c.secondPlaced) << c.first << " then " << c.second;
    // A refused placement leaves the reservation as it was.
    if (!c.secondPlaced) {
      EXPECT_TRUE(hex->isReserved);
    }
  }
  EXPECT_EQ(Count<game::Plant>(), 0);
  // One wall comes from each of the last three cases; the second wall of the wall-on-wall case was
  // refused. The only tree was refused too, so no plant exists.
  EXPECT_EQ(Count<game::Wall>(), 3);
}

TEST_F(HexCell, ABuildingOnAReservedHexClearsTheReservation) {
  game::Hex* hex = At(4, 0);
  // Reserving puts up the site without ordering any construction. The tree built next is not what
  // was announced, but it still ends the reservation.
  hex->ReservateHex("House_Reich");
  ASSERT_TRUE(HasSite(hex));
  hex->Build("Tree_2");
  Run(0.05);
  EXPECT_FALSE(hex->isReserved);
  EXPECT_FALSE(HasSite(hex));
  EXPECT_EQ(hex->builders, nullptr);
  // Walls and units do not reserve.
  At(3, 0)->ReservateHex("Wall_West");
  // Both calls are accepted but must leave the flag unset, unlike the same call for a house above.
  At(2, 0)->ReservateHex("Solider_Reich");
  EXPECT_FALSE(At(3, 0)->isReserved);
  EXPECT_FALSE(At(2, 0)->isReserved);
}

TEST_F(HexCell, ClearingDemolishesAtOnceAndRemovesTheObjectLater) {
  game::Hex* hex = At(0, 0);
  hex->Build("House_Reich");
  auto* house = dynamic_cast<game::House*>(hex->buildable);
  ASSERT_NE(house, nullptr);
  // The reference shows when the object itself goes, which is later than the moment the hex
  // forgets it.
  engine::Ref<game::House> ref(house);
  const size_t houses = reich->houses.size();
  hex->ClearBuilding();
  EXPECT_EQ(hex->buildable, nullptr);
  EXPECT_EQ(reich->houses.size(), houses - 1);  // OnDemolish ran at once
  // The object is still there after 0.4 seconds and gone after 0.6.
  Run(0.4);
  EXPECT_TRUE(ref);
  Run(0.2);
  EXPECT_FALSE(ref);
  hex->ClearBuilding();  // nothing left: nothing happens
  EXPECT_EQ(hex->buildable, nullptr);
}

TEST_F(HexCell, AUnitTemplateReplacesWhatStoodThere) {
  game::Hex* hex = At(1, 0);
  hex->Build("Tree_1");
  // A unit takes the place of the tree, whereas a building placed on a building is refused.
  hex->Build("Solider_Reich");
  auto* solider = dynamic_cast<game::Solider*>(hex->buildable);
  ASSERT_NE(solider, nullptr);
  EXPECT_EQ(solider->hex, hex);
  EXPECT_EQ(solider->state, reich);
  EXPECT_TRUE(hex->DoesContainUnit());
  // The answer is yes even though a unit is standing here.
  EXPECT_TRUE(hex->CanMoveUnit());
}

TEST_F(HexCell, AUnitMovesFromHexToHex) {
  At(0, 0)->Build("Solider_Reich");
  auto* unit = dynamic_cast<game::Unit*>(At(0, 0)->buildable);
  // The move has to update both hexes, the unit's own link, its parent object and its position. A
  // unit left recorded on the old hex would stand in two places.
  ASSERT_TRUE(At(1, 0)->SetUnit(unit));
  EXPECT_EQ(At(0, 0)->buildable, nullptr);
  EXPECT_EQ(At(1, 0)->buildable, unit);
  EXPECT_EQ(unit->hex, At(1, 0));
  EXPECT_EQ(unit->gameObject().parent(), &At(1, 0)->gameObject());
  EXPECT_NEAR(unit->gameObject().WorldPosition().x, At(1, 0)->Position().x, 1e-5);
  // A taken hex does not swallow its occupant.
  At(2, 0)->Build("House_Reich");
  testing_support::LogCapture log;
  // A refused move returns false and changes neither side: the house stays, and the unit remains
  // on the hex it came from.
  EXPECT_FALSE(At(2, 0)->SetUnit(unit));
  EXPECT_NE(dynamic_cast<game::House*>(At(2, 0)->buildable), nullptr);
  EXPECT_EQ(unit->hex, At(1, 0));
}

TEST_F(HexCell, EncirclementHandsBuildingsOverButNotSoldiers) {
  struct Case {
    const char* occupant;
    bool changesOwner;
  };
  for (const Case& c : std::vector<Case>{{"House_Reich", true}, {"Solider_Reich", false}}) {
    // The first round hands the centre to Dystopia, so owner and occupant are reset before each
    // case.
    Centre()->SetData(reich, game::ReliefType::Plain);
    Centre()->ClearBuilding();
    Centre()->Build(c.occupant);
    auto* occupant = Centre()->buildable;
    ASSERT_NE(occupant, nullptr);
    // A unit steps in next to it: the neighbours of that hex are checked.
    At(1, 2)->CheckNeighborsSurrounded();
    // The house's hex goes to the state around it, while the soldier holds his.
    EXPECT_EQ(Centre()->state == dystopia, c.changesOwner) << c.occupant;
    EXPECT_EQ(Centre()->buildable, occupant);
    EXPECT_EQ(occupant->state, reich);  // the occupant keeps its own record
    if (c.changesOwner) {
      // The hex also takes on the picture of its new owner.
      EXPECT_EQ(Centre()->sprite->sprite, dystopia->hexRef.sprite);
    }
  }
}

TEST_F(HexCell, EmptyHexesAreNeverTakenAndInnerBuildingsStayHome) {
  // The centre is surrounded here, but with nothing built on it the check leaves the owner alone.
  Centre()->CheckIsSurrounded();
  EXPECT_EQ(Centre()->state, reich);  // empty
  At(2, 0)->Build("House_Reich");
  At(2, 0)->reliefType = game::ReliefType::Water;
  At(2, 0)->CheckIsSurrounded();  // bottom edge: neighbours are Reich (2) and Dystopia (2): not surrounded
  EXPECT_EQ(At(2, 0)->state, reich);
  // Inside its own state: the owner stays and the relief is set to plain.
  Grid(3, 3, 'R');
  // The new map is all Reich, so the six neighbours of this hex share its owner. The water set by
  // hand makes the reset to plain visible.
  At(1, 1)->Build("House_Reich");
  At(1, 1)->reliefType = game::ReliefType::Water;
  At(1, 1)->CheckIsSurrounded();
  EXPECT_EQ(At(1, 1)->state, reich);
  EXPECT_EQ(At(1, 1)->reliefType, game::ReliefType::Plain);
}

TEST_F(HexCell, SelectionOutlinesAndFadesAfterItsTime) {
  game::Hex* hex = At(1, 0);
  const engine::Color gold{1, 0.8f, 0, 1};
  hex->Select(gold);
  EXPECT_TRUE(hex->isSelected);
  EXPECT_EQ(hex->sprite->sortingOrder, 1);
  EXPECT_GT(hex->sprite->outline.thickness, 0);
  EXPECT_EQ(hex->sprite->outline.color, gold);
  // The selection lasts a little over five seconds: it is still there at 5.1 and gone at 5.3, with
  // order and outline back at zero.
  Run(5.1);
  EXPECT_TRUE(hex->isSelected);
  Run(0.2);
  EXPECT_FALSE(hex->isSelected);
  EXPECT_EQ(hex->sprite->sortingOrder, 0);
  EXPECT_EQ(hex->sprite->outline.thickness, 0);
}

TEST_F(HexCell, SelectingAUnitOutlinesWhereItMayGo) {
  const engine::Color range{0, 1, 0, 1}, war{1, 0, 0, 1};
  // Row 0 is Reich, row 1 Dystopia; (3,1) becomes water.
  At(3, 1)->SetData(water, game::ReliefType::Water);
  At(2, 0)->Build("Solider_Reich");
  auto* unit = dynamic_cast<game::Unit*>(At(2, 0)->buildable);
  unit->canPlayerMove = false;
  // A unit the player may not move offers no hexes at all, whatever lies around it.
  EXPECT_TRUE(At(2, 0)->SelectUnit(range, war).empty());

  unit->canPlayerMove = true;
  testing_support::LogCapture log;
  // The result is compared as a list, so the order of the neighbours counts as well as their
  // number.
  const auto reachable = At(2, 0)->SelectUnit(range, war);
  // Neighbours of (2,0): NE (2,1) D, E (3,0) R, W (1,0) R, NW (1,1) D.
  EXPECT_EQ(reachable, (std::vector<game::Hex*>{At(2, 1), At(3, 0), At(1, 0), At(1, 1)}));
  EXPECT_EQ(At(3, 0)->sprite->outline.color, range);
  EXPECT_EQ(At(2, 1)->sprite->outline.color, war);  // entering Dystopia would start a war
  // Once Dystopia is among the enemies, entering it starts nothing new, so the same hex takes the
  // plain range colour. The list is emptied again for the steps below.
  reich->enemies.push_back(dystopia);
  At(2, 0)->SelectUnit(range, war);
  EXPECT_EQ(At(2, 1)->sprite->outline.color, range);
  reich->enemies.clear();
  // The water hex is left out with a line in the log.
  At(2, 0)->SetData(reich, game::ReliefType::Plain);
  At(3, 0)->Build("Solider_Reich");
  dynamic_cast<game::Unit*>(At(3, 0)->buildable)->canPlayerMove = true;
  const auto fromEast = At(3, 0)->SelectUnit(range, war);
  EXPECT_EQ(fromEast.size(), 3u);  // (3,1) water, (4,0) Reich, (2,0) Reich, (2,1) Dystopia: one left out
  EXPECT_EQ(std::count(fromEast.begin(), fromEast.end(), At(3, 1)), 0);
  EXPECT_TRUE(log.Contains("hex is not plain"));
}

}  // namespace
