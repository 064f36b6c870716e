/*
 * Checks percentage, rounding and text helpers against tables of exact values, and the random
 * string picker by drawing until its whole range has shown up.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/core/Extensions.h"
#include "support/TestRuntime.h"

using namespace game;

TEST(Extensions, PartsFromPercentsDivideFirstForIntegersOnly) {
  struct Case {
    int whole, percentage, expected;
  };
  // Integers are divided by 100 before the multiplication, so 99 gives 0 × 25 = 0 and 199 gives 1
  // × 50 = 50.
  for (const Case& c : {Case{99, 25, 0}, Case{200, 25, 50}, Case{250, 10, 20}, Case{199, 50, 50}, Case{-300, 10, -30}})
    EXPECT_EQ(Extensions::GetPartsFromPercents(c.whole, c.percentage), c.expected) << c.whole << " " << c.percentage;
  EXPECT_FLOAT_EQ(Extensions::GetPartsFromPercents(99.0f, 25.0f), 24.75f);
}

TEST(Extensions, RoundingSendsHalvesToTheEvenNeighbour) {
  struct Case {
    double value;
    int expected;
  };
  for (const Case& c : {Case{12.5, 12}, Case{13.5, 14}, Case{12.48, 12}, Case{12.56, 13}, Case{-0.5, 0}, Case{-1.5, -2}})
    EXPECT_EQ(Extensions::RoundToEven(c.value), c.expected) << c.value;
  // 0.125 and 0.375 are exact in binary, so at two decimals they are true ties: 12.5 goes down to
  // 12, 37.5 up to 38.
  EXPECT_DOUBLE_EQ(Extensions::RoundToDecimal(0.125), 0.12);
  EXPECT_DOUBLE_EQ(Extensions::RoundToDecimal(0.375), 0.38);
  EXPECT_DOUBLE_EQ(Extensions::RoundToDecimal(1.2345), 1.23);
}

TEST(Extensions, RealsTakeTheirShortestTextForm) {
  EXPECT_EQ(Extensions::ToText(1.3f), "1.3");
  EXPECT_EQ(Extensions::ToText(-5.0f), "-5");
  EXPECT_EQ(Extensions::ToText(0.55), "0.55");
  EXPECT_EQ(Extensions::ToText(-0.0f), "0");
}

TEST(Extensions, RandomStringsPickAVariantBelowTheAmount) {
  testing_support::TestRuntime t(3);
  std::set<std::string> seen;
  // The set drops repeats, so the comparison shows both that no suffix reaches 3 and that none
  // below it is left out.
  for (int i = 0; i < 200; ++i) seen.insert(Tools::GetRandomString("offer", 3));
  EXPECT_EQ(seen, (std::set<std::string>{"offer_0", "offer_1", "offer_2"}));
}
