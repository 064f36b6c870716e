#include "app/Options.h"

#include <cstdlib>
#include <cstring>

namespace app {

const char* HelpText() {
  return "Zentravia - rule a small state between two large neighbours.\n"
         "\n"
         "Usage:\n"
         "  zentravia                       open the game window\n"
         "  zentravia --headless --seed N --seconds S [--autoplay random|accept|decline|none]\n"
         "                                  run a level without a window, S seconds of its clock, as fast as\n"
         "                                  the machine goes; prints one JSON line per day and a summary line\n"
         "  zentravia --screenshot FILE [--scene NAME] [--seconds S] [--seed N] [--size WxH]\n"
         "                                  render a scene without a display after S seconds and save a PNG\n"
         "\n"
         "Options:\n"
         "  --data-dir DIR     keep preferences, paintings, notes and the log under DIR\n"
         "  --seed N           the seed of the reign (same seed, same reign)\n"
         "  --seconds S        how long to run (headless, screenshot)\n"
         "  --autoplay MODE    how the automatic player answers: random, accept, decline or none\n"
         "  --move-soldiers    the automatic player also marches its soldiers\n"
         "  --scene NAME       the scene to render (map, LoadingScreen)\n"
         "  --size WxH         screenshot size in pixels (default 1280x720)\n"
         "  --help             this text\n";
}

namespace {
bool ParseNumber(const char* text, double& out) {
  char* end = nullptr;
  out = std::strtod(text, &end);
  return end && *end == '\0' && end != text;
}
bool ParseSeed(const char* text, unsigned long long& out) {
  char* end = nullptr;
  out = std::strtoull(text, &end, 10);
  return end && *end == '\0' && end != text && text[0] != '-';
}
}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
  Options o;
  bool headless = false, screenshot = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) {
        error = arg + " needs a value";
        return nullptr;
      }
      return argv[++i];
    };
    if (arg == "--help" || arg == "-h") {
      o.mode = Mode::Help;
      return o;
    } else if (arg == "--headless") {
      headless = true;
    } else if (arg == "--move-soldiers") {
      o.moveSoldiers = true;
    } else if (arg == "--screenshot") {
      const char* v = value();
      if (!v) return std::nullopt;
      screenshot = true;
      o.screenshotFile = v;
    } else if (arg == "--seed") {
      const char* v = value();
      if (!v || !ParseSeed(v, o.seed)) {
        if (error.empty()) error = "--seed needs a whole number";
        return std::nullopt;
      }
      o.seedGiven = true;
    } else if (arg == "--seconds") {
      const char* v = value();
      if (!v || !ParseNumber(v, o.seconds) || o.seconds < 0) {
        if (error.empty()) error = "--seconds needs a number of seconds";
        return std::nullopt;
      }
    } else if (arg == "--autoplay") {
      const char* v = value();
      if (!v) return std::nullopt;
      o.autoplay = v;
      if (o.autoplay != "random" && o.autoplay != "accept" && o.autoplay != "decline" && o.autoplay != "none") {
        error = "--autoplay is one of random, accept, decline, none";
        return std::nullopt;
      }
    } else if (arg == "--data-dir") {
      const char* v = value();
      if (!v) return std::nullopt;
      o.dataDir = v;
    } else if (arg == "--scene") {
      const char* v = value();
      if (!v) return std::nullopt;
      o.scene = v;
    } else if (arg == "--size") {
      const char* v = value();
      if (!v || std::sscanf(v, "%dx%d", &o.width, &o.height) != 2 || o.width < 64 || o.height < 64 || o.width > 8192 ||
          o.height > 8192) {
        if (error.empty()) error = "--size is WxH, for example 1280x720";
        return std::nullopt;
      }
    } else {
      error = "unknown option " + arg + " (see --help)";
      return std::nullopt;
    }
  }
  if (headless && screenshot) {
    error = "--headless and --screenshot do not go together";
    return std::nullopt;
  }
  if (headless) o.mode = Mode::Headless;
  if (screenshot) o.mode = Mode::Screenshot;
  return o;
}

}  // namespace app
