/*
 * Steps an airship, a platform, walking lemmings and prop spawners through simulated time on small
 * hex grids and checks their legs, pauses and end states. The Ambient fixture lays out the grid,
 * and Airship adds one airship and the Fly helper, which records a flight as a list of directions.
 * The tests add up time frame by frame, so most timing checks allow an error of a frame or a few.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/map/Aerostat.h"
#include "game/map/Lemming.h"
#include "game/map/Platform.h"
#include "game/map/SpawnProp.h"
#include "game/units/Solider.h"
#include "map/MapTestSupport.h"

namespace {

using game::AerostatDirection;

struct Ambient : map_tests::GridScene {
  Ambient() {
    // Utopia, the Reich and Dystopia side by side, eight rows: the airship lands in row 6.
    Grid(std::vector<std::string>(8, "UUURRRDDD"));
    Settle();
  }
};

// ---- the airship --------------------------------------------------------------

struct Airship : Ambient {
  game::Aerostat* airship = nullptr;
  void SetUp() override {
    // The airship is created afresh for each test and gets a tenth of a second of frames before
    // the test sends it anywhere.
    airship = t.runtime.templates.Instantiate(*scene, "Aerostat")->GetComponent<game::Aerostat>();
    Run(0.1);
  }
  // Steps until the airship hides or the time runs out, noting each leg once.
  std::vector<AerostatDirection> Fly(double seconds, double frame = 1.0 / 30.0) {
    // The list starts with the current leg, so a new entry is added only when the direction
    // changes. A leg that began and ended within one step would go unseen.
    std::vector<AerostatDirection> legs{airship->aerostatDirection};
    for (double s = 0; s < seconds && airship->gameObject().activeSelf(); s += frame) {
      t.runtime.Step(frame);
      if (airship->aerostatDirection != legs.back()) legs.push_back(airship->aerostatDirection);
      // Positions are kept for each frame in which the airship has just landed or has its ladder
      // out, so the first entry belongs to the first landing, at the host.
      if (airship->aerostatDirection == AerostatDirection::JustLanded || airship->trap->activeSelf())
        landedAt.push_back(airship->gameObject().WorldPosition());
    }
    return legs;
  }
  std::vector<engine::Vec3> landedAt;
};

TEST_F(Airship, AFlightClimbsCrossesLandsAndComesHomeToHide) {
  ASSERT_TRUE(airship->Run(reich, dystopia));
  // Both positions are copied before the flight, so the later checks do not depend on what the
  // airship does with its two hexes on the way.
  const engine::Vec3 home = airship->startHex->Position();
  const engine::Vec3 host = airship->targetHex->Position();
  EXPECT_EQ(airship->startHex->state, reich);
  EXPECT_EQ(airship->targetHex->state, dystopia);
  EXPECT_EQ(airship->startHex->row, 6);
  EXPECT_FALSE(airship->isFree);
  Run(2.9);  // three seconds on the ground first
  EXPECT_EQ(airship->aerostatDirection, AerostatDirection::Idle);
  EXPECT_NEAR(airship->gameObject().WorldPosition().x, home.x, 1e-4);
  const auto legs = Fly(120);
  // One starting leg, then the same five legs twice: up, forward, down, landed and idle on the way
  // to the host, and again on the way home. That makes eleven.
  const std::vector<AerostatDirection> expected{
      AerostatDirection::Idle, AerostatDirection::Up,   AerostatDirection::Forward, AerostatDirection::Down,
      AerostatDirection::JustLanded, AerostatDirection::Idle, AerostatDirection::Up, AerostatDirection::Forward,
      AerostatDirection::Down,       AerostatDirection::JustLanded, AerostatDirection::Idle};
  EXPECT_EQ(legs, expected);
  // The host is the first point crossed and home the second.
  EXPECT_EQ(airship->destinationPointsCrossed, 2);
  EXPECT_FALSE(airship->gameObject().activeSelf());
  EXPECT_TRUE(airship->isFree);
  // It stood at the host with its ladder out, within a tenth of the hex.
  ASSERT_FALSE(landedAt.empty());
  EXPECT_NEAR(landedAt.front().x, host.x, 0.1f);
  EXPECT_NEAR(landedAt.front().y, host.y, 0.1f);
}

TEST_F(Airship, TheLadderIsOutWhileLandedAndTheAirshipHidesThreeSecondsAfterComingHome) {
  ASSERT_TRUE(airship->Run(reich, utopia));
  // Minus one means the moment has not been seen, so a flight that never comes home fails the
  // first assertion below.
  double ladderOut = 0, landedHomeAt = -1, hiddenAt = -1;
  const double frame = 1.0 / 30.0;
  for (double s = 0; s < 120; s += frame) {
    t.runtime.Step(frame);
    if (!airship->gameObject().activeSelf()) {
      hiddenAt = s;
      break;
    }
    if (airship->trap->activeSelf()) ladderOut += frame;
    // The test for a negative value keeps the first frame after the second landing; later frames
    // must not move the mark.
    if (airship->destinationPointsCrossed == 2 && landedHomeAt < 0) landedHomeAt = s;
  }
  ASSERT_GE(landedHomeAt, 0);
  // Both moments are known only to the frame in which they were noticed, hence two frames of
  // slack.
  EXPECT_NEAR(hiddenAt - landedHomeAt, game::Aerostat::hideDelay, 2 * frame);
  // Four seconds at the host; at home the ladder comes out too, until the airship hides.
  EXPECT_NEAR(ladderOut, airship->landingDuration + game::Aerostat::hideDelay, 3 * frame);
  EXPECT_TRUE(airship->isFree);
}

TEST_F(Airship, TheAirshipIsReusedButNeverSentTwiceAtOnce) {
  ASSERT_TRUE(airship->Run(reich, dystopia));
  {
    // The capture lives only in this block, around the refused call. The refusal must not disturb
    // the flight under way, which Fly then follows to its end.
    testing_support::LogCapture log;
    EXPECT_FALSE(airship->Run(reich, utopia));
    EXPECT_TRUE(log.Contains("asked to fly while away"));
  }
  Fly(120);
  ASSERT_TRUE(airship->isFree);
  ASSERT_TRUE(airship->Run(dystopia, utopia));  // hidden, it shows itself again
  EXPECT_TRUE(airship->gameObject().activeSelf());
  // A new flight starts its count of crossed points from zero; the two left from the last trip
  // would otherwise look like a finished journey.
  EXPECT_EQ(airship->destinationPointsCrossed, 0);
  const auto legs = Fly(150);
  // Eleven legs again, as on a first flight: the starting one and five each way.
  EXPECT_EQ(legs.size(), 11u);
  EXPECT_TRUE(airship->isFree);
}

TEST_F(Airship, AFlightWithNowhereToLandIsCalledOff) {
  Grid(std::vector<std::string>(8, "RRRRRRDDD"));  // Utopia is gone from the map
  testing_support::LogCapture log;
  // The state is still a valid argument but owns no hex, so Run returns false and leaves the
  // airship free for another trip.
  EXPECT_FALSE(airship->Run(reich, utopia));
  EXPECT_TRUE(log.Contains("the flight is called off"));
  EXPECT_TRUE(airship->isFree);
}

TEST_F(Airship, APausedGameHoldsTheFlight) {
  t.runtime.time.timeScale = 0;
  ASSERT_TRUE(airship->Run(reich, dystopia));
  const engine::Vec3 at = airship->gameObject().WorldPosition();
  // Ten seconds of steps far exceed the three-second wait on the ground, yet none of them count at
  // time scale zero.
  Run(10);
  EXPECT_EQ(airship->aerostatDirection, AerostatDirection::Idle);
  EXPECT_EQ(airship->gameObject().WorldPosition(), at);
  t.runtime.time.timeScale = 1;
  // With time running again the wait still has to pass in full, so 3.5 seconds is just enough to
  // see the airship leave.
  Run(3.5);
  EXPECT_NE(airship->aerostatDirection, AerostatDirection::Idle);
}

TEST_F(Airship, ANewAirshipHidesUntilItIsSent) {
  Run(3.5);
  EXPECT_FALSE(airship->gameObject().activeSelf());
  EXPECT_TRUE(airship->isFree);
}

// ---- the platform ---------------------------------------------------------------

TEST_F(Ambient, APlatformTurnsBackExactlyOnceWhateverTheFrameRate) {
  int column = 3;
  for (double frame : {1.0 / 60, 1.0 / 30, 0.25, 0.7}) {
    // Each frame length gets its own hex, columns 3 to 6 of row 2, because the platform leaves a
    // soldier behind on the one it served.
    game::Hex* hex = At(column++, 2);
    manager->PutUnitOnPlatform("Solider_Reich", hex, false);
    auto platforms = t.runtime.FindObjectsOfType<game::Platform>();
    // Finding exactly one also proves that the platform of the previous round is gone.
    ASSERT_EQ(platforms.size(), 1u);
    game::Platform* platform = platforms.front();
    // The raw pointer dangles once the platform is destroyed. The reference turns false then, and
    // the loop tests it after each step before touching the platform.
    engine::Ref<game::Platform> ref(platform);
    int turnBacks = 0;
    bool wasMoving = true;
    double turnedBackAt = -1, goneAt = -1;
    for (double s = 0; s < 30; s += frame) {
      t.runtime.Step(frame);
      if (!ref) {
        goneAt = s;
        break;
      }
      // A turn back is the frame in which an arrived platform moves again after standing still.
      // Since wasMoving starts out true, the first departure is not taken for one.
      if (platform->HasArrived() && platform->doMove && !wasMoving) {
        ++turnBacks;
        turnedBackAt = s;
        EXPECT_EQ(platform->direction, 1);
        EXPECT_TRUE(platform->fire1->activeSelf());
      }
      wasMoving = platform->doMove;
    }
    EXPECT_EQ(turnBacks, 1) << frame;
    // The platform lives ten seconds after turning back. One frame of slack covers the sampling
    // and the tiny extra the rounding of summed frames; a platform that never goes leaves goneAt
    // at minus one and fails.
    EXPECT_NEAR(goneAt - turnedBackAt, 10.0, frame + 1e-6) << frame;
    EXPECT_NE(dynamic_cast<game::Solider*>(hex->buildable), nullptr) << frame;
  }
}

// ---- walking figures and props ------------------------------------------------------

TEST_F(Ambient, ALemmingWithASingleHexPausesThereAgainAndAgain) {
  Grid(std::vector<std::string>(3, "RRRRR"));
  // This is the only Utopian hex on the map, so the lemming has a single place to choose, however
  // often it picks a new target.
  At(2, 1)->SetData(utopia, game::ReliefType::Plain);
  auto* lemming = t.runtime.templates.Instantiate(*scene, "Lemming_Utopia")->GetComponent<game::Lemming>();
  lemming->state = utopia;
  lemming->gameObject().transform.localPosition = {5, 5, 0};
  std::vector<double> pauses;
  double stoppedAt = -1;
  const double frame = 1.0 / 30.0;
  for (double s = 0; s < 120; s += frame) {
    // The flag is read before the step and compared after it, which shows both the stop and the
    // start of a walk. A pause counts only once a stop has been seen.
    const bool moving = lemming->doMove;
    t.runtime.Step(frame);
    if (moving && !lemming->doMove) stoppedAt = s;
    if (!moving && lemming->doMove && stoppedAt >= 0) pauses.push_back(s - stoppedAt);
  }
  ASSERT_GE(pauses.size(), 5u);
  for (double pause : pauses) {
    // Pauses last from 1.05 to 1.5 seconds; a frame either way allows for both ends being noticed
    // only at a step.
    EXPECT_GE(pause, 1.05 - frame);
    EXPECT_LE(pause, 1.5 + frame);
  }
  const engine::Vec3 home = At(2, 1)->Position();
  EXPECT_NEAR(lemming->target.x, home.x, 1e-5);
  EXPECT_NEAR(lemming->target.y, home.y, 1e-5);
}

// Where nothing draws the realm (a headless reign) a figure's stroll and its
// picture's frames serve no one: it stays where it was put, as it was put.
TEST_F(Ambient, ALemmingWalksAndChangesItsPictureOnlyWhereSomethingDrawsIt) {
  Grid(std::vector<std::string>(3, "UUUUU"));
  for (const bool drawn : {true, false}) {
    SCOPED_TRACE(drawn ? "drawn" : "not drawn");
    t.runtime.drawn = drawn;
    auto* lemming = t.runtime.templates.Instantiate(*scene, "Lemming_Utopia")->GetComponent<game::Lemming>();
    lemming->state = utopia;
    const engine::Vec3 put{9, 9, 0};
    lemming->gameObject().transform.localPosition = put;
    auto* picture = lemming->gameObject().GetComponent<engine::SpriteRenderer>();
    // This is a copy of the generator's state, taken before the lemming's first step.
    const engine::Random rules = t.runtime.random;
    std::set<std::string> shown;
    for (int frame = 0; frame < 90; ++frame) {
      t.runtime.Step(1.0 / 30.0);
      shown.insert(picture->sprite);
    }
    const engine::Vec3 now = lemming->gameObject().transform.localPosition;
    const bool moved = now.x != put.x || now.y != put.y;
    EXPECT_EQ(moved, drawn);
    // If the live generator and the copy give the same next number, nothing drew from it during
    // the 90 frames. The saved copy is const, so a second one does the drawing.
    EXPECT_EQ(shown.size(), drawn ? 2u : 1u);
    // Either way the figure left the rules' chance alone.
    engine::Random untouched = rules;
    EXPECT_EQ(t.runtime.random.NextU64(), untouched.NextU64());
    // The figure is removed so that the next round starts with its own.
    scene->Destroy(lemming->gameObject());
  }
}

TEST_F(Ambient, SpawnersPutOutADecorationThreeTimesInFour) {
  const std::vector<std::string> bag{"Tree_1", "Tree_2", "Palm"};
  std::vector<game::SpawnProp*> spawners;
  for (int i = 0; i < 80; ++i) {
    auto* spawner = Make<game::SpawnProp>("Spawner");
    // The bag is filled before any frame runs, so each spawner has its three names by the time Run
    // gives it a chance to spawn.
    spawner->prop.props = bag;
    spawners.push_back(spawner);
  }
  Run(0.1);
  int spawned = 0;
  for (auto* spawner : spawners) {
    if (!spawner->spawned) continue;
    ++spawned;
    EXPECT_EQ(spawner->spawned->parent(), &spawner->gameObject());
    EXPECT_NE(std::find(bag.begin(), bag.end(), spawner->spawned->name), bag.end()) << spawner->spawned->name;
  }
  // With 80 spawners at three in four, one standard deviation is about 3.9, so a margin of 12 on
  // either side is about three of them.
  EXPECT_GE(spawned, 48);  // 60 expected
  EXPECT_LE(spawned, 72);
  game::Prop empty;
  EXPECT_EQ(empty.GetRandomProp(t.runtime.cosmetic), "");
}

}  // namespace
