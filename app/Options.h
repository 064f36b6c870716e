#pragma once
#include <optional>
#include <string>

namespace app {

enum class Mode { Play, Headless, Screenshot, Help };

struct Options {
  Mode mode = Mode::Play;
  unsigned long long seed = 0;
  bool seedGiven = false;
  double seconds = 0;
  std::string autoplay = "random";
  double answerAfter = -1;  // seconds the automatic player holds each card; negative: its own pace
  std::string dataDir;
  std::string screenshotFile;
  std::string scene = "map";
  int width = 1280, height = 720;
  bool moveSoldiers = false;
  int speed = 1;  // the game's clock runs this many times as fast as the wall's (a tester's short reign)
};

// The longest run the command line accepts: a whole day and night of play.
inline constexpr double kMaxSeconds = 86400;
// The fastest a played game's clock may run: a frame then steps at most as many
// ticks as a stalled one is allowed to catch up.
inline constexpr int kMaxSpeed = 8;

// Reads the command line; on a mistake returns nothing and fills `error`.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
const char* HelpText();

}  // namespace app
