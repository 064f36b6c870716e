// Prints how many seconds of the level's clock a headless reign runs per second
// of the machine's, over whole reigns of every kind of automatic player, beside
// the figure a headless run is held to and beside the bare engine stepping the
// same ticks with nothing in its scene.
#include <chrono>
#include <ctime>
#include <cstdio>
#include <ostream>
#include <streambuf>
#include <string>
#include <utility>

#include "app/Game.h"
#include "app/Headless.h"
#include "app/Options.h"
#include "app/Paths.h"
#include "engine/Runtime.h"

namespace {

// The yardstick: seconds of the level's clock per wall second on one core.
constexpr double kTarget = 20000;

// Reigns end on their own within a few game days; the cap only stops a stuck one.
constexpr double kLongestReign = 86400;
constexpr int kSeeds = 30;

struct Figure {
  double gameSeconds = 0;
  double wallSeconds = 0;
  double cpuSeconds = 0;  // the process's own time: a busy machine does not count against it
  double PerWallSecond() const { return wallSeconds > 0 ? gameSeconds / wallSeconds : 0; }
  double PerCpuSecond() const { return cpuSeconds > 0 ? gameSeconds / cpuSeconds : 0; }
};

// The day lines are composed as in a real run and then dropped.
class Discard : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

double WallNow() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double CpuNow() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec * 1e-9;
}

// Times `work`, which answers how many seconds of the level's clock it ran.
template <class Work>
void Measure(Figure& figure, Work work) {
  const double wall = WallNow(), cpu = CpuNow();
  figure.gameSeconds += work();
  figure.wallSeconds += WallNow() - wall;
  figure.cpuSeconds += CpuNow() - cpu;
}

Figure Reigns() {
  Discard sink;
  std::ostream out(&sink);
  Figure figure;
  for (const char* mode : {"random", "accept", "decline"})
    for (const bool marching : {false, true})
      for (int seed = 1; seed <= kSeeds; ++seed) {
        app::Options options;
        options.mode = app::Mode::Headless;
        options.seed = seed;
        options.seedGiven = true;
        options.seconds = kLongestReign;
        options.autoplay = mode;
        options.moveSoldiers = marching;
        // A scratch folder per reign, as the command line gives one.
        Measure(figure, [&] {
          double ran = 0;
          app::RunHeadless(options, app::Paths::ForRun(options), out, &ran);
          return ran;
        });
      }
  return figure;
}

// The floor: the engine alone stepping as many ticks, its scene empty.
Figure BareEngine(double gameSeconds) {
  engine::RuntimeOptions options;
  options.assetsRoot = app::Paths::ForRun(app::Options{}).assets;
  engine::Runtime runtime(std::move(options));
  Figure figure;
  Measure(figure, [&] {
    runtime.Run(gameSeconds);
    return gameSeconds;
  });
  return figure;
}

}  // namespace

int main() {
  app::StartLog("", true);
  const Figure reigns = Reigns();
  const Figure floor = BareEngine(reigns.gameSeconds);
  std::printf("headless reigns (%d seeds x 3 players x marching or not): %.0f game seconds in %.2f s wall, %.2f s CPU\n",
              kSeeds, reigns.gameSeconds, reigns.wallSeconds, reigns.cpuSeconds);
  std::printf("headless reign: %.0f game seconds per wall second, %.0f per CPU second (yardstick: %.0f on one core)\n",
              reigns.PerWallSecond(), reigns.PerCpuSecond(), kTarget);
  std::printf("bare engine, empty scene, same ticks: %.0f game seconds per wall second, %.0f per CPU second\n",
              floor.PerWallSecond(), floor.PerCpuSecond());
  std::printf("reign / yardstick: %.2f wall, %.2f CPU\n", reigns.PerWallSecond() / kTarget,
              reigns.PerCpuSecond() / kTarget);
  return 0;
}
