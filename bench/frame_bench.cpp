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
#include <cstdlib>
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

// Tells the parent how long this run took from its fork to the first frame on the
// screen, and ends without tearing anything down: the start is what is measured.
[[noreturn]] void FirstFrameShown(const char* forkedAt) {
  const double now = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
  std::printf("%.3f\n", now - std::atof(forkedAt));
  std::fflush(stdout);
  _exit(0);
}

// The program's start as the window does it: the game, its fonts, the loading
// screen, the first frame on the screen.
void StartGame(const char* dataDir, const char* forkedAt) {
  const app::Paths paths = app::Paths::Resolve(dataDir);
  BenchWindow w;
  app::GameRuntime game(BenchOptions(), paths, false);
  app::Frame frame(w.window, w.renderer, paths.assets + "/sprites", 1.0f, paths.cache + "/sprites");
  game::SceneLoader::OpenLoadingScreen("");
  game.runtime->Step(1.0 / 60.0);
  frame.Draw(*game.runtime, kWidth, kHeight, 1.0f / 60.0f);
  SDL_RenderPresent(w.renderer);
  FirstFrameShown(forkedAt);
}

// The bare program: a window, ImGui with the game's fonts, one frame.
void StartBare(const char* forkedAt) {
  BenchWindow w;
  IMGUI_CHECKVERSION();
  app::Ui ui(w.window, w.renderer, 1.0f);
  ui.NewFrame(kWidth, kHeight, 1.0f / 60.0f);
  ImGui::Begin("Bare");
  ImGui::Text("Hello");
  ImGui::End();
  ui.Render();
  SDL_RenderPresent(w.renderer);
  FirstFrameShown(forkedAt);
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
  std::string output;
  long maxRssKb = 0;
  int status = -1;
};

// Runs this program again in one of its parts, with the moment of the fork as
// its last argument, and gathers what it prints.
Child RunChild(const char* self, std::vector<std::string> args) {
  args.insert(args.begin(), self);
  int out[2];
  if (pipe(out) != 0) return {};
  std::fflush(stdout);
  const double forkedAt =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
  args.push_back(std::to_string(forkedAt));
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execv(self, argv.data());
    _exit(127);
  }
  close(out[1]);
  Child child;
  char buffer[4096];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) child.output.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  child.maxRssKb = usage.ru_maxrss;
  child.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return child;
}

struct Starts {
  double bare = 0, cold = 0, warm = 0;
};

// The three starts by turns, so a busy machine weighs on each alike.
Starts MedianStarts(const char* self, const std::string& dataDir, int runs) {
  std::vector<double> bare, cold, warm;
  auto firstFrameMs = [&](const std::vector<std::string>& args) {
    const Child c = RunChild(self, args);
    if (c.status != 0) std::fprintf(stderr, "a start run ended with %d\n", c.status);
    return std::atof(c.output.c_str());
  };
  for (int i = 0; i < runs; ++i) {
    bare.push_back(firstFrameMs({"--start-bare"}));
    std::filesystem::remove_all(dataDir + "/cache");
    cold.push_back(firstFrameMs({"--start-game", dataDir}));
    warm.push_back(firstFrameMs({"--start-game", dataDir}));
  }
  return {Median(bare), Median(cold), Median(warm)};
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
  if (part == "--start-game" && argc > 3) {
    app::StartLog("", true);
    StartGame(argv[2], argv[3]);
  }
  if (part == "--start-bare" && argc > 2) StartBare(argv[2]);
  if (part == "--reign" && argc > 2) {
    app::StartLog("", true);
    return Reign(argv[2]);
  }
  app::StartLog("", true);
  const std::string dataDir = "/tmp/zentravia-bench";
  const app::Paths paths = app::Paths::Resolve(dataDir);

  // --frames prints the frame figures alone, for a quick look at a change to the drawing.
  const bool framesOnly = part == "--frames";
  if (!framesOnly)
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
  if (framesOnly) return 0;

  const int runs = 15;
  const auto [bare, cold, warm] = MedianStarts(argv[0], dataDir, runs);
  std::printf("from the fork to the first frame on the screen, median of %d runs\n", runs);
  std::printf("  bare SDL2 + ImGui program with the game's fonts: %.1f ms\n", bare);
  std::printf("  the game, no sprite cache:   %.1f ms (%.2f x the bare program)\n", cold, cold / bare);
  std::printf("  the game, sprite cache kept: %.1f ms (%.2f x the bare program; target at most 1.5)\n", warm,
              warm / bare);

  std::printf("peak memory (max RSS), window 1280x720\n");
  const Child reign = RunChild(argv[0], {"--reign", dataDir});
  const Child bareMemory = RunChild(argv[0], {"--start-bare"});
  std::printf("%s", reign.output.c_str());
  std::printf("  a whole reign, every frame drawn: %.1f MB (target under 80)\n", reign.maxRssKb / 1024.0);
  std::printf("  bare SDL2 + ImGui program:        %.1f MB\n", bareMemory.maxRssKb / 1024.0);
  IMG_Quit();
  SDL_Quit();
  return 0;
}
