#include "app/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "app/Frame.h"
#include "app/Game.h"
#include "app/Keyboard.h"
#include "app/MapInput.h"
#include "app/Screens.h"
#include "app/SettingsWatch.h"
#include "app/Showcase.h"
#include "engine/Log.h"
#include "game/chronicle/PresidentOffice.h"
#include "game/menu/AppStratup.h"
#include "game/ui/DiaryUI.h"
#include "game/ui/LevelUI.h"
#include "game/ui/PoliticsMenu.h"
#include "game/ui/SceneLoader.h"
#include "game/ui/Tutorial.h"
#include "game/ui/Zentraviapedia.h"

namespace app {

namespace {

struct SdlSession {
  explicit SdlSession(Uint32 flags) { ok = SDL_Init(flags) == 0; }
  ~SdlSession() {
    IMG_Quit();
    SDL_Quit();
  }
  bool ok;
};

// Windows a screenshot can show open over the level, by the name given as its scene;
// each is opened once the level has run its seconds.
const std::map<std::string, std::function<void()>, std::less<>>& LevelWindows() {
  static const std::map<std::string, std::function<void()>, std::less<>> windows = {
      {"Tutorial", [] { game::Tutorial::Instance()->StartTutorial(); }},
      {"Encyclopedia", [] { game::Zentraviapedia::Open(); }},
      {"Diary", [] { if (auto* diary = game::DiaryUI::instance()) diary->Show(); }},
      {"Politics", [] { game::PoliticsMenu::Instance()->ShowNext(); }},
      {"Settings", ShowSettingsWindow},
      {"Business", ShowBusinessList},
      {"Endings", ShowEndingsGallery},
      {"Office", [] { if (auto* office = game::PresidentOffice::Find()) office->EnterOffice(); }},
  };
  return windows;
}

// Windows a screenshot can show open over the main menu, by the name given as its scene.
const std::map<std::string, std::function<void()>, std::less<>>& MenuWindows() {
  static const std::map<std::string, std::function<void()>, std::less<>> windows = {
      {"Credits", ShowCredits},
      {"News", ShowNewsCard},
      {"Event", ShowEventCard},
      {"Achievements", ShowAchievements},
      {"HallOfFame", ShowHallOfFame},
  };
  return windows;
}

float UiScaleFor(int height) { return std::clamp(height / static_cast<float>(kPreferredHeight), 0.85f, 2.0f); }

// Room left above a new window for the title bar a window manager may add.
constexpr int kTitleBarGuess = 32;
// Paused and untouched this long, the window draws only a few times a second.
constexpr Uint64 kIdleAfterMs = 500;
constexpr int kIdleWakeMs = 100;

std::vector<ScreenRect> UsableDisplays() {
  std::vector<ScreenRect> displays;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i)
    if (SDL_Rect r; SDL_GetDisplayUsableBounds(i, &r) == 0) displays.push_back({r.x, r.y, r.w, r.h});
  return displays;
}

ScreenRect WindowRect(SDL_Window* window) {
  ScreenRect r;
  SDL_GetWindowPosition(window, &r.x, &r.y);
  SDL_GetWindowSize(window, &r.w, &r.h);
  return r;
}

// OpenGL without a graphics card is drawn by the processor on many threads, at
// about five times the cost of SDL's own software renderer.
bool DrawsOnTheProcessor(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).rfind("opengl", 0) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned kGlRenderer = 0x1F01;
  const char* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
  const std::string_view gl = name ? name : "";
  return gl.find("llvmpipe") != gl.npos || gl.find("softpipe") != gl.npos || gl.find("Software Rasterizer") != gl.npos;
}

double RefreshRate(SDL_Window* window) {
  SDL_DisplayMode mode;
  const bool known = SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0;
  return known ? mode.refresh_rate : 60;
}

}  // namespace

int RunWindow(const Options& options, const Paths& paths) {
  SdlSession sdl(SDL_INIT_VIDEO | SDL_INIT_TIMER);
  if (!sdl.ok) {
    engine::Log::Error(std::string("no display found: ") + SDL_GetError());
    return 1;
  }
  if (const std::string reason = NoDisplayReason(SDL_GetCurrentVideoDriver(), SDL_GetHint(SDL_HINT_VIDEODRIVER),
                                                 SDL_getenv("DISPLAY"), SDL_getenv("WAYLAND_DISPLAY"));
      !reason.empty()) {
    engine::Log::Error(reason);
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");

  GameRuntime game(options, paths, /*interactive=*/true);
  engine::Preferences& prefs = game.runtime->prefs;
  const WindowPlace remembered = WindowPlace::Read(prefs);
  ScreenRect place = PlaceWindow(remembered.rect, UsableDisplays(), kTitleBarGuess);
  SDL_Window* window = SDL_CreateWindow("Zentravia", place.x, place.y, place.w, place.h,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    engine::Log::Error(std::string("The window could not be opened: ") + SDL_GetError());
    return 1;
  }
  if (SDL_Surface* icon = IMG_Load((paths.assets + "/sprites/app_icon.svg").c_str())) {
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer && DrawsOnTheProcessor(renderer)) {
    SDL_DestroyRenderer(renderer);
    renderer = nullptr;
  }
  if (!renderer) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) {
    engine::Log::Error(std::string("No renderer: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    return 1;
  }
  // The real frame is known once the window and its renderer (which may make it
  // anew) exist: a window that no longer fits is placed again.
  if (int top = 0, left = 0, bottom = 0, right = 0;
      !(place == remembered.rect) && SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0) {
    place = PlaceWindow({}, UsableDisplays(), top, std::max(left, right));
    SDL_SetWindowSize(window, place.w, place.h);
    SDL_SetWindowPosition(window, place.x, place.y);
  }

  {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    game.device.width = width;
    game.device.height = height;
    Frame frame(window, renderer, paths.assets + "/sprites", UiScaleFor(height), paths.cache + "/sprites");
    frame.television = &game.adverts;
    SettingsWatch settings(window, renderer, UiScaleFor(height));
    WindowPlace kept{WindowRect(window), remembered.fullscreen};
    if (kept.fullscreen) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    game::AppStratup::Launch();

    // Vsync holds each present at the display's rate where it works; where it
    // does not, the loop holds itself there.
    const double period = 1.0 / RefreshRate(window);
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    engine::FixedStep step;
    Uint64 lastFrame = SDL_GetPerformanceCounter(), lastEventAt = SDL_GetTicks64();
    bool running = true;
    // Full screen keeps the windowed place, and the window goes back to it.
    auto notePlace = [&] {
      const bool fullscreen = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
      if (kept.fullscreen && !fullscreen) {
        SDL_SetWindowSize(window, kept.rect.w, kept.rect.h);
        SDL_SetWindowPosition(window, kept.rect.x, kept.rect.y);
      }
      kept.fullscreen = fullscreen;
      if (!fullscreen) kept.rect = WindowRect(window);
    };
    auto handle = [&](const SDL_Event& event) {
      lastEventAt = SDL_GetTicks64();
      frame.ui().ProcessEvent(event);
      if (event.type == SDL_QUIT) running = false;
      if (event.type == SDL_WINDOWEVENT) notePlace();
      OnKey(event, window, game.adverts);
    };
    while (running && !game.device.quitRequested) {
      const Uint64 frameStart = SDL_GetPerformanceCounter();
      const double elapsed = static_cast<double>(frameStart - lastFrame) / ticksPerSecond;
      lastFrame = frameStart;
      SDL_Event event;
      // Paused and left alone, the picture hardly changes: wait for the player,
      // waking a few times a second for what runs on real time.
      const bool idle = game.runtime->time.timeScale == 0 && SDL_GetTicks64() - lastEventAt > kIdleAfterMs;
      if (idle && SDL_WaitEventTimeout(&event, kIdleWakeMs)) handle(event);
      while (SDL_PollEvent(&event)) handle(event);
      // The rules move in the same ticks as a headless reign, so a seed plays
      // alike at any frame rate; the player's input is taken in at a tick.
      for (int ticks = step.TicksFor(elapsed * options.speed); ticks > 0; --ticks) {
        FeedMapInput(*game.runtime, window, renderer);
        game.runtime->Step(engine::FixedStep::kTick);
      }
      SDL_GetRendererOutputSize(renderer, &width, &height);
      game.device.width = width;
      game.device.height = height;
      settings.Apply(frame.ui(), game.audio.get());
      frame.Draw(*game.runtime, width, height, static_cast<float>(elapsed));
      SDL_RenderPresent(renderer);
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / ticksPerSecond;
      if (const double held = settings.FramePeriod(period); spent < held)
        SDL_Delay(static_cast<Uint32>((held - spent) * 1000));
    }
    notePlace();
    kept.Store(prefs);
    game.runtime->Quit();
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  return 0;
}

int RunScreenshot(const Options& options, const Paths& paths) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  SdlSession sdl(SDL_INIT_VIDEO);
  if (!sdl.ok) {
    engine::Log::Error(std::string("SDL could not start: ") + SDL_GetError());
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  if (!renderer) {
    engine::Log::Error(std::string("No software renderer: ") + SDL_GetError());
    return 1;
  }
  int result = 0;
  {
    GameRuntime game(options, paths, /*interactive=*/false);
    game.device.width = options.width;
    game.device.height = options.height;
    Frame frame(nullptr, renderer, paths.assets + "/sprites", UiScaleFor(options.height));
    const double step = engine::FixedStep::kTick;
    const auto levelWindow = LevelWindows().find(options.scene);
    const auto menuWindow = MenuWindows().find(options.scene);
    const bool overLevel = levelWindow != LevelWindows().end(), overMenu = menuWindow != MenuWindows().end();
    const std::string scene = overLevel  ? game::SceneLoader::LEVEL
                              : overMenu ? game::SceneLoader::MENU
                                         : options.scene;
    if (scene == game::SceneLoader::LOADING) {
      // The loading screen as the program opens on it, its bar half way.
      game::AppStratup::Launch();
      game.runtime->Run(1.0, step);
    } else if (!game.runtime->HasScene(scene)) {
      engine::Log::Error("No scene named " + scene);
      result = 2;
    } else {
      // Through the loading screen to the scene asked for, then its seconds of play.
      game::SceneLoader::OpenLoadingScreen(scene);
      for (int guard = 0; game.runtime->scene().name() == game::SceneLoader::LOADING && guard < 300; ++guard)
        game.runtime->Step(step);
      // The menu's first frame writes its version label.
      if (scene == game::SceneLoader::MENU) game.runtime->Step(step);
    }
    if (result == 0) {
      game.runtime->Run(options.seconds, step);
      if (overLevel) {
        // The ruler's question is taken as answered: the window asked for is the picture.
        if (auto* ui = game::LevelUI::instance()) ui->HideGenderMenu();
        levelWindow->second();
      }
      if (overMenu) menuWindow->second();
      // ImGui settles its window sizes over a couple of frames.
      for (int i = 0; i < 3; ++i) frame.Draw(*game.runtime, options.width, options.height, static_cast<float>(step));
      if (IMG_SavePNG(target, options.screenshotFile.c_str()) != 0) {
        engine::Log::Error("Could not write " + options.screenshotFile + ": " + IMG_GetError());
        result = 1;
      }
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  return result;
}

}  // namespace app
