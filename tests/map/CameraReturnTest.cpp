#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/map/CameraBehavior.h"
#include "game/map/Hex.h"
#include "game/map/Map.h"
#include "game/map/MapNavigation.h"
#include "support/LevelFixture.h"

namespace {

constexpr float kAspect = 1280.0f / 720.0f;

// The level as it starts, on a screen of the usual shape.
struct CameraReturn : testing_support::LevelFixture {
  CameraReturn() : LevelFixture({{"GenderSession", 1}}) {
    LoadLevel();
    Run(1.0);
    t.runtime.input.screenWidth = 1280;
    t.runtime.input.screenHeight = 720;
    map = game::Map::Instance();
    behavior = t.runtime.FindObjectOfType<game::CameraBehavior>();
    navigation = game::MapNavigation::Find();
  }
  game::Hex* At(int column, int row) const { return map->TryToGetHex(column, row); }
  engine::Vec3 Where() const { return behavior->gameObject().WorldPosition(); }

  // How far the view hangs over the sea along one axis, beyond what a view wider
  // than the map must.
  static float Overhang(float centre, float half, float lo, float hi) {
    if (hi - lo <= 2 * half) return std::abs(centre - (lo + hi) / 2);
    return std::max({0.0f, lo - (centre - half), (centre + half) - hi});
  }

  game::Map* map = nullptr;
  game::CameraBehavior* behavior = nullptr;
  game::MapNavigation* navigation = nullptr;
};

struct Return {
  const char* name;
  int column, row;
  float normalView;  // the lens of the normal view; 0 keeps the one that shows the whole map
};
void PrintTo(const Return& c, std::ostream* os) { *os << c.name; }

struct Returns : CameraReturn, ::testing::WithParamInterface<Return> {};

TEST_P(Returns, TheZoomOutAfterASelectionLooksAtTheMap) {
  const Return& c = GetParam();
  if (c.normalView > 0) behavior->viewSize = c.normalView;
  game::Hex* hex = At(c.column, c.row);
  navigation->SelectHex(hex);
  Run(2.5);
  ASSERT_NEAR(behavior->LensSize(), behavior->viewSizeZoomed, 0.01f);
  const engine::Vec3 zoomed = Where();
  Run(4.0);  // the selection fades, the camera lets go and widens
  ASSERT_NEAR(behavior->LensSize(), behavior->viewSize, 0.01f);
  const engine::Vec3 at = Where();
  const float lens = behavior->LensSize();
  const auto [min, max] = map->Bounds();
  EXPECT_LT(Overhang(at.x, lens * kAspect, min.x, max.x), 0.01f) << "from x " << zoomed.x << " to " << at.x;
  EXPECT_LT(Overhang(at.y, lens, min.y, max.y), 0.01f) << "from y " << zoomed.y << " to " << at.y;
}

const Return kReturns[] = {
    {"FromTheSouthWestCorner", 0, 0, 0},        {"FromTheNorthEastCorner", 17, 11, 0},
    {"FromTheNorthWestCorner", 0, 11, 0},       {"FromTheSouthEastCorner", 17, 0, 0},
    {"ToANarrowerViewFromTheWest", 0, 5, 2.0f}, {"ToANarrowerViewFromTheNorthEast", 17, 11, 2.0f},
};

INSTANTIATE_TEST_SUITE_P(Map, Returns, ::testing::ValuesIn(kReturns), ::testing::PrintToStringParamName());

TEST_F(CameraReturn, AHandOnTheCameraKeepsItWhereItWasTaken) {
  navigation->SelectHex(At(0, 0));
  Run(6.0);  // zoomed out and on its way back over the map
  behavior->Move({-5, -5, 0});
  const engine::Vec3 dragged = Where();
  Run(1.0);
  const engine::Vec3 later = Where();
  EXPECT_FLOAT_EQ(later.x, dragged.x);
  EXPECT_FLOAT_EQ(later.y, dragged.y);
}

}  // namespace
