#include <gtest/gtest.h>

#include <functional>

#include "game/characters/OffersController.h"
#include "game/core/Player.h"
#include "game/map/CameraBehavior.h"
#include "game/map/Map.h"
#include "game/map/MapNavigation.h"
#include "game/state/AState.h"
#include "game/ui/BuisnessesList.h"
#include "game/ui/HexInfo.h"
#include "game/ui/Keyboard.h"
#include "game/ui/LevelUI.h"
#include "game/ui/NewDayMenu.h"
#include "game/ui/OfferUI.h"
#include "game/ui/PauseMenu.h"
#include "support/LevelFixture.h"

namespace {

using game::Key;

constexpr double kFrame = 1.0 / 30.0;

// A level driven by the desktop's keys, as the program feeds them each frame.
struct Keys : testing_support::LevelFixture {
  explicit Keys(engine::PrefMap prefs = {{"Language", 10}, {"GenderSession", 1}}) : LevelFixture(std::move(prefs)) {
    LoadLevel();
    Run(0.1);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      runtime().input.BeginFrame();
      keyboard.Feed(runtime().input);
      runtime().Step(kFrame);
    }
  }
  // A key held for a third of a second, as a hand presses it.
  void Tap(Key key) {
    keyboard.Press(key);
    Frames(10);
    keyboard.Release(key);
    Frames(1);
  }
  bool WaitForCard() {
    for (int i = 0; i < 30 * 20 && !Card()->offerMenu.shown; ++i) Frames(1);
    return Card()->offerMenu.shown;
  }
  static game::OfferUI* Card() { return game::OfferUI::instance(); }
  engine::Vec3 Camera() {
    return runtime().FindObjectOfType<game::CameraBehavior>()->gameObject().transform.localPosition;
  }
  static game::Hex* SomeHex() {
    const auto& hexes = game::AState::FindMap()->hexes;
    return hexes[hexes.size() / 2][hexes.front().size() / 2];
  }

  game::Keyboard keyboard;
};

TEST_F(Keys, AKeyThatAnswersTheCardNeverPansTheMap) {
  ASSERT_TRUE(WaitForCard());
  const engine::Vec3 before = Camera();
  Tap(Key::Left);
  EXPECT_FALSE(Card()->offerMenu.shown);
  EXPECT_EQ(game::OffersController::Instance()->answered, 1);
  EXPECT_EQ(Camera().x, before.x);
  EXPECT_EQ(Camera().y, before.y);
  // With nothing over it the map has the same key.
  Tap(Key::Left);
  EXPECT_LT(Camera().x, before.x);
}

TEST_F(Keys, AScreenOverTheMapTakesTheHeldKeysWithIt) {
  keyboard.Press(Key::Right);
  Frames(5);
  const float panned = Camera().x;
  auto* ui = game::LevelUI::instance();
  ui->ShowInformationBoard("balding");
  Frames(5);
  EXPECT_EQ(Camera().x, panned);
  ui->HideInformationBoeard();
  Frames(5);  // still held, but pressed while the notice was up
  EXPECT_EQ(Camera().x, panned);
  keyboard.Release(Key::Right);
}

// Every window behind an edge button opens by its key from the map, and Esc closes it again;
// over a window that wants an answer the key does nothing.
TEST_F(Keys, EveryEdgeWindowOpensByItsKeyAndClosesByEsc) {
  game::BuisnessesList::instance()->ShowButton();  // the register is there once there is business
  const struct {
    Key key;
    game::Screen screen;
  } windows[] = {{Key::Office, game::Screen::Office},
                 {Key::Diary, game::Screen::Diary},
                 {Key::Notes, game::Screen::Notes},
                 {Key::Business, game::Screen::Business},
                 {Key::World, game::Screen::WorldInfo}};
  for (const auto& w : windows) {
    SCOPED_TRACE(static_cast<int>(w.key));
    ASSERT_EQ(game::LevelUI::TopScreen(), game::Screen::Map);
    Tap(w.key);
    EXPECT_EQ(game::LevelUI::TopScreen(), w.screen);
    Tap(Key::Escape);
    Frames(10);
    EXPECT_EQ(game::LevelUI::TopScreen(), game::Screen::Map);
  }
  game::LevelUI::instance()->ShowInformationBoard("balding");
  Tap(Key::Diary);
  EXPECT_EQ(game::LevelUI::TopScreen(), game::Screen::Board);
}

// ---- one Esc, one thing --------------------------------------------------------

// What a player sees of the screens Esc may touch.
struct Screens {
  bool paused, board, card, report, details, hexPanel, question;
  bool operator==(const Screens&) const = default;
};

Screens Look() {
  auto* ui = game::LevelUI::instance();
  auto* report = game::NewDayMenu::instance();
  return {game::PauseMenu::instance()->isPaused,
          ui->informationBoard.shown,
          game::OfferUI::instance()->offerMenu.shown,
          report->newDayMenu.shown,
          report->additionalInfoMenu.shown,
          game::HexInfo::instance()->hexInfo.shown,
          ui->genderMenu.shown};
}

struct EscapeCase {
  const char* name;
  bool card;  // a card is up first
  std::function<void()> arrange;
  std::function<void(Screens&)> expect;  // the one change on the screens
};

void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }

struct Escape : Keys, ::testing::WithParamInterface<EscapeCase> {};

TEST_P(Escape, DoesOneThingToTheScreenOnTop) {
  if (GetParam().card) {
    ASSERT_TRUE(WaitForCard());
  }
  GetParam().arrange();
  Screens expected = Look();
  GetParam().expect(expected);
  keyboard.Press(Key::Escape);
  keyboard.Release(Key::Escape);
  EXPECT_EQ(Look(), expected);
}

void SelectSomeHex() { game::MapNavigation::Find()->SelectHex(Keys::SomeHex()); }
void Notice() { game::LevelUI::instance()->ShowInformationBoard("balding"); }
void Report() { game::NewDayMenu::instance()->ShowNewDayNotification({}, {}); }

const EscapeCase kEscapes[] = {
    {"TheHexPanelOnTheMap", false, SelectSomeHex, [](Screens& s) { s.hexPanel = false; }},
    {"TheMapWithNothingOnIt", false, [] {}, [](Screens& s) { s.paused = true; }},
    {"TheCardOverTheHexPanel", true, SelectSomeHex, [](Screens& s) { s.paused = true; }},
    {"ANoticeOverTheCard", true, Notice, [](Screens& s) { s.board = false; }},
    {"ANoticeOverTheReport", false, [] { Report(), Notice(); }, [](Screens& s) { s.board = false; }},
    {"TheReportsDetails", false, [] { Report(), game::NewDayMenu::instance()->ShowAditionalBudgetInfo(); },
     [](Screens& s) { s.details = false; }},
    {"TheFirstQuestionOverANotice", false, [] { Notice(), game::LevelUI::instance()->ShowGenderMenu(); },
     [](Screens&) {}},
    {"ThePauseOverTheCard", true, [] { game::PauseMenu::instance()->SwitchPause(); },
     [](Screens& s) { s.paused = false; }},
};

INSTANTIATE_TEST_SUITE_P(Screens, Escape, ::testing::ValuesIn(kEscapes), ::testing::PrintToStringParamName());

// ---- the ruler's first question ----------------------------------------------------

struct FirstQuestion : Keys {
  FirstQuestion() : Keys({{"Language", 10}}) {}
};

TEST_F(FirstQuestion, HoldsTheCardBackUntilItIsAnswered) {
  ASSERT_TRUE(game::LevelUI::instance()->genderMenu.shown);
  Run(30);
  EXPECT_FALSE(Card()->offerMenu.shown);
  EXPECT_GT(game::OffersController::Instance()->count(), 0u);  // a visitor waits at the door
  game::Player::Instance()->SelectMaleGenderUI();
  Run(8);
  EXPECT_TRUE(Card()->offerMenu.shown);
}

}  // namespace
