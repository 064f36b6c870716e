/*
 * Pins down the seeded generator: its exact sequence, the ends of its ranges, and that the seed
 * decides the draws.
 */
#include <gtest/gtest.h>

#include "engine/Random.h"

using engine::Random;

TEST(Random, KnownAnswersPinTheSequence) {
  // If these change, every seeded reign changes: bump them only on purpose.
  Random r(42);
  std::vector<int> ints;
  for (int i = 0; i < 6; ++i) ints.push_back(r.Range(0, 100));
  EXPECT_EQ(ints, (std::vector<int>{42, 2, 9, 93, 76, 84}));
}

TEST(Random, IntegerRangesExcludeTheTopAndRealRangesIncludeBothEnds) {
  Random r(3);
  // With 5000 draws over 5, 6 and 7, missing either end by chance is practically impossible.
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 5000; ++i) {
    const int v = r.Range(5, 8);
    ASSERT_GE(v, 5);
    ASSERT_LT(v, 8);
    sawLow |= v == 5;
    sawHigh |= v == 7;
    const float f = r.Range(4.2f, 8.5f);
    ASSERT_GE(f, 4.2f);
    ASSERT_LE(f, 8.5f);
  }
  EXPECT_TRUE(sawLow && sawHigh);
  // An empty range gives its lower bound.
  EXPECT_EQ(r.Range(3, 3), 3);
  EXPECT_EQ(r.Range(-4, -3), -4);
}

TEST(Random, SameSeedSameDrawsOtherSeedOtherDraws) {
  Random a(9), b(9), c(10);
  bool differs = false;
  for (int i = 0; i < 20; ++i) {
    const int x = a.Range(0, 1000);
    EXPECT_EQ(x, b.Range(0, 1000));
    // One differing draw is enough, since single draws may coincide.
    differs |= x != c.Range(0, 1000);
  }
  EXPECT_TRUE(differs);
}
