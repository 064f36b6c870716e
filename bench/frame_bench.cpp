// Prints how fast the level simulates headless, and what a drawn frame of the
// level costs beside a bare SDL2 + ImGui frame drawing as many hex sprites.
#include <SDL.h>
#include <SDL_image.h>
#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

#include "app/Frame.h"
#include "app/Game.h"
#include "app/Options.h"
#include "app/Paths.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/ui/SceneLoader.h"

namespace {

double CpuNow() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec * 1e-9;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

app::Options BenchOptions() {
  app::Options o;
  o.seed = 1234;
  o.seedGiven = true;
  return o;
}

void EnterLevel(engine::Runtime& runtime) {
  runtime.LoadSceneNow(game::SceneLoader::LOADING);
  while (runtime.scene().name() != game::SceneLoader::LEVEL) runtime.Step(1.0 / 30.0);
  runtime.scene().CreateObject("Automatic player").AddComponent<game::AutoPlayer>(game::AutoplayMode::Random, 1234);
}

double SimulatedSecondsPerWallSecond(const app::Paths& paths) {
  app::GameRuntime game(BenchOptions(), paths, false);
  EnterLevel(*game.runtime);
  const double seconds = 600;
  const auto start = std::chrono::steady_clock::now();
  game.runtime->Run(seconds, 1.0 / 30.0);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return seconds / wall;
}

struct SoftwareTarget {
  SoftwareTarget(int w, int h) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
  }
  ~SoftwareTarget() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  SDL_Surface* surface;
  SDL_Renderer* renderer;
};

// The level's frames: one step of the game and one drawing of the scene.
double LevelFrameMs(const app::Paths& paths, int& sprites) {
  SoftwareTarget target(1280, 720);
  app::GameRuntime game(BenchOptions(), paths, false);
  app::Frame frame(nullptr, target.renderer, paths.assets + "/sprites", 1.0f);
  EnterLevel(*game.runtime);
  game.runtime->Run(5, 1.0 / 30.0);
  std::vector<double> times;
  for (int i = 0; i < 240; ++i) {
    const double t0 = CpuNow();
    game.runtime->Step(1.0 / 60.0);
    frame.Draw(*game.runtime, 1280, 720, 1.0f / 60.0f);
    times.push_back((CpuNow() - t0) * 1000);
  }
  sprites = frame.world().drawnSprites();
  return Median(times);
}

// The floor: the same number of hex sprites and one ImGui window, no game at all.
double FloorFrameMs(const app::Paths& paths, int sprites) {
  SoftwareTarget target(1280, 720);
  SDL_Surface* hex = IMG_Load((paths.assets + "/sprites/hex_reich.svg").c_str());
  SDL_Texture* texture = SDL_CreateTextureFromSurface(target.renderer, hex);
  SDL_FreeSurface(hex);
  app::Ui ui(nullptr, target.renderer, 1.0f);
  std::vector<double> times;
  for (int i = 0; i < 240; ++i) {
    const double t0 = CpuNow();
    SDL_RenderClear(target.renderer);
    for (int k = 0; k < sprites; ++k) {
      const SDL_FRect dest{40.0f + (k % 20) * 60.0f, 40.0f + (k / 20) * 52.0f, 60, 70};
      SDL_RenderCopyF(target.renderer, texture, nullptr, &dest);
    }
    ui.NewFrame(1280, 720, 1.0f / 60.0f);
    ImGui::Begin("Floor");
    ImGui::Text("Day %d", i);
    ImGui::Button("Carry on");
    ImGui::End();
    ui.Render();
    times.push_back((CpuNow() - t0) * 1000);
  }
  SDL_DestroyTexture(texture);
  return Median(times);
}

}  // namespace

int main() {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_Init(SDL_INIT_VIDEO);
  IMG_Init(IMG_INIT_PNG);
  app::StartLog("", true);
  const app::Paths paths = app::Paths::Resolve("/tmp/zentravia-bench");

  std::printf("headless level: %.0f game seconds per wall second\n", SimulatedSecondsPerWallSecond(paths));
  int sprites = 0;
  const double level = LevelFrameMs(paths, sprites);
  const double floor = FloorFrameMs(paths, std::max(sprites, 1));
  std::printf("level frame at 1280x720, software renderer: median %.2f ms CPU (%d sprites drawn)\n", level, sprites);
  std::printf("floor frame, %d hex sprites + one ImGui window: median %.2f ms CPU\n", std::max(sprites, 1), floor);
  std::printf("level / floor: %.2f\n", level / floor);
  IMG_Quit();
  SDL_Quit();
  return 0;
}
