/*
 * Checks the political compass and the parties that carry one. Coordinates come in as percents and
 * are kept as units of ten percent, with a limit of 10 at the upper end only. The compass tests
 * need no scene, while the party tests use one to create a founder.
 */
#include "state/StateTestSupport.h"

#include "game/state/Politics.h"

using namespace game;

TEST(PoliticalCompass, PercentsBecomeUnitsCappedOnlyAbove) {
  struct Case {
    float x, y, economic, social;
  };
  // 120 percent would be 12 units and is cut to 10, while -250 becomes -25 untouched: the lower
  // end has no limit.
  for (const Case& c : {Case{-45, -15, -4.5f, -1.5f}, Case{120, -30, 10, -3}, Case{-250, 300, -25, 10}, Case{10, 0, 1, 0}}) {
    const PoliticalCompass compass(c.x, c.y);
    EXPECT_FLOAT_EQ(compass.Economic(), c.economic) << c.x;
    EXPECT_FLOAT_EQ(compass.Social(), c.social) << c.y;
  }
}

TEST(PoliticalCompass, MovesOfTheFourDirections) {
  struct Case {
    CompassDirection direction;
    float value, economic, social;
  };
  // Left and Libertarian subtract, Right and Authoritarian add. The value 7 matches no direction
  // and must leave both axes at zero.
  for (const Case& c : {Case{CompassDirection::Right, 200, 10, 0}, Case{CompassDirection::Left, 200, -20, 0},
                        Case{CompassDirection::Authoritarian, 8, 0, 0.8f},
                        Case{CompassDirection::Libertarian, 150, 0, -15},
                        Case{static_cast<CompassDirection>(7), 50, 0, 0}}) {
    PoliticalCompass compass;
    compass.ModifyValue(c.direction, c.value);
    EXPECT_FLOAT_EQ(compass.Economic(), c.economic) << static_cast<int>(c.direction);
    EXPECT_FLOAT_EQ(compass.Social(), c.social) << static_cast<int>(c.direction);
  }
  // 9.5 + 1 would be 10.5, so the cap also applies to a move and not only to construction.
  PoliticalCompass compass(95, 0);
  compass.ModifyValue(CompassDirection::Right, 10);
  EXPECT_FLOAT_EQ(compass.Economic(), 10);
  EXPECT_EQ(compass.GetPointCoordinates(), (engine::Vec2{10, 0}));
}

TEST(PoliticalCompass, SidesAreStrict) {
  // Zero belongs to neither side on either axis, while a single percent is enough to pick one.
  const PoliticalCompass centre;
  EXPECT_FALSE(centre.isRight());
  EXPECT_FALSE(centre.isLeft());
  EXPECT_FALSE(centre.isLibertarian());
  EXPECT_FALSE(centre.isAuthoritarian());
  const PoliticalCompass corner(-1, 1);
  EXPECT_TRUE(corner.isLeft());
  EXPECT_TRUE(corner.isAuthoritarian());
  EXPECT_FALSE(corner.isRight());
  EXPECT_FALSE(corner.isLibertarian());
}

struct PartyTest : state_tests::StateScene {};

TEST_F(PartyTest, RatingIsClampedAndNamesComeFromTheTables) {
  // A party without a founder is allowed; its founder's name then reads as an empty string.
  Party party(nullptr, "Ecology", -70, 20);
  struct Case {
    int set, stored;
  };
  for (const Case& c : {Case{-5, 0}, Case{130, 100}, Case{42, 42}}) {
    party.SetRating(c.set);
    EXPECT_EQ(party.Rating(), c.stored) << c.set;
  }
  EXPECT_EQ(party.GetSelfName(), "The Greens");
  EXPECT_EQ(party.GetSlogan(), "Plant a tree before it plants you.");
  EXPECT_FLOAT_EQ(party.compass.Economic(), -7);
  EXPECT_EQ(party.GetFounder(), "");
  auto* urbanist = Make<state_tests::ProbeCharacter>("Urbanist", CharacterIds::Urbanist);
  urbanist->selfName = "Urban planner";
  const Party founded(urbanist, "Ecology", -70, 20);
  EXPECT_EQ(founded.GetFounder(), "Urban planner");
}
