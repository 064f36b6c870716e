/*
 * Plays the level through a window of SDL's dummy driver and checks which panel, or the map, gets
 * a key, click or touch. Helpers queue SDL events, and Step delivers them to the interface and the
 * game, advances the game by one frame and draws it. An input therefore has no effect until the
 * next Step, and the tests step a few frames before they look. Panels are found through ImGui's
 * internal state, while results are read from the game's own objects and from the answers the
 * petitioner records.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <functional>
#include <memory>
#include <vector>

#include "app/DesktopPlatform.h"
#include "app/Frame.h"
#include "app/Keyboard.h"
#include "app/MapInput.h"
#include "characters/CharacterLevel.h"
#include "game/characters/Character.h"
#include "game/map/CameraBehavior.h"
#include "game/map/Map.h"
#include "game/map/MapNavigation.h"
#include "game/state/AState.h"
#include "game/ui/HexInfo.h"
#include "game/ui/LevelUI.h"
#include "game/ui/OfferUI.h"
#include "game/ui/PauseMenu.h"
#include "support/KeyEvent.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
// At this rate three steps are a tenth of a second of game time.
constexpr double kFrame = 1.0 / 30.0;

struct PlayerKey {
  const char* name;
  SDL_Keycode code;
  SDL_Scancode scancode;
};
// GoogleTest finds this by the argument's type and takes the case's name from it, so the names
// must be letters and digits without spaces.
void PrintTo(const PlayerKey& k, std::ostream* os) { *os << k.name; }

constexpr PlayerKey kEnter{"Enter", SDLK_RETURN, SDL_SCANCODE_RETURN};
constexpr PlayerKey kEscape{"Escape", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE};

// The only visitor of these reigns: he remembers his answers.
class Petitioner : public game::Character {
  Z_COMPONENT(Petitioner)
 public:
  Petitioner() : Character(game::CharacterIds::Omega, "omega") {}
  void React(int, bool isAllowed) override { answers.push_back(isAllowed); }
  std::vector<bool> answers;
};

// The level in a real window of SDL's dummy driver, stepped frame by frame the
// way the program's loop steps it, with the player's keys, mouse and fingers
// arriving as SDL events.
struct Window : testing_support::CharacterLevel {
  Window() {
    // The driver must be chosen before SDL_Init reads it. Window, renderer and frame follow in
    // that order, as each is built on the one before.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(SDL_INIT_VIDEO);
    window = SDL_CreateWindow("Zentravia", 0, 0, kWidth, kHeight, 0);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    frame = std::make_unique<app::Frame>(window, renderer, ZENTRAVIA_SOURCE_DIR "/assets/sprites", 1.0f);
  }
  void SetUp() override {
    CharacterLevel::SetUp();
    // Empties both the characters present and those still to be created, so that no other visitor
    // can turn up with an offer in the middle of a test.
    registry->instances.clear();
    registry->charactersToCreate.clear();
    petitioner = registry->gameObject().scene().CreateObject("Petitioner").AddComponent<Petitioner>();
    registry->instances.push_back(petitioner);
    queue->canShowOffer = true;  // these tests look at the card
    Steps(3);
  }
  ~Window() override {
    // The frame was given the renderer and the window, so it goes first; the rest is taken down in
    // the reverse order of its making.
    frame.reset();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
  }

  void Step() {
    SDL_Event event;
    // Drains the whole queue, so several events pushed between two steps land in the same frame.
    // The helpers that need them apart step in between.
    while (SDL_PollEvent(&event)) {
      frame->ui().ProcessEvent(event);
      app::OnKey(event, window, television);
    }
    // Comes after the events, so the map reads the mouse and fingers as they stand now, and before
    // the game's step, which acts on them.
    app::FeedMapInput(runtime(), window, renderer);
    runtime().Step(kFrame);
    frame->Draw(runtime(), kWidth, kHeight, static_cast<float>(kFrame));
  }
  void Steps(int count) {
    for (int i = 0; i < count; ++i) Step();
  }

  void Push(SDL_Event event) {
    event.common.timestamp = SDL_GetTicks();
    SDL_PushEvent(&event);
  }
  void Key(SDL_Keycode code, SDL_Scancode scancode, bool down) {
    Push(testing_support::KeyEvent(window, code, scancode, down));
  }
  // A key held for a tenth of a second, as a hand presses it.
  void Tap(const PlayerKey& key) {
    Key(key.code, key.scancode, true);
    Steps(3);
    Key(key.code, key.scancode, false);
    // One more frame delivers the release, so that the next tap of the same key is a new press and
    // not a key still held.
    Step();
  }
  void Enter() { Tap(kEnter); }

  void MoveMouse(ImVec2 to) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(window);
    e.motion.x = static_cast<int>(to.x);
    e.motion.y = static_cast<int>(to.y);
    Push(e);
  }
  void Button(ImVec2 at, Uint8 button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = SDL_GetWindowID(window);
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<int>(at.x);
    e.button.y = static_cast<int>(at.y);
    Push(e);
  }
  // Pointing, pressing and releasing take a frame apiece. ImGui works out what lies under the
  // mouse as it draws, so the button has to be hovered before the press arrives.
  void Click(ImVec2 at) {
    MoveMouse(at);
    Step();
    Button(at, SDL_BUTTON_LEFT, true);
    Step();
    Button(at, SDL_BUTTON_LEFT, false);
    Step();
  }
  void Finger(Uint32 type, ImVec2 at, ImVec2 moved = {}) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 1;
    // SDL gives touches as fractions of the window, not pixels: x = 640 of 1280 becomes 0.5. The
    // movement is scaled the same way.
    e.tfinger.x = at.x / kWidth;
    e.tfinger.y = at.y / kHeight;
    e.tfinger.dx = moved.x / kWidth;
    e.tfinger.dy = moved.y / kHeight;
    Push(e);
  }

  static ImGuiWindow* Panel(const char* name) {
    ImGuiWindow* found = ImGui::FindWindowByName(name);
    // ImGui remembers windows it has drawn before, so finding the name is not enough; Active tells
    // whether the panel is still being drawn. A closed panel gives null.
    return found && found->Active ? found : nullptr;
  }
  static ImVec2 Centre(const ImGuiWindow* panel) { return panel->Rect().GetCenter(); }
  // The middle of the button Enter would press in a panel.
  static ImVec2 FocusedButton(const ImGuiWindow* panel) {
    // ImGui keeps the focused item's rectangle relative to the panel's content start, so that
    // origin is added to get a point on the screen.
    const ImVec2 middle = panel->NavRectRel[0].GetCenter(), origin = panel->DC.CursorStartPos;
    return ImVec2(origin.x + middle.x, origin.y + middle.y);
  }
  // The middle of a panel's button, found the way a hand finds it: by pointing
  // until it lights up (its id is its label's "###" part).
  ImVec2 Point(const char* panelName, const char* label) {
    const ImGuiWindow* panel = Panel(panelName);
    // With "###" ImGui hashes from the panel's own id, ignoring text before the mark. This gives
    // the right id for a button placed directly in the panel, not for one inside a further id
    // scope.
    const ImGuiID id = ImHashStr(label, 0, panel->ID);
    const ImRect area = panel->Rect();
    // Tries points 8 pixels apart from the bottom up and 24 apart from left to right, so a smaller
    // button could slip through. A point costs one frame, and game time goes on during the search.
    for (float y = area.Max.y - 4; y > area.Min.y; y -= 8)  // answers sit low on a paper
      for (float x = area.Min.x + 8; x < area.Max.x; x += 24) {
        MoveMouse(ImVec2(x, y));
        Step();
        if (GImGui->HoveredId == id) return ImVec2(x, y);
      }
    // The failure is recorded but the test runs on, with the window's top left corner as the
    // point.
    ADD_FAILURE() << "no " << label << " on " << panelName;
    return {};
  }
  // Where a panel lies among the windows drawn: later ones cover earlier ones.
  static int DrawnAt(const ImGuiWindow* panel) {
    return GImGui->Windows.index_from_ptr(GImGui->Windows.find(const_cast<ImGuiWindow*>(panel)));
  }

  static game::OfferUI* Card() { return game::OfferUI::instance(); }
  static game::LevelUI* Level() { return game::LevelUI::instance(); }
  // Puts the offer in the queue and no more; the card opens in a later frame, which is what
  // WaitForCard steps towards.
  void Petition() { queue->AddOffer(game::Offer::Ready(petitioner->id, "Sign here", 1)); }
  bool WaitForCard() {
    // Gives up after 300 frames, ten seconds of game time, so a card that does not come fails the
    // test instead of hanging it.
    for (int i = 0; i < 30 * 10 && !Card()->offerMenu.shown; ++i) Step();
    Steps(2);  // and drawn
    return Card()->offerMenu.shown;
  }
  engine::Vec3 Camera() {
    return runtime().FindObjectOfType<game::CameraBehavior>()->gameObject().transform.localPosition;
  }

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<app::Frame> frame;
  app::StateTelevision television{false};
  Petitioner* petitioner = nullptr;
};

TEST_F(Window, TheFirstQuestionOwnsTheKeysAndClicksOverACardBehindIt) {
  Level()->ShowGenderMenu();
  Petition();
  // Opens the card directly instead of waiting for the queue, to get both panels up at once.
  Card()->ShowOffer(*queue->Current());  // slipped behind the question
  Steps(3);
  const ImGuiWindow* question = Panel("##gender");
  const ImGuiWindow* card = Panel("##offer");
  ASSERT_TRUE(question && card);
  const ImRect covered = question->Rect(), sheet = card->Rect();
  // Clicks a grid of 11 by 5 points spread over the card, leaving out those the question covers,
  // so that a press on any visible answer would be noticed.
  for (int row = 1; row < 12; ++row)
    for (int column = 1; column < 6; ++column) {
      const ImVec2 at(sheet.Min.x + sheet.GetWidth() * column / 6, sheet.Min.y + sheet.GetHeight() * row / 12);
      if (!covered.Contains(at)) Click(at);
    }
  EXPECT_TRUE(Card()->offerMenu.shown);
  EXPECT_TRUE(Level()->genderMenu.shown);
  Enter();
  EXPECT_FALSE(Level()->genderMenu.shown);  // answered, by its first button
  EXPECT_TRUE(Card()->offerMenu.shown);
  // Had Enter reached the card as well, there would be an answer here.
  EXPECT_TRUE(petitioner->answers.empty());
}

TEST_F(Window, ANoticeStaysInFrontOfALaterCardAndIsClosedFirst) {
  Level()->ShowInformationBoard("balding");
  Steps(3);
  Petition();
  ASSERT_TRUE(WaitForCard());
  ASSERT_TRUE(Level()->informationBoard.shown);
  // The notice was opened first, so plain drawing order would put the newer card on top of it.
  EXPECT_GT(DrawnAt(Panel("##board")), DrawnAt(Panel("##offer")));
  Enter();
  EXPECT_FALSE(Level()->informationBoard.shown);
  EXPECT_TRUE(petitioner->answers.empty());
  // The frames between the two presses let the card take over the keyboard once the notice is
  // gone.
  Steps(2);
  Enter();
  EXPECT_EQ(petitioner->answers, std::vector<bool>{true});  // Enter signs
}

TEST_F(Window, ACardPutAsideComesBackByEnterReadyToBeSigned) {
  Petition();
  ASSERT_TRUE(WaitForCard());
  // The search hands back a point the mouse is already on, and the click then follows in frames of
  // its own.
  Click(Point("##offer", "###later"));
  ASSERT_FALSE(Card()->offerMenu.shown);
  Steps(3);
  Enter();  // the way back is the one button on the map
  ASSERT_TRUE(Card()->offerMenu.shown);
  Steps(2);
  Enter();
  EXPECT_EQ(petitioner->answers, std::vector<bool>{true});
}

struct AnswerKey {
  PlayerKey key;
  bool accepts;
};
void PrintTo(const AnswerKey& k, std::ostream* os) { *os << k.key.name; }

struct AfterAnAnswer : Window, ::testing::WithParamInterface<AnswerKey> {};

TEST_P(AfterAnAnswer, TheMapStaysAndTheNextEnterPressesNothing) {
  Petition();
  ASSERT_TRUE(WaitForCard());
  // Taken once the card is open, so any later difference comes from the answer. The arrow keys
  // must answer the card without moving the map as well.
  const engine::Vec3 camera = Camera();
  Tap(GetParam().key);
  EXPECT_EQ(petitioner->answers, std::vector<bool>{GetParam().accepts});
  EXPECT_EQ(Camera().x, camera.x);
  EXPECT_EQ(Camera().y, camera.y);
  // A third of a second lets the card go away. With nothing left to answer, Enter must neither
  // open the pause menu nor answer a second time.
  Steps(10);
  Enter();
  EXPECT_FALSE(game::PauseMenu::instance()->isPaused);
  EXPECT_EQ(petitioner->answers.size(), 1u);
}

const AnswerKey kAnswerKeys[] = {
    {kEnter, true},
    {{"LeftArrow", SDLK_LEFT, SDL_SCANCODE_LEFT}, false},
    {{"RightArrow", SDLK_RIGHT, SDL_SCANCODE_RIGHT}, true},
};

// The cases are named by PrintTo, so the left arrow's ends in "/LeftArrow".
INSTANTIATE_TEST_SUITE_P(Keys, AfterAnAnswer, ::testing::ValuesIn(kAnswerKeys), ::testing::PrintToStringParamName());

struct ClosingKey : Window, ::testing::WithParamInterface<PlayerKey> {};

TEST_P(ClosingKey, ClosesANoticeAfterTheMouseClosedTheLastOne) {
  Level()->ShowInformationBoard("balding");
  Steps(3);
  // The first notice is closed with the mouse on purpose: the second must take the key although
  // the last input came from the mouse.
  Click(FocusedButton(Panel("##board")));
  ASSERT_FALSE(Level()->informationBoard.shown);
  Level()->ShowInformationBoard("mandela_enabled");
  Steps(3);
  Tap(GetParam());
  EXPECT_FALSE(Level()->informationBoard.shown);
}

const PlayerKey kClosingKeys[] = {kEnter, kEscape};

INSTANTIATE_TEST_SUITE_P(Keys, ClosingKey, ::testing::ValuesIn(kClosingKeys), ::testing::PrintToStringParamName());

// ---- a press on a panel is the panel's ----------------------------------------------

struct Press {
  const char* name;
  // Being handed the window, a drag can mix its own events and steps, so mouse and finger share
  // one test body.
  std::function<void(Window&, ImVec2 on, ImVec2 off)> drag;  // down on the panel, up over the map
};

void PrintTo(const Press& p, std::ostream* os) { *os << p.name; }

struct PanelPress : Window, ::testing::WithParamInterface<Press> {};

TEST_P(PanelPress, NeverReachesTheMapUnderIt) {
  const auto& hexes = game::AState::FindMap()->hexes;
  // Takes a hex from the middle of the map, which needs a map with at least one row and one
  // column.
  game::HexInfo::instance()->ShowHexInfo(hexes[hexes.size() / 2][hexes.front().size() / 2], 5.32);
  Steps(3);
  const ImGuiWindow* panel = Panel("##hexInfo");
  ASSERT_TRUE(panel);
  const engine::Vec3 camera = Camera();
  // The drag ends at the window's centre, (640, 360). A map that noticed it would have moved the
  // camera or selected a hex, and the checks below rule out both.
  GetParam().drag(*this, Centre(panel), ImVec2(kWidth / 2.0f, kHeight / 2.0f));
  EXPECT_EQ(Camera().x, camera.x);
  EXPECT_EQ(Camera().y, camera.y);
  EXPECT_EQ(game::MapNavigation::Find()->lastSelectedHex, nullptr);
}

void MouseDrag(Window& w, Uint8 button, ImVec2 on, ImVec2 off) {
  w.MoveMouse(on);
  w.Step();
  w.Button(on, button, true);
  w.Step();
  // Five equal moves with a frame after each, as a hand would do it. From x = 100 to 640 the stops
  // are 208, 316, 424, 532 and 640, the last exactly on the release point.
  for (int i = 1; i <= 5; ++i) {
    w.MoveMouse(ImVec2(on.x + (off.x - on.x) * i / 5, on.y + (off.y - on.y) * i / 5));
    w.Step();
  }
  w.Button(off, button, false);
  w.Steps(2);
}

const Press kPresses[] = {
    {"TheLeftButton", [](Window& w, ImVec2 on, ImVec2 off) { MouseDrag(w, SDL_BUTTON_LEFT, on, off); }},
    {"TheRightButton", [](Window& w, ImVec2 on, ImVec2 off) { MouseDrag(w, SDL_BUTTON_RIGHT, on, off); }},
    {"AFinger",
     [](Window& w, ImVec2 on, ImVec2 off) {
       w.Finger(SDL_FINGERDOWN, on);
       w.Step();
       // A finger's motion event carries the distance since the last one beside its position, so
       // the fifth of the way is worked out once and sent with each move.
       const ImVec2 step((off.x - on.x) / 5, (off.y - on.y) / 5);
       for (int i = 1; i <= 5; ++i) {
         w.Finger(SDL_FINGERMOTION, ImVec2(on.x + step.x * i, on.y + step.y * i), step);
         w.Step();
       }
       w.Finger(SDL_FINGERUP, off);
       // One frame delivers the release, and one more gives a late reaction of the map the chance
       // to show before the checks.
       w.Steps(2);
     }},
};

INSTANTIATE_TEST_SUITE_P(Hands, PanelPress, ::testing::ValuesIn(kPresses), ::testing::PrintToStringParamName());

}  // namespace
