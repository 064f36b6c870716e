/*
 * Plays touches, clicks, wheel turns and drags into the camera and the map navigation, and checks
 * what gets selected, how the lens moves and when a soldier marches. Helpers turn a hex into a
 * screen point through the current camera, write the input for one frame and step the runtime, so
 * a gesture is a short run of frames. The selection tests add a soldier on the border between two
 * states. The last test loads a whole level instead and checks that an offer card waits while a
 * move is being chosen.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/CameraMath.h"
#include "game/characters/Character.h"
#include "game/characters/Characters.h"
#include "game/characters/OffersController.h"
#include "game/core/LevelController.h"
#include "game/core/Settings.h"
#include "game/map/CameraBehavior.h"
#include "game/map/MapNavigation.h"
#include "game/ui/HexInfo.h"
#include "game/ui/OfferUI.h"
#include "game/units/Solider.h"
#include "map/MapTestSupport.h"
#include "support/LevelFixture.h"

namespace {

using game::SelectingMode;

// The same size goes into the input and into ScreenOf, so a hex turned into a screen point is
// found again under that point.
constexpr float kWidth = 1280, kHeight = 720;
constexpr double kFrame = 1.0 / 30.0;

// A grid with the camera, the hex panel and the navigation, driven through the
// input the program would fill.
struct Navigation : map_tests::GridScene {
  Navigation() {
    auto& cameraObject = scene->CreateObject("Main Camera");
    camera = cameraObject.AddComponent<engine::Camera>();
    behavior = cameraObject.AddComponent<game::CameraBehavior>();
    info = Make<game::HexInfo>("Hex info");
    navigation = Make<game::MapNavigation>("Map navigation");
    Grid({
        "RRRDDD",
        "RRRDDD",
        "RRRDDD",
        "RRRDDD",
    });
    // Runs the start routines first; FitTo comes after them and after the grid, whose bounds it
    // needs.
    Settle();
    const auto [min, max] = map->Bounds();
    behavior->FitTo(min, max, kWidth / kHeight);
    input().screenWidth = static_cast<int>(kWidth);
    input().screenHeight = static_cast<int>(kHeight);
  }

  engine::Input& input() { return t.runtime.input; }
  float Lens() const { return camera->orthographicSize; }

  // Holds only for the camera as it is now: after a zoom or pan the same hex lies at another
  // screen point, so work it out again for each gesture.
  engine::Vec2 ScreenOf(const game::Hex* hex) const {
    return engine::CameraView::Of(*camera, kWidth, kHeight).WorldToScreen(hex->Position().xy());
  }
  // One frame with the input the program would have filled.
  void Frame(const std::function<void(engine::Input&)>& fill = {}) {
    // The order matters: the input is moved on to a new frame first, then filled, and only then
    // does the step let the game read it.
    input().BeginFrame();
    if (fill) fill(input());
    t.runtime.Step(kFrame);
  }
  void Idle(double seconds) {
    // The small slack stops rounding in the repeated sum from adding a frame: Idle(0.2) is six
    // frames.
    for (double s = 0; s < seconds - 1e-9; s += kFrame) Frame();
  }
  // A finger down on the hex, then up; `lastMove` pixels of movement in the frame it lifts.
  void Tap(const game::Hex* hex, float lastMove = 0, bool overInterface = false) {
    const engine::Vec2 at = ScreenOf(hex);
    Frame([&](engine::Input& in) {
      in.touches.push_back({1, at, {}, engine::TouchPhase::Began});
      in.pointerOverInterface = overInterface;
    });
    Frame([&](engine::Input& in) {
      // The touch pushed in the frame before is still in the list, so it is changed in place and
      // not pushed a second time.
      in.touches.front().phase = engine::TouchPhase::Ended;
      in.touches.front().deltaPosition = {lastMove, 0};
      in.touches.front().position = at + engine::Vec2{lastMove, 0};
      in.pointerOverInterface = overInterface;
    });
    Frame();
  }
  // One mouse click is enough to select, where a finger needs a quick double tap. It takes two
  // frames, pressed and then released.
  void Click(const game::Hex* hex, bool overInterface = false) {
    const engine::Vec2 at = ScreenOf(hex);
    Frame([&](engine::Input& in) {
      in.pointerPosition = at;
      in.buttonHeld[engine::MouseLeft] = in.buttonPressed[engine::MouseLeft] = true;
      in.pointerOverInterface = overInterface;
    });
    Frame([&](engine::Input& in) {
      in.buttonHeld[engine::MouseLeft] = false;
      in.buttonReleased[engine::MouseLeft] = true;
    });
  }
  // Right button held from one screen point to another over a few frames.
  void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 10) {
    Frame([&](engine::Input& in) {
      in.pointerPosition = from;
      in.buttonHeld[engine::MouseRight] = in.buttonPressed[engine::MouseRight] = true;
    });
    for (int i = 1; i <= frames; ++i)
      Frame([&](engine::Input& in) {
        // The last step has i equal to frames and so lands exactly on the end point. With ten
        // frames, 640 to 560 moves 8 pixels a frame.
        in.pointerPosition = from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
        in.buttonHeld[engine::MouseRight] = true;
      });
    Frame([&](engine::Input& in) { in.buttonReleased[engine::MouseRight] = true; });
  }
  // True only when the navigation, the hex and the panel agree. A false answer therefore does not
  // show that all three let go; tests of letting go check them one by one.
  bool IsSelected(const game::Hex* hex) const {
    return navigation->lastSelectedHex == hex && hex->isSelected && info->hexInfo.shown;
  }

  engine::Camera* camera = nullptr;
  game::CameraBehavior* behavior = nullptr;
  game::HexInfo* info = nullptr;
  game::MapNavigation* navigation = nullptr;
};

// ---- the tap rule -------------------------------------------------------------

struct TapCase {
  const char* name;
  bool twoTaps;
  // Read only when twoTaps is set.
  double gap;        // seconds between the first tap's end and the second's start
  float lastMove;    // pixels the finger moved in the frame it lifted
  bool overInterface;
  bool selects;
};
// A case prints as its name, in test names and in ctest's list alike.
void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

// Navigation is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
struct Taps : Navigation, ::testing::WithParamInterface<TapCase> {};

TEST_P(Taps, OnlyTheSecondTapOfAQuickDoubleTapSelects) {
  const TapCase& c = GetParam();
  game::Hex* hex = At(1, 1);
  Idle(1.0);
  if (c.twoTaps) {
    Tap(hex);
    EXPECT_FALSE(IsSelected(hex)) << "a lone tap after a pause";
    // For a gap of 0.3 s this idles 7 frames, and with the two counted frames that makes 9 frames,
    // or 0.3 s.
    Idle(c.gap - 2 * kFrame);  // the tap's own trailing frame and the next one's first count too
  }
  // Movement and the interface flag apply to this last tap only; the first of two is always a
  // plain one.
  Tap(hex, c.lastMove, c.overInterface);
  EXPECT_EQ(IsSelected(hex), c.selects);
  EXPECT_EQ(navigation->selectingMode, SelectingMode::Idle);
}

// The names become test names, so they have to be unique and made of letters, digits and
// underscores. The rows bracket the limits without pinning them: 0.3 s is quick enough and 0.6 s
// is not, 0.1 pixel is forgiven and 2 are not.
const TapCase kTaps[] = {
    {"ASingleTapAfterAPause", false, 0, 0, false, false},
    {"ADoubleTapWithinHalfASecond", true, 0.3, 0, false, true},
    {"ADoubleTapTooSlow", true, 0.6, 0, false, false},
    {"AFingerThatMovedAsItLifted", true, 0.3, 2.0f, false, false},
    {"AFingerThatMovedATenthOfAPixel", true, 0.3, 0.1f, false, true},
    {"ADoubleTapOnThePanels", true, 0.3, 0, true, false},
};

INSTANTIATE_TEST_SUITE_P(Map, Taps, ::testing::ValuesIn(kTaps), ::testing::PrintToStringParamName());

// ---- zoom -----------------------------------------------------------------------

TEST_F(Navigation, TheCameraStartsWithLimitsFromTheGridSize) {
  // A Medium map on a screen that is not wide: 18 × 12.
  EXPECT_NEAR(behavior->zoomOutLimit, 3.97f, 0.01f);
  EXPECT_NEAR(behavior->zoomInLimit, 1.09f, 0.01f);
  EXPECT_NEAR(Lens(), 3.18f, 0.01f);
  // These numbers follow the 18 by 12 map size, not the 6 by 4 grid drawn by the fixture.
  EXPECT_NEAR(behavior->boundary.size.x, 18 * 0.48f, 1e-4);
  EXPECT_NEAR(behavior->boundary.size.y, 12 * 0.43f, 1e-4);
}

TEST_F(Navigation, APinchStepsTheLensAndStopsAtTheLimits) {
  // The fingers start 100 pixels apart. A spread of 50 takes them to 575 and 725, while -60 brings
  // them to 40 apart, still without crossing.
  auto pinch = [&](float spread) {  // each finger moves spread / 2 pixels outward
    Frame([](engine::Input& in) {
      in.touches.push_back({1, {600, 360}, {}, engine::TouchPhase::Began});
      in.touches.push_back({2, {700, 360}, {}, engine::TouchPhase::Began});
    });
    Frame([&](engine::Input& in) {
      in.touches[0] = {1, {600 - spread / 2, 360}, {-spread / 2, 0}, engine::TouchPhase::Moved};
      in.touches[1] = {2, {700 + spread / 2, 360}, {spread / 2, 0}, engine::TouchPhase::Moved};
    });
    Frame([](engine::Input& in) {
      for (auto& touch : in.touches) touch.phase = engine::TouchPhase::Ended;
    });
  };
  const float before = Lens();
  pinch(50);
  EXPECT_NEAR(before - Lens(), 50 * 0.008f * 0.7f, 1e-4);  // 0.28
  // Once both fingers are up, the pinch must not leave selecting switched off.
  EXPECT_TRUE(navigation->canSelectHex);
  // At the rate above, a spread of 200 is worth 1.12, and the whole range is only about 2.9, so
  // the lens is pushed well past each limit and has to stop exactly on it.
  for (int i = 0; i < 20; ++i) pinch(200);
  EXPECT_FLOAT_EQ(Lens(), behavior->zoomInLimit);
  for (int i = 0; i < 40; ++i) pinch(-60);
  EXPECT_FLOAT_EQ(Lens(), behavior->zoomOutLimit);
}

TEST_F(Navigation, TheWheelZoomsUnlessThePointerIsOnAPanel) {
  struct Case {
    float notches;
    bool overInterface;
    float change;
  };
  // The order keeps the lens within its limits: from 3.18 it goes to 2.48 and then to 3.88, just
  // below 3.97. With the two notches out first it would stop at the limit and the change would be
  // less than 1.4.
  for (const Case& c : std::vector<Case>{{1, false, -0.7f}, {-2, false, 1.4f}, {1, true, 0}}) {
    const float before = Lens();
    Frame([&](engine::Input& in) {
      in.wheel = c.notches;
      in.pointerOverInterface = c.overInterface;
    });
    EXPECT_NEAR(Lens() - before, c.change, 1e-4) << c.notches << " " << c.overInterface;
  }
}

TEST_F(Navigation, ADragCancelsThePendingZoomOut) {
  struct Case {
    bool drag;
    bool zoomedOutAgain;
  };
  for (const Case& c : std::vector<Case>{{false, true}, {true, false}}) {
    // Outlasts a zoom-out still pending from the round before, so each round has only its own.
    Idle(6);
    Click(At(1, 1));
    ASSERT_TRUE(IsSelected(At(1, 1)));
    // Long enough for the zoom in to finish and short enough for the zoom-out to be still pending,
    // so the drag has something to cancel.
    Idle(2.5);
    EXPECT_NEAR(Lens(), behavior->viewSizeZoomed, 0.01f) << c.drag;
    if (c.drag) {
      const engine::Vec3 before = camera->gameObject().WorldPosition();
      Drag({640, 360}, {560, 360});
      EXPECT_FALSE(behavior->doZoomOut);
      EXPECT_GT(camera->gameObject().WorldPosition().x, before.x);  // dragged left, looks right
    }
    Idle(4);  // past the 5.35 s of the pending zoom-out
    if (c.zoomedOutAgain)
      EXPECT_NEAR(Lens(), behavior->viewSize, 0.01f);
    else
      EXPECT_NEAR(Lens(), behavior->viewSizeZoomed, 0.01f);
  }
}

TEST_F(Navigation, TheCameraNeverLeavesItsBoundary) {
  // Two seconds of diagonal panning carry the camera into the far corner, where it must rest on
  // the boundary's maximum.
  for (int i = 0; i < 60; ++i) Frame([](engine::Input& in) { in.pan = {1, 1}; });
  const engine::Vec3 at = camera->gameObject().WorldPosition();
  EXPECT_NEAR(at.x, behavior->boundary.Max().x, 1e-3);
  EXPECT_NEAR(at.y, behavior->boundary.Max().y, 1e-3);
  // Drags the other way over most of the screen. The checks only demand that the minimum is not
  // passed, not that it is reached.
  Drag({100, 100}, {1200, 700}, 60);
  EXPECT_GE(camera->gameObject().WorldPosition().x, behavior->boundary.Min().x - 1e-4);
  EXPECT_GE(camera->gameObject().WorldPosition().y, behavior->boundary.Min().y - 1e-4);
}

TEST_F(Navigation, WithoutZoomSettingsTheCameraStaysPut) {
  // With zooming in switched off a click still selects, but the lens must not move at all.
  game::Settings::doZoomIn = false;
  const float before = Lens();
  Click(At(1, 1));
  Idle(2);
  EXPECT_TRUE(IsSelected(At(1, 1)));
  EXPECT_FLOAT_EQ(Lens(), before);
  game::Settings::doZoomIn = true;
  // Now only the way back is off: the click zooms in, and the eight seconds of waiting pass the
  // time at which a zoom-out would have come.
  game::Settings::canZoomOut = false;
  Idle(6);
  Click(At(2, 1));
  Idle(8);
  EXPECT_NEAR(Lens(), behavior->viewSizeZoomed, 0.01f);  // in, and never back out
}

// ---- selection and moves ----------------------------------------------------------

struct Selection : Navigation {
  game::Solider* soldier = nullptr;
  void SetUp() override {
    // (2, 1) is the last Reich column, so the soldier has Reich hexes on one side and Dystopia's
    // on the other.
    soldier = dynamic_cast<game::Solider*>(At(2, 1)->Build("Solider_Reich")->GetComponent<game::Solider>());
    Idle(0.2);
  }
};

TEST_F(Selection, BeforeDayFiveTheSoldierShowsItsPanelButNoWay) {
  // Taken from the constant, so the test follows if the day of unlocking changes. On the day
  // before it the soldier's hex is selected like any other and offers no moves.
  date->SetDay(game::LevelController::dayToUnlockWar - 1);
  Click(At(2, 1));
  EXPECT_TRUE(IsSelected(At(2, 1)));
  EXPECT_EQ(navigation->selectingMode, SelectingMode::Idle);
  EXPECT_TRUE(navigation->selectedHexesToMove.empty());
}

TEST_F(Selection, FromDayFiveTheWayIsOutlinedAndATapMarches) {
  date->SetDay(game::LevelController::dayToUnlockWar);
  Click(At(2, 1));
  ASSERT_EQ(navigation->selectingMode, SelectingMode::SelectingHexToMove);
  // (2, 1), an odd row: NE (3, 2), E (3, 1) and SE (3, 0) are Dystopia's, at peace.
  EXPECT_EQ(navigation->selectedHexesToMove.size(), 6u);
  // Hatched marks a step that would start a war, here the three eastern hexes. The other three,
  // (2, 0), (1, 1) and (2, 2), are Reich's own and get the dashed range outline.
  for (game::Hex* hex : navigation->selectedHexesToMove) {
    const bool startsWar = hex->state == dystopia;
    EXPECT_EQ(hex->sprite->outline.style, startsWar ? engine::OutlineStyle::Hatched : engine::OutlineStyle::Dashed)
        << hex->ToString();
    EXPECT_EQ(hex->sprite->outline.color, startsWar ? navigation->warColorOutline : navigation->rangeColorOutline);
  }
  EXPECT_EQ(At(2, 1)->sprite->outline.style, engine::OutlineStyle::Solid);
  // This one click does it all: the soldier moves, the hex changes hands, war begins and the
  // selection ends.
  Click(At(3, 1));
  EXPECT_EQ(soldier->hex, At(3, 1));
  EXPECT_EQ(At(3, 1)->state, reich);
  EXPECT_TRUE(reich->IsInWarWith(dystopia));
  EXPECT_EQ(navigation->selectingMode, SelectingMode::Idle);
  EXPECT_TRUE(navigation->selectedHexesToMove.empty());
  EXPECT_FALSE(info->hexInfo.shown);
  // Goes round the hex the soldier left, since that is where the outlines were drawn; a thickness
  // of 0 means they are gone.
  for (game::Hex* neighbour : map->GetNeighbors(At(2, 1))) EXPECT_EQ(neighbour->sprite->outline.thickness, 0) << neighbour->ToString();
  // Spent for the day: the next tap only shows the panel.
  Idle(6);
  Click(At(3, 1));
  EXPECT_TRUE(IsSelected(At(3, 1)));
  EXPECT_EQ(navigation->selectingMode, SelectingMode::Idle);
}

TEST_F(Selection, AnyOtherTapLetsGoWithoutSelectingAnything) {
  struct Case {
    const char* name;
    int column, row;
  };
  date->SetDay(game::LevelController::dayToUnlockWar);
  for (const Case& c : std::vector<Case>{{"its own hex", 2, 1}, {"a hex out of reach", 0, 3}}) {
    Idle(6);
    Click(At(2, 1));
    ASSERT_EQ(navigation->selectingMode, SelectingMode::SelectingHexToMove) << c.name;
    // The click that lets go is used up by that: the hex it hits is not selected either, so
    // picking another hex takes one more click.
    Click(At(c.column, c.row));
    EXPECT_EQ(navigation->selectingMode, SelectingMode::Idle) << c.name;
    EXPECT_EQ(soldier->hex, At(2, 1)) << c.name;
    EXPECT_FALSE(At(c.column, c.row)->isSelected) << c.name;
    EXPECT_FALSE(At(2, 1)->isSelected) << c.name;
    EXPECT_FALSE(info->hexInfo.shown) << c.name;
    // Letting go costs no turn, and the second round relies on this to get back into choosing a
    // move on the same day.
    EXPECT_EQ(soldier->turnsLeftToday, 1) << c.name;
  }
}

TEST_F(Selection, AForeignSoldierOnTheReichsLandTakesNoOrders) {
  date->SetDay(game::LevelController::dayToUnlockWar);
  At(1, 2)->Build("Solider_Dystopia");
  // The hex stays Reich's and only the soldier's owner differs. War is unlocked by now, so the
  // owner alone is what withholds the orders.
  At(1, 2)->buildable->state = dystopia;  // one who stayed behind after a border moved
  Idle(0.2);
  Click(At(1, 2));
  EXPECT_TRUE(IsSelected(At(1, 2)));
  EXPECT_EQ(navigation->selectingMode, SelectingMode::Idle);
}

TEST_F(Selection, EscapeLetsGoOfTheSelection) {
  date->SetDay(game::LevelController::dayToUnlockWar);
  Click(At(2, 1));
  ASSERT_TRUE(navigation->HasSelection());
  // Calls the navigation directly; no key press goes through the input here.
  navigation->CancelSelection();
  EXPECT_FALSE(navigation->HasSelection());
  EXPECT_FALSE(At(2, 1)->isSelected);
}

TEST_F(Selection, TheTapPicksTheHexUnderThePointer) {
  // Inside a cell near its edge, and just across it.
  const engine::Vec3 centre = At(1, 1)->Position();
  // HexAt takes a world position, so the camera plays no part. Centres in a row are 0.6 apart,
  // which puts the shared edge at 0.3: 0.28 is still inside and 0.32 belongs to the next hex.
  EXPECT_EQ(navigation->HexAt({centre.x + 0.28f, centre.y}), At(1, 1));
  EXPECT_EQ(navigation->HexAt({centre.x + 0.32f, centre.y}), At(2, 1));
  // The cell has a corner at the top, about 0.346 above the centre, so 0.33 is inside although it
  // is farther out than the side edge.
  EXPECT_EQ(navigation->HexAt({centre.x, centre.y + 0.33f}), At(1, 1));
  EXPECT_EQ(navigation->HexAt({centre.x + 0.2f, centre.y + 0.3f}), At(2, 2));  // past the slanted edge: NE
  EXPECT_EQ(navigation->HexAt({-5, -5}), nullptr);
}

// ---- the offer card waits for the general -----------------------------------------

class Clerk : public game::Character {
  Z_COMPONENT(Clerk)
 public:
  Clerk() : Character(game::CharacterIds::Omega, "omega") {}
  void React(int, bool) override {}
};

struct OfferWait : testing_support::LevelFixture {
  OfferWait() : LevelFixture({{"Language", 10}, {"GenderSession", 1}}) {}
};

TEST_F(OfferWait, NoOfferIsShownWhileTheMapIsChoosingAMove) {
  LoadLevel();
  Run(0.1);
  auto* registry = game::Characters::Instance();
  // Stops the registry and empties both lists, so the clerk added below is the only registered
  // character and no other can put up an offer.
  registry->StopAllRoutines();
  registry->instances.clear();
  registry->charactersToCreate.clear();
  auto* clerk = registry->gameObject().scene().CreateObject("Clerk").AddComponent<Clerk>();
  // Registered before the offer is added, because the offer names its character by id.
  registry->instances.push_back(clerk);
  auto* navigation = game::MapNavigation::Find();
  auto* card = game::OfferUI::instance();
  ASSERT_NE(navigation, nullptr);
  // Set by hand, which stands in for a soldier waiting for its target without any clicks.
  navigation->selectingMode = SelectingMode::SelectingHexToMove;
  game::OffersController::Instance()->AddOffer(game::Offer::Ready(clerk->id, "Sign here", 1));
  Run(20);
  EXPECT_FALSE(card->offerMenu.shown);
  navigation->selectingMode = SelectingMode::Idle;
  // Eight seconds are enough for the card once the mode is idle, so the twenty without it were due
  // to the mode and not to a slow card. The offer is held back, not lost.
  Run(8);
  EXPECT_TRUE(card->offerMenu.shown);
}

}  // namespace
