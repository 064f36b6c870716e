#include "app/web/BrowserPage.h"

#include <SDL.h>
#include <SDL_image.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/Frame.h"
#include "app/Game.h"
#include "app/Keyboard.h"
#include "app/MapInput.h"
#include "app/PageQuery.h"
#include "app/Screens.h"
#include "app/SettingsWatch.h"
#include "app/web/BrowserLinks.h"
#include "app/web/BrowserStorage.h"
#include "app/web/PageProbe.h"
#include "engine/Log.h"
#include "game/menu/AppStratup.h"

namespace app::BrowserPage {

namespace {

// Where the player's files live in the page's file system, kept by the browser.
constexpr const char* kStoreFolder = "/zentravia";
// A tab in the background gets no frames; back in front, the game goes on from
// where it was instead of running the lost time in one go.
constexpr double kLongestFrame = 0.25;

// What the page's address asks for ("?seed=7&speed=4"); an address that does not
// read is said in the log, and the game plays as if it had asked for nothing.
Options FromAddress() {
  std::string error;
  const char* query = emscripten_run_script_string("location.search");
  if (auto options = OptionsFromPageQuery(query ? query : "", error)) return *options;
  engine::Log::Warning("The page's address asks for what the game cannot give (" + error + "); it plays as usual");
  return Options{};
}

// The canvas's size on the page, in the page's own pixels.
void CanvasSize(int& width, int& height) {
  double w = 0, h = 0;
  emscripten_get_element_css_size("#canvas", &w, &h);
  width = std::max(1, static_cast<int>(w));
  height = std::max(1, static_cast<int>(h));
}

// The interface's size for the page: a phone held either way gets type it can
// read and windows that still fit across it.
float UiScaleFor(int width, int height) {
  const float byHeight = height / static_cast<float>(kPreferredHeight);
  const float byWidth = width / 480.0f;
  return std::clamp(std::min(byHeight, byWidth), 0.8f, 2.0f);
}

struct Page {
  Options options;
  Paths paths;
  std::unique_ptr<GameRuntime> game;
  BrowserLinks links;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<Frame> frame;
  std::unique_ptr<SettingsWatch> settings;
  engine::FixedStep step;
  double lastFrame = 0;
  long frames = 0;
};

Page& ThePage() {
  static Page page;
  return page;
}

void RunFrame() {
  Page& page = ThePage();
  GameRuntime& game = *page.game;
  const double now = emscripten_get_now() / 1000.0;
  const double elapsed = std::clamp(now - page.lastFrame, 0.0, kLongestFrame);
  page.lastFrame = now;

  int width = 0, height = 0;
  CanvasSize(width, height);
  if (int w = 0, h = 0; SDL_GetWindowSize(page.window, &w, &h), w != width || h != height)
    SDL_SetWindowSize(page.window, width, height);
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    page.frame->ui().ProcessEvent(event);
    OnKey(event, page.window, game.adverts);
  }
  for (int ticks = page.step.TicksFor(elapsed * page.options.speed); ticks > 0; --ticks) {
    FeedMapInput(*game.runtime, page.window, page.renderer);
    game.runtime->Step(engine::FixedStep::kTick);
  }
  SDL_GetRendererOutputSize(page.renderer, &width, &height);
  game.device.width = width;
  game.device.height = height;
  page.settings->Apply(page.frame->ui(), game.audio.get());
  page.frame->Draw(*game.runtime, width, height, static_cast<float>(elapsed));
  SDL_RenderPresent(page.renderer);
  PageProbe::EndFrame();
  // The page's tests wait for this line.
  if (++page.frames == 1) std::printf("zentravia: first frame drawn at %dx%d\n", width, height);
  BrowserStorage::Tick(now);

  if (game.device.quitRequested) {
    // A page cannot close its tab: the game stops, its files kept.
    game.runtime->Quit();
    BrowserStorage::Tick(now + 3600);
    emscripten_cancel_main_loop();
    std::printf("zentravia: the reign is over and the game has left; reload the page to play again\n");
  }
}

void Open(bool stored) {
  Page& page = ThePage();
  if (!stored) engine::Log::Warning("The browser keeps no files for this page: settings and endings last until a reload");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
    engine::Log::Error(std::string("The page has no canvas to draw on: ") + SDL_GetError());
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) engine::Log::Warning(std::string("No sound: ") + SDL_GetError());
  IMG_Init(IMG_INIT_PNG);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // The page's keys stay the page's (reload, the browser's own shortcuts) but for the game's.
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");

  page.paths = Paths::Resolve(kStoreFolder);
  StartLog(page.paths.LogFile(), false);
  page.options = FromAddress();
  page.game = std::make_unique<GameRuntime>(page.options, page.paths, /*interactive=*/true);
  page.game->runtime->platform.browser = &page.links;

  int width = 0, height = 0;
  CanvasSize(width, height);
  page.window = SDL_CreateWindow("Zentravia", 0, 0, width, height, SDL_WINDOW_RESIZABLE);
  page.renderer = page.window ? SDL_CreateRenderer(page.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
                              : nullptr;
  if (!page.renderer) {
    engine::Log::Error(std::string("The canvas cannot be drawn on: ") + SDL_GetError());
    return;
  }
  SDL_GetRendererOutputSize(page.renderer, &width, &height);
  page.game->device.width = width;
  page.game->device.height = height;
  const float scale = UiScaleFor(width, height);
  page.frame = std::make_unique<Frame>(page.window, page.renderer, page.paths.assets + "/sprites", scale);
  page.frame->television = &page.game->adverts;
  page.settings = std::make_unique<SettingsWatch>(page.window, page.renderer, scale);
  PageProbe::Enable();
  game::AppStratup::Launch();
  page.lastFrame = emscripten_get_now() / 1000.0;
  emscripten_set_main_loop(RunFrame, 0, 0);
}

}  // namespace

void Start() { BrowserStorage::Open(kStoreFolder, Open); }

}  // namespace app::BrowserPage
