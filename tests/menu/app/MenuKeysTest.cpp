#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/DesktopPlatform.h"
#include "app/Frame.h"
#include "app/Keyboard.h"
#include "game/menu/MainScene.h"
#include "game/menu/NewsReader.h"
#include "game/ui/Zentraviapedia.h"
#include "menu/MenuFixture.h"
#include "support/KeyEvent.h"

namespace menu_keys_test {

using game::MainScene;
using game::SceneLoader;

constexpr int kWidth = 1280, kHeight = 720;

// The main menu in a window of SDL's dummy driver, drawn by the program's own
// frame, with the player's keys arriving as SDL events the way the program gets them.
struct MenuKeys : menu_tests::MenuFixture {
  // The card's link was opened long ago: these tests open the card themselves.
  MenuKeys() : MenuFixture("", {{MainScene::readEventKey, 1}}) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(SDL_INIT_VIDEO);
    window = SDL_CreateWindow("Zentravia", 0, 0, kWidth, kHeight, 0);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    frame = std::make_unique<app::Frame>(window, renderer, ZENTRAVIA_SOURCE_DIR "/assets/sprites", 1.0f);
  }
  ~MenuKeys() override {
    frame.reset();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
  }
  void SetUp() override {
    OpenMenu();
    menu = MainScene::Find();
    Frames(3);
  }
  void Frame() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      frame->ui().ProcessEvent(event);
      app::OnKey(event, window, television);
    }
    Step();
    if (scenes.empty() || scenes.back() != Scene()) scenes.push_back(Scene());
    frame->Draw(runtime(), kWidth, kHeight, static_cast<float>(kFrame));
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // Frames until the program is in `scene`, five seconds at most.
  void FramesUntil(const std::string& scene) {
    for (int i = 0; i < 30 * 5 && Scene() != scene; ++i) Frame();
  }
  void Key(SDL_Keycode code, SDL_Scancode scancode, bool down) {
    SDL_Event e = testing_support::KeyEvent(window, code, scancode, down);
    e.common.timestamp = SDL_GetTicks();
    SDL_PushEvent(&e);
  }
  // A key held for a tenth of a second, as a hand presses it.
  void Tap(SDL_Keycode code, SDL_Scancode scancode) {
    Key(code, scancode, true);
    Frames(3);
    Key(code, scancode, false);
    Frames(2);
  }
  void Enter() { Tap(SDLK_RETURN, SDL_SCANCODE_RETURN); }
  void Escape() { Tap(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE); }
  void Down() { Tap(SDLK_DOWN, SDL_SCANCODE_DOWN); }
  void Up() { Tap(SDLK_UP, SDL_SCANCODE_UP); }

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<app::Frame> frame;
  app::StateTelevision television{false};
  MainScene* menu = nullptr;
  std::vector<std::string> scenes;  // each scene the frames were drawn in, in turn
};

TEST_F(MenuKeys, TheArrowsEnterAndEscAloneTakeThePlayerThroughTheMenuIntoOffice) {
  Escape();
  EXPECT_EQ(Scene(), SceneLoader::MENU) << "Esc on the bare menu leaves it be";
  EXPECT_FALSE(t.platform.device.quitRequested);

  // One down from taking office is the encyclopedia.
  Down();
  Enter();
  ASSERT_NE(game::Zentraviapedia::Find(), nullptr);
  Escape();
  EXPECT_EQ(game::Zentraviapedia::Find(), nullptr);

  // The keyboard is back on the button that opened the book, not at the top of the menu.
  Enter();
  ASSERT_NE(game::Zentraviapedia::Find(), nullptr) << "Enter opens the encyclopedia again";
  Escape();

  // One up is taking office: through the loading screen to the level.
  Up();
  Enter();
  FramesUntil(SceneLoader::LEVEL);
  EXPECT_EQ(scenes, (std::vector<std::string>{SceneLoader::MENU, SceneLoader::LOADING, SceneLoader::LEVEL}));
}

TEST_F(MenuKeys, AMenuBackFromTheLevelHasTheKeyboardAtTakingOfficeAgain) {
  // The endings gallery, three down, opened and put away: the keyboard stays by it.
  Down();
  Down();
  Down();
  Enter();
  ASSERT_TRUE(menu->endingsMenu.shown);
  Escape();
  ASSERT_FALSE(menu->endingsMenu.shown);

  SceneLoader::Load(SceneLoader::LEVEL);
  FramesUntil(SceneLoader::LEVEL);
  ASSERT_EQ(Scene(), SceneLoader::LEVEL);
  SceneLoader::Load(SceneLoader::MENU);
  FramesUntil(SceneLoader::MENU);
  ASSERT_EQ(Scene(), SceneLoader::MENU);
  Frames(3);

  // Enter takes office; had the gallery's button kept the keyboard, it would open the gallery.
  Enter();
  FramesUntil(SceneLoader::LEVEL);
  EXPECT_EQ(Scene(), SceneLoader::LEVEL);
}

TEST_F(MenuKeys, EnterPressesWhatEachCardOffersAndEscPutsItAway) {
  // The credits and the news offer their way back.
  menu->ShowCredits();
  Frames(2);
  Enter();
  EXPECT_FALSE(menu->credits.shown);
  game::NewsReader::Find()->ClickShowNews();
  Frames(2);
  Enter();
  EXPECT_FALSE(game::NewsReader::Find()->newsCard.shown);

  // The event card offers its link, and stays for a look at it.
  menu->festEvent.Show();
  Frames(2);
  Enter();
  EXPECT_EQ(t.platform.browser.opened, std::vector<std::string>{"https://store.test/zentravia"});
  EXPECT_TRUE(menu->festEvent.shown);
  Escape();
  EXPECT_FALSE(menu->festEvent.shown);
  EXPECT_EQ(Scene(), SceneLoader::MENU);
}

}  // namespace
