/*
 * Checks how a table's columns share a given room, using one five-column shape with varying
 * measures. Each case lists the widths expected, and these are compared within a hundredth.
 */
#include <gtest/gtest.h>

#include "app/views/ColumnFit.h"

namespace {

using app::views::ColumnNeed;
using app::views::FitColumns;

// The hall of fame's shape: a rank, a name, the days, an ending, a date; only the
// rank and the days never wrap.
std::vector<ColumnNeed> Hall(float name, float ending, float date) {
  // The two false flags mark columns that keep 30 and 100 in any room, so wrapping columns share
  // the room less 130.
  return {{30, false}, {name, true}, {100, false}, {ending, true}, {date, true}};
}

// With room 835, 705 is left for measures totalling 470, so each grows by half: 150 becomes 225.
TEST(ColumnFit, WrappingColumnsShareTheRoomLeftAndTheWidestGiveWayFirst) {
  const struct {
    const char* what;
    std::vector<ColumnNeed> columns;
    float room;
    std::vector<float> widths;
  } cases[] = {
      {"room to spare widens what may wrap, by its measure", Hall(150, 230, 90), 835, {30, 225, 100, 345, 135}},
      {"just enough", Hall(150, 230, 90), 600, {30, 150, 100, 230, 90}},
      {"a long name wraps, the short columns do not", Hall(400, 200, 90), 700, {30, 280, 100, 200, 90}},
      {"two long texts give way alike", Hall(400, 400, 90), 700, {30, 240, 100, 240, 90}},
      {"every wrapping column held to its share", Hall(400, 400, 400), 430, {30, 100, 100, 100, 100}},
      {"never narrower than the least", Hall(400, 200, 90), 200, {30, 40, 100, 40, 40}},
      {"headings that may not wrap keep their width in any room", Hall(150, 230, 90), 50, {30, 40, 100, 40, 40}},
  };
  for (const auto& c : cases) {
    // The 40 is the floor for a wrapping column; the rank stays at 30 below it.
    const auto widths = FitColumns(c.columns, c.room, 40);
    ASSERT_EQ(widths.size(), c.widths.size()) << c.what;
    for (size_t i = 0; i < widths.size(); ++i) EXPECT_NEAR(widths[i], c.widths[i], 0.01f) << c.what << ", column " << i;
  }
}

}  // namespace
