#include "app/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "app/Frame.h"
#include "app/Game.h"
#include "app/Keyboard.h"
#include "app/MapInput.h"
#include "engine/Log.h"
#include "game/core/Settings.h"
#include "game/ui/SceneLoader.h"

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

float UiScaleFor(int height) { return std::clamp(height / 760.0f, 0.85f, 2.0f); }

}  // namespace

int RunWindow(const Options& options, const Paths& paths) {
  SdlSession sdl(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_TIMER);
  if (!sdl.ok) {
    engine::Log::Error(std::string("The window could not be opened: ") + SDL_GetError());
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_Window* window = SDL_CreateWindow("Zentravia", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 760,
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
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    engine::Log::Error(std::string("No renderer: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    return 1;
  }

  int result = 0;
  {
    GameRuntime game(options, paths, /*interactive=*/true);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    game.device.width = width;
    game.device.height = height;
    Frame frame(window, renderer, paths.assets + "/sprites", UiScaleFor(height));
    frame.television = &game.adverts;
    if (game::Settings::IntToBoolDefaultFalse(game.runtime->prefs.GetInt("fullscreen"))) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    game.runtime->LoadSceneNow(game::SceneLoader::LOADING);

    Uint64 last = SDL_GetPerformanceCounter();
    bool running = true;
    while (running && !game.device.quitRequested) {
      SDL_Event event;
      while (SDL_PollEvent(&event)) {
        frame.ui().ProcessEvent(event);
        if (event.type == SDL_QUIT) running = false;
        OnKey(event, window, game.adverts);
      }
      FeedMapInput(*game.runtime, window, renderer);
      const Uint64 now = SDL_GetPerformanceCounter();
      // A stalled frame (a dragged window, a debugger) must not leap the reign forward.
      const double dt = std::min(0.1, static_cast<double>(now - last) / SDL_GetPerformanceFrequency());
      last = now;
      game.runtime->Step(dt);
      SDL_GetRendererOutputSize(renderer, &width, &height);
      game.device.width = width;
      game.device.height = height;
      frame.Draw(*game.runtime, width, height, static_cast<float>(dt));
      SDL_RenderPresent(renderer);
    }
    game.runtime->Quit();
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  return result;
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
    game.runtime->LoadSceneNow(game::SceneLoader::LOADING);
    // Through the loading screen to the scene asked for, then its seconds of play.
    const double step = 1.0 / 30.0;
    for (int guard = 0; game.runtime->scene().name() == game::SceneLoader::LOADING && guard < 300; ++guard)
      game.runtime->Step(step);
    if (options.scene != game.runtime->scene().name()) {
      if (!game.runtime->HasScene(options.scene)) {
        engine::Log::Error("No scene named " + options.scene);
        result = 2;
      } else {
        game.runtime->LoadSceneNow(options.scene);
      }
    }
    if (result == 0) {
      game.runtime->Run(options.seconds, step);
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
