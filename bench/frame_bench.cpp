// Prints how fast the level simulates headless, what a drawn frame of a busy
// level costs beside a bare SDL2 + ImGui frame drawing as many hex sprites, how
// long the program takes to its first frame beside a bare SDL2 + ImGui program,
// and the most memory a window holds through a whole reign.
#include <SDL.h>
#include <SDL_image.h>
#include <imgui.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Frame.h"
#include "app/Game.h"
#include "app/Options.h"
#include "app/Paths.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/autoplay/DayReport.h"
#include "game/core/Date.h"
#include "game/ui/OfferUI.h"
#include "game/ui/SceneLoader.h"
#include "game/units/Unit.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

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

// Into the level with a player who marches his soldiers and reads each card for a while.
game::AutoPlayer& EnterLevel(engine::Runtime& runtime) {
  game::SceneLoader::OpenLoadingScreen(game::SceneLoader::LEVEL);
  while (runtime.scene().name() != game::SceneLoader::LEVEL) runtime.Step(1.0 / 30.0);
  auto* player =
      runtime.scene().CreateObject("Automatic player").AddComponent<game::AutoPlayer>(game::AutoplayMode::Random, 1234);
  player->moveSoldiers = true;
  return *player;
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

struct LevelFrames {
  double keptMs = 0, wholeMs = 0, redrawnShare = 0;
  int sprites = 0, soldiers = 0;
  bool card = false;
};

// A busy mid-reign level: soldiers on the march and a card up. Each frame is one
// step of the game and one drawing of the scene, kept or drawn whole by turns.
LevelFrames MeasureLevelFrames(const app::Paths& paths) {
  SoftwareTarget target(kWidth, kHeight);
  app::GameRuntime game(BenchOptions(), paths, false);
  app::Frame frame(nullptr, target.renderer, paths.assets + "/sprites", 1.0f);
  game::AutoPlayer& player = EnterLevel(*game.runtime);
  player.answerAfter = 20;  // a card stays up while the frames are counted
  auto soldiers = [&] { return static_cast<int>(game.runtime->FindObjectsOfType<game::Unit>().size()); };
  auto cardUp = [] { return game::OfferUI::instance() && game::OfferUI::instance()->offerMenu.shown; };
  for (int second = 0; second < 600 && !(soldiers() > 2 && cardUp()); ++second) game.runtime->Run(1, 1.0 / 30.0);
  for (int i = 0; i < 10; ++i) frame.Draw(*game.runtime, kWidth, kHeight, 1.0f / 60.0f);
  LevelFrames result;
  result.soldiers = soldiers();
  result.card = cardUp();
  std::vector<double> kept, whole, redrawn;
  for (int i = 0; i < 480; ++i) {
    frame.keepPictures = i % 2 == 0;
    const double t0 = CpuNow();
    game.runtime->Step(1.0 / 60.0);
    frame.Draw(*game.runtime, kWidth, kHeight, 1.0f / 60.0f);
    (frame.keepPictures ? kept : whole).push_back((CpuNow() - t0) * 1000);
    if (frame.keepPictures) redrawn.push_back(frame.redrawnPixels() / double(kWidth * kHeight));
  }
  result.keptMs = Median(kept);
  result.wholeMs = Median(whole);
  result.redrawnShare = Median(redrawn);
  result.sprites = frame.world().drawnSprites();
  return result;
}

// The floor: the same number of hex sprites, all on the screen, and one ImGui window; no game at all.
double FloorFrameMs(const app::Paths& paths, int sprites) {
  SoftwareTarget target(kWidth, kHeight);
  SDL_Surface* hex = IMG_Load((paths.assets + "/sprites/hex_reich.svg").c_str());
  SDL_Texture* texture = SDL_CreateTextureFromSurface(target.renderer, hex);
  SDL_FreeSurface(hex);
  app::Ui ui(nullptr, target.renderer, 1.0f);
  std::vector<double> times;
  for (int i = 0; i < 240; ++i) {
    const double t0 = CpuNow();
    SDL_RenderClear(target.renderer);
    for (int k = 0; k < sprites; ++k) {
      const SDL_FRect dest{(k % 21) * 60.0f, (k / 21 % 14) * 52.0f, 60, 70};
      SDL_RenderCopyF(target.renderer, texture, nullptr, &dest);
    }
    ui.NewFrame(kWidth, kHeight, 1.0f / 60.0f);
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

// A window of the desktop's size on SDL's display-less driver, drawn by the software renderer.
struct BenchWindow {
  BenchWindow() {
    window = SDL_CreateWindow("Zentravia bench", 0, 0, kWidth, kHeight, 0);
    renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  }
  ~BenchWindow() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }
  SDL_Window* window;
  SDL_Renderer* renderer;
};

// The program's start as the window does it: the game, its fonts, the loading
// screen, the first frame on the screen; then out.
int StartGame(const char* dataDir) {
  const app::Paths paths = app::Paths::Resolve(dataDir);
  BenchWindow w;
  app::GameRuntime game(BenchOptions(), paths, false);
  app::Frame frame(w.window, w.renderer, paths.assets + "/sprites", 1.0f, paths.cache + "/sprites");
  game::SceneLoader::OpenLoadingScreen("");
  game.runtime->Step(1.0 / 60.0);
  frame.Draw(*game.runtime, kWidth, kHeight, 1.0f / 60.0f);
  SDL_RenderPresent(w.renderer);
  return 0;
}

// The bare program: a window, ImGui with one font, one frame.
int StartBare() {
  BenchWindow w;
  IMGUI_CHECKVERSION();
  app::Ui ui(w.window, w.renderer, 1.0f);
  ui.NewFrame(kWidth, kHeight, 1.0f / 60.0f);
  ImGui::Begin("Bare");
  ImGui::Text("Hello");
  ImGui::End();
  ui.Render();
  SDL_RenderPresent(w.renderer);
  return 0;
}

// A whole reign in a window, every frame drawn.
int Reign(const char* dataDir) {
  const app::Paths paths = app::Paths::Resolve(dataDir);
  BenchWindow w;
  app::GameRuntime game(BenchOptions(), paths, false);
  app::Frame frame(w.window, w.renderer, paths.assets + "/sprites", 1.0f, paths.cache + "/sprites");
  EnterLevel(*game.runtime);
  for (int i = 0; i < 60 * 3600 && game::DayReport::Ending() == "running"; ++i) {
    game.runtime->Step(1.0 / 30.0);
    frame.Draw(*game.runtime, kWidth, kHeight, 1.0f / 30.0f);
    SDL_RenderPresent(w.renderer);
  }
  std::printf("  the reign in the window ran to day %d (%s)\n", game::Date::Instance() ? game::Date::Instance()->Day() : 0,
              game::DayReport::Ending().c_str());
  return 0;
}

struct Child {
  double wallMs = 0;
  long maxRssKb = 0;
  int status = -1;
};

// Runs this program again in one of its child parts and times it from the fork to its end.
Child RunChild(const char* self, std::vector<std::string> args) {
  args.insert(args.begin(), self);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  Child child;
  std::fflush(stdout);
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execv(self, argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  child.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  child.maxRssKb = usage.ru_maxrss;
  child.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return child;
}

double MedianStartMs(const char* self, const std::vector<std::string>& args, int runs, bool freshCache,
                     const std::string& dataDir) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    if (freshCache) std::filesystem::remove_all(dataDir + "/cache");
    const Child c = RunChild(self, args);
    if (c.status != 0) std::fprintf(stderr, "a start run ended with %d\n", c.status);
    times.push_back(c.wallMs);
  }
  return Median(times);
}

}  // namespace

int main(int argc, char** argv) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_Init(SDL_INIT_VIDEO);
  IMG_Init(IMG_INIT_PNG);
  const std::string part = argc > 1 ? argv[1] : "";
  if (part == "--start-game" && argc > 2) {
    app::StartLog("", true);
    return StartGame(argv[2]);
  }
  if (part == "--start-bare") return StartBare();
  if (part == "--reign" && argc > 2) {
    app::StartLog("", true);
    return Reign(argv[2]);
  }
  app::StartLog("", true);
  const std::string dataDir = "/tmp/zentravia-bench";
  const app::Paths paths = app::Paths::Resolve(dataDir);

  std::printf("headless level: %.0f game seconds per wall second\n", SimulatedSecondsPerWallSecond(paths));
  const LevelFrames level = MeasureLevelFrames(paths);
  const double floor = FloorFrameMs(paths, std::max(level.sprites, 1));
  std::printf("busy level (%d soldiers, %s), %d sprites, 1280x720, software renderer\n", level.soldiers,
              level.card ? "a card up" : "no card", level.sprites);
  std::printf("  level frame, what did not change kept: median %.2f ms CPU (%.1f%% of the screen drawn again)\n",
              level.keptMs, level.redrawnShare * 100);
  std::printf("  level frame, all drawn every frame:    median %.2f ms CPU\n", level.wholeMs);
  std::printf("  floor frame, %d hex sprites + one ImGui window: median %.2f ms CPU\n", std::max(level.sprites, 1),
              floor);
  std::printf("  level / floor: %.2f kept, %.2f all drawn (target at most 1.0)\n", level.keptMs / floor,
              level.wholeMs / floor);

  const int runs = 7;
  const double bare = MedianStartMs(argv[0], {"--start-bare"}, runs, false, dataDir);
  const double cold = MedianStartMs(argv[0], {"--start-game", dataDir}, runs, true, dataDir);
  const double warm = MedianStartMs(argv[0], {"--start-game", dataDir}, runs, false, dataDir);
  std::printf("start to the first frame, median of %d runs\n", runs);
  std::printf("  bare SDL2 + ImGui program with a font: %.1f ms\n", bare);
  std::printf("  the game, no sprite cache:   %.1f ms (%.2f x the bare program)\n", cold, cold / bare);
  std::printf("  the game, sprite cache kept: %.1f ms (%.2f x the bare program; target at most 1.5)\n", warm,
              warm / bare);

  std::printf("peak memory (max RSS), window 1280x720\n");
  const Child reign = RunChild(argv[0], {"--reign", dataDir});
  const Child bareMemory = RunChild(argv[0], {"--start-bare"});
  std::printf("  a whole reign, every frame drawn: %.1f MB (target under 80)\n", reign.maxRssKb / 1024.0);
  std::printf("  bare SDL2 + ImGui program:        %.1f MB\n", bareMemory.maxRssKb / 1024.0);
  IMG_Quit();
  SDL_Quit();
  return 0;
}
