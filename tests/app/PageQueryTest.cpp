/*
 * Checks which options a web page's query string may set. Seed and speed are read under the same
 * rules and messages as on the command line; other keys are passed over without an error.
 */
#include "app/PageQuery.h"

#include <gtest/gtest.h>

namespace {

TEST(PageQuery, AnAddressSetsTheSeedAndTheSpeedAndLeavesThePagesOwnKeys) {
  std::string error;
  auto o = app::OptionsFromPageQuery("?probe&seed=18446744073709551615&speed=8&lang=ru", error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->mode, app::Mode::Play);
  EXPECT_TRUE(o->seedGiven);
  EXPECT_EQ(o->seed, 18446744073709551615ull);
  EXPECT_EQ(o->speed, 8);

  // An empty query is valid and leaves the defaults.
  o = app::OptionsFromPageQuery("", error);
  ASSERT_TRUE(o) << error;
  EXPECT_FALSE(o->seedGiven);
  EXPECT_EQ(o->speed, 1);
}

TEST(PageQuery, AValueThatDoesNotReadIsRefusedWithItsReason) {
  struct Case {
    const char* query;
    const char* says;
  };
  // "%37" would be 7 if percent codes were decoded, but it is refused as written. A key without a
  // value is refused too, and a good speed does not excuse an empty one after it.
  const Case cases[] = {
      {"?seed=7e3", "--seed is a whole number"},
      {"?seed=%37", "--seed is a whole number"},
      {"?seed", "--seed is a whole number"},
      {"?speed=100", "--speed is a whole number from 1 to 8"},
      {"?speed=2&speed=", "--speed is a whole number from 1 to 8"},
      {"?speed=\x1b[2J", "(not \"?[2J\")"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(app::OptionsFromPageQuery(c.query, error)) << c.query;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.query << " told: " << error;
  }
}

TEST(PageQuery, AnAddressCannotAskForWhatOnlyTheCommandLineMay) {
  // A folder, a headless run or a screenshot file named in an address is not the game's to follow.
  std::string error;
  // Parsing must succeed here: these keys are ignored, not refused, so the options keep their
  // defaults.
  auto o = app::OptionsFromPageQuery("?--headless&data-dir=/etc&screenshot=/tmp/x.png&headless", error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->mode, app::Mode::Play);
  EXPECT_EQ(o->dataDir, "");
  EXPECT_EQ(o->screenshotFile, "");
}

}  // namespace
