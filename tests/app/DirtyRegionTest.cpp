#include <gtest/gtest.h>

#include <vector>

#include "app/DirtyRegion.h"

static bool operator==(const SDL_Rect& a, const SDL_Rect& b) { return SDL_RectEquals(&a, &b); }

namespace {

TEST(DirtyRegion, RectanglesThatMeetBecomeOneAndMostOfTheScreenBecomesAllOfIt) {
  struct Case {
    const char* what;
    std::vector<SDL_Rect> added;
    std::vector<SDL_Rect> region;
  } cases[] = {
      {"apart, they stay apart", {{0, 0, 10, 10}, {20, 0, 10, 10}}, {{0, 0, 10, 10}, {20, 0, 10, 10}}},
      {"overlapping, they merge", {{0, 0, 10, 10}, {5, 5, 10, 10}}, {{0, 0, 15, 15}}},
      {"a third joins two apart", {{0, 0, 10, 10}, {20, 0, 10, 10}, {8, 2, 14, 2}}, {{0, 0, 30, 10}}},
      {"cut to the screen", {{-5, 90, 10, 20}}, {{0, 90, 5, 10}}},
      {"off the screen, nothing", {{200, 0, 10, 10}}, {}},
      {"two thirds of the screen is all of it", {{0, 0, 100, 70}}, {{0, 0, 100, 100}}},
  };
  for (const Case& c : cases) {
    app::DirtyRegion dirty(100, 100);
    for (const SDL_Rect& r : c.added) dirty.Add(r);
    EXPECT_EQ(dirty.rects(), c.region) << c.what;
  }
}

TEST(DirtyRegion, APictureThatMustBeDrawnWholeIsNeverCut) {
  app::DirtyRegion dirty(100, 100);
  dirty.Add({10, 10, 10, 10});
  // The first is cut by the region and swallowed; that reaches the second; the
  // third stays out; the fourth is cut on the screen, where it counts.
  dirty.Swallow({{15, 15, 10, 10}, {24, 24, 6, 6}, {50, 50, 5, 5}, {-5, 12, 17, 3}});
  EXPECT_EQ(dirty.rects(), (std::vector<SDL_Rect>{{0, 10, 30, 20}}));
  dirty.Swallow({{12, 12, 3, 3}, {-5, 15, 20, 2}});  // wholly inside, on the screen at least: nothing to do
  EXPECT_EQ(dirty.rects(), (std::vector<SDL_Rect>{{0, 10, 30, 20}}));
}

}  // namespace
