/*
 * Turns the command line into Options by way of one table, kOptions, whose rows say which modes
 * read an option, whether a value follows it, how that value is read and what to say when it does
 * not read. ParseOptions goes through the words from left to right, finds each row and lets its
 * reader write into the Options. Whether the options suit the mode is checked only after the last
 * word, since the mode may be named after the options that depend on it. The first mistake ends
 * the parse with a message and no Options.
 */
#include "app/Options.h"

#include <cctype>
#include <charconv>
#include <set>
#include <string_view>

namespace app {

namespace {

// The cast keeps the text at 86400, where std::to_string of a double would give 86400.000000. It
// stands above kSecondsMistake and kOptions because globals of one source file are initialised in
// order and both build on it.
const std::string kLimit = std::to_string(static_cast<long>(kMaxSeconds));

// The modes that read an option: any other mode would ignore it without a word,
// and a player who typed it deserves to hear so.
enum Modes : unsigned { kPlay = 1, kHeadless = 2, kScreenshot = 4, kEveryMode = kPlay | kHeadless | kScreenshot };

// Help falls under the default too, but ParseOptions returns before it would ask for that bit.
unsigned ModeBit(Mode mode) {
  switch (mode) {
    case Mode::Headless:
      return kHeadless;
    case Mode::Screenshot:
      return kScreenshot;
    default:
      return kPlay;
  }
}

// Masks are compared whole. An option for every mode passes each mode check and is never named
// here, so the last line serves just the headless and screenshot pair; a row with another mix of
// modes needs its own text.
std::string ModeNames(unsigned modes) {
  if (modes == kHeadless) return "--headless";
  if (modes == kScreenshot) return "--screenshot";
  if (modes == kPlay) return "the game's window, not with --headless or --screenshot";
  return "--headless or --screenshot";
}

// std::from_chars stops at the first character it cannot use and still reports success, so "12ab"
// reads as 12; comparing the end with the text's own end refuses it.
bool Whole(std::string_view text, const char* end) { return !text.empty() && end == text.data() + text.size(); }

// No leading space or plus sign is taken, a minus fails for an unsigned number, and a number too
// large for the type comes back as an error. After a false return `out` may still have changed, as
// with "12ab".
template <class Number>
bool ReadWhole(std::string_view text, Number& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && Whole(text, end);
}

// Plain decimals only: strtod would also take "nan", "inf", "1e9" and "0x10".
bool ReadSeconds(std::string_view text, double& out) {
  // Asking for a digit first turns away "-1", ".5", "nan" and "inf". The fixed format below stops
  // at the letter in "1e9" and "0x10", and Whole then refuses them.
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) return false;
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (ec != std::errc() || !Whole(text, end) || value > kMaxSeconds) return false;
  out = value;
  return true;
}

bool ReadSize(std::string_view text, Options& o) {
  // Splits at the first x, so "1280x720" gives 1280 and 720, while "1x2x3" leaves "2x3" for the
  // height, which does not read whole.
  const size_t x = text.find('x');
  int width = 0, height = 0;
  if (x == std::string_view::npos || !ReadWhole(text.substr(0, x), width) || !ReadWhole(text.substr(x + 1), height))
    return false;
  const auto fits = [](int side) { return side >= 64 && side <= 8192; };
  if (!fits(width) || !fits(height)) return false;
  o.width = width;
  o.height = height;
  return true;
}

struct OptionRule {
  std::string_view name;
  unsigned modes;
  bool takesValue;
  // A plain function pointer, so the readers in the table cannot capture anything; all they work
  // on comes in through the arguments.
  bool (*read)(Options&, std::string_view value);
  std::string mistake;  // follows the option's name when its value does not read
};

const std::string kSecondsMistake = " is a plain number of seconds from 0 to " + kLimit + ", such as 600 or 2.5";

const OptionRule kOptions[] = {
    {"--headless", kHeadless, false,
     [](Options& o, std::string_view) {
       o.mode = Mode::Headless;
       return true;
     },
     ""},
    {"--screenshot", kScreenshot, true,
     [](Options& o, std::string_view v) {
       o.mode = Mode::Screenshot;
       o.screenshotFile = v;
       return !v.empty();
     },
     " needs the name of a PNG file"},
    {"--seed", kEveryMode, true, [](Options& o, std::string_view v) { return o.seedGiven = ReadWhole(v, o.seed); },
     " is a whole number from 0 to 18446744073709551615"},
    {"--seconds", kHeadless | kScreenshot, true,
     [](Options& o, std::string_view v) { return ReadSeconds(v, o.seconds); }, kSecondsMistake},
    {"--answer-after", kHeadless, true, [](Options& o, std::string_view v) { return ReadSeconds(v, o.answerAfter); },
     kSecondsMistake},
    {"--autoplay", kHeadless, true,
     [](Options& o, std::string_view v) {
       // Stored before it is checked, which does no harm because a false return makes ParseOptions
       // drop the whole Options.
       o.autoplay = v;
       return v == "random" || v == "accept" || v == "decline" || v == "none";
     },
     " is one of random, accept, decline, none"},
    {"--move-soldiers", kHeadless, false,
     [](Options& o, std::string_view) {
       o.moveSoldiers = true;
       return true;
     },
     ""},
    {"--data-dir", kEveryMode, true,
     [](Options& o, std::string_view v) {
       o.dataDir = v;
       return !v.empty();
     },
     " needs a folder"},
    {"--scene", kScreenshot, true,
     [](Options& o, std::string_view v) {
       o.scene = v;
       return !v.empty();
     },
     " needs a scene name (map, Start, LoadingScreen, Credits, News, Event, Achievements, HallOfFame, Diary, Settings, Business, Endings, Tutorial, Encyclopedia, Office)"},
    {"--size", kScreenshot, true, [](Options& o, std::string_view v) { return ReadSize(v, o); },
     " is WxH, for example 1280x720, each side from 64 to 8192 pixels"},
    {"--speed", kPlay, true,
     [](Options& o, std::string_view v) { return ReadWhole(v, o.speed) && o.speed >= 1 && o.speed <= kMaxSpeed; },
     " is a whole number from 1 to " + std::to_string(kMaxSpeed)},
};

// A value goes back to the terminal it came from: no control characters.
std::string Shown(std::string_view value) {
  // The cast below matters for bytes above 127, as in UTF-8 text: a negative char passed to
  // iscntrl is undefined behaviour.
  std::string shown(value);
  for (char& c : shown)
    if (std::iscntrl(static_cast<unsigned char>(c))) c = '?';
  return shown;
}

// Names must match exactly, so "--seed=7" is unknown; the value has to be the next word.
const OptionRule* FindOption(std::string_view name) {
  for (const OptionRule& rule : kOptions)
    if (rule.name == name) return &rule;
  return nullptr;
}

}  // namespace

// Built at the first call and kept for the program's life, so the returned pointer stays good. The
// limits come from the constants, but the scene names are written out both here and in the --scene
// row and must be changed together.
const char* HelpText() {
  static const std::string text =
      "Zentravia - rule a small state between two large neighbours.\n"
      "\n"
      "Usage:\n"
      "  zentravia [--seed N] [--data-dir DIR] [--speed N]\n"
      "                                  open the game window\n"
      "  zentravia --headless --seed N --seconds S [--autoplay random|accept|decline|none]\n"
      "            [--answer-after S] [--move-soldiers]\n"
      "                                  run a level without a window, S seconds of its clock, as fast as\n"
      "                                  the machine goes; prints one JSON line per day and a summary line\n"
      "  zentravia --screenshot FILE [--scene NAME] [--seconds S] [--seed N] [--size WxH]\n"
      "                                  render a scene without a display after S seconds and save a PNG\n"
      "\n"
      "Options:\n"
      "  --data-dir DIR     keep preferences, paintings, notes, the hall of fame and the log under\n"
      "                     DIR; without it a headless run or a screenshot keeps no file at all\n"
      "  --seed N           the seed of the reign (same seed, same reign); without it a seed is drawn,\n"
      "                     and a headless run names it in its summary line\n"
      "  --seconds S        how long to run (headless, screenshot), at most " +
      kLimit +
      "\n"
      "  --autoplay MODE    how the automatic player answers: random, accept, decline or none\n"
      "  --answer-after S   the automatic player holds each card S seconds of game time before answering\n"
      "  --move-soldiers    the automatic player also marches its soldiers\n"
      "  --scene NAME       the scene to render (map, Start, LoadingScreen, Credits, News, Event, Achievements, HallOfFame, Diary, Settings, Business, Endings, Tutorial, Encyclopedia, Office)\n"
      "  --size WxH         screenshot size in pixels (default 1280x720)\n"
      "  --speed N          the game's clock runs N times as fast, from 1 to " +
      std::to_string(kMaxSpeed) +
      " (a short reign for a tester)\n"
      "  --help             this text\n"
      "\n"
      "A mistake on the command line is told on stderr and ends the program with status 2.\n";
  return text.c_str();
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
  Options o;
  std::set<std::string_view> given;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Help wins over whatever follows it and skips the mode checks, but a mistake earlier on the
    // line is reported first.
    if (arg == "--help" || arg == "-h") {
      o.mode = Mode::Help;
      return o;
    }
    const OptionRule* rule = FindOption(arg);
    if (!rule) {
      error = "unknown option " + Shown(arg) + " (see --help)";
      return std::nullopt;
    }
    if (rule->takesValue && i + 1 >= argc) {
      error = std::string(arg) + " needs a value";
      return std::nullopt;
    }
    // The next word is the value whatever it looks like: "--seed --headless" tries to read
    // "--headless" as a number and fails.
    const std::string_view value = rule->takesValue ? argv[++i] : "";
    if (!rule->read(o, value)) {
      error = std::string(arg) + rule->mistake + " (not \"" + Shown(value) + "\")";
      return std::nullopt;
    }
    // A set, so a repeated option counts once, while its reader ran each time: "--seed 3 --seed 5"
    // leaves 5.
    given.insert(rule->name);
  }
  // The mode holds just the later of the two, so the set is asked instead. Without this check the
  // loop below would complain that --headless only goes with --headless.
  if (given.count("--headless") && given.count("--screenshot")) {
    error = "--headless and --screenshot do not go together";
    return std::nullopt;
  }
  for (std::string_view name : given) {
    // FindOption cannot return null here, as the names in the set came from the table. With
    // "--seconds 60" alone the mode is still Play, whose bit is not in that row, and the message
    // names --headless or --screenshot.
    const OptionRule& rule = *FindOption(name);
    if (!(rule.modes & ModeBit(o.mode))) {
      error = std::string(name) + " only goes with " + ModeNames(rule.modes);
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace app
