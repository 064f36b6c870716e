/*
 * Checks the command line from both ends: bad ones go through the whole program, which must refuse
 * them with a status and a reason, and good ones go through the parser alone, whose fields are
 * then read. The refused lines sit in one table, so a new rule needs only a new row. The last test
 * holds the help text to the list of options.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Options.h"
#include "app/Program.h"

namespace {

using app_tests::CommandLine;

// One whole second past the longest run allowed. It is defined above the table because the rows
// copy it while they are being initialised, and within a file that happens in order of definition.
const std::string kOverTheLimit = std::to_string(static_cast<long>(app::kMaxSeconds) + 1);

struct Refused {
  std::vector<std::string> args;
  const char* says;  // part of the message on stderr
};

// Several numbers are picked to catch a silent wrap: 18446744073709551616 is 2^64, one past the
// largest seed; 4294968576 is 2^32 + 1280 and would pass as a width of 1280 in 32 bits; 4294967298
// is 2^32 + 2 and would pass as speed 2. Four hundred nines are too many for a double. A bare
// "--size 12" is told about its form, while a well-formed size with --headless is told about the
// pairing. The escape byte must come back as a question mark, so a message cannot drive the
// terminal.
const Refused kRefused[] = {
    {{"--frobnicate"}, "unknown option --frobnicate"},
    {{"--seconds"}, "--seconds needs a value"},
    {{"--headless", "--screenshot", "x.png"}, "--headless and --screenshot do not go together"},
    {{"--autoplay", "sometimes"}, "--autoplay is one of random, accept, decline, none"},
    {{"--seed", "-3"}, "--seed is a whole number"},
    {{"--seed", "18446744073709551616"}, "--seed is a whole number"},
    {{"--seed", "+5"}, "--seed is a whole number"},
    {{"--seed", " 5"}, "--seed is a whole number"},
    {{"--seed", "5x"}, "--seed is a whole number"},
    {{"--headless", "--seconds", "nan"}, "--seconds is a plain number of seconds"},
    {{"--headless", "--seconds", "inf"}, "--seconds is a plain number of seconds"},
    {{"--headless", "--seconds", "0x10"}, "--seconds is a plain number of seconds"},
    {{"--headless", "--seconds", "1e3"}, "--seconds is a plain number of seconds"},
    {{"--headless", "--seconds", "-1"}, "--seconds is a plain number of seconds"},
    {{"--headless", "--seconds", ""}, "--seconds is a plain number of seconds"},
    {{"--headless", "--seconds", "12s"}, "--seconds is a plain number of seconds"},
    {{"--headless", "--seconds", kOverTheLimit}, "--seconds is a plain number of seconds"},
    {{"--screenshot", "a.png", "--seconds", "1e300"}, "--seconds is a plain number of seconds"},
    {{"--screenshot", "a.png", "--seconds", std::string(400, '9')}, "--seconds is a plain number of seconds"},
    {{"--headless", "--answer-after", "nan"}, "--answer-after is a plain number of seconds"},
    {{"--headless", "--answer-after", kOverTheLimit}, "--answer-after is a plain number of seconds"},
    {{"--screenshot", "a.png", "--answer-after", "3"}, "--answer-after only goes with --headless"},
    {{"--answer-after", "3"}, "--answer-after only goes with --headless"},
    {{"--size", "12"}, "--size is WxH"},
    {{"--screenshot", "a.png", "--size", "12"}, "--size is WxH"},
    {{"--screenshot", "a.png", "--size", "99999999999x720"}, "--size is WxH"},
    {{"--screenshot", "a.png", "--size", "4294968576x720"}, "--size is WxH"},
    {{"--screenshot", "a.png", "--size", "640x360junk"}, "--size is WxH"},
    {{"--screenshot", "a.png", "--size", "640x"}, "--size is WxH"},
    {{"--screenshot", "a.png", "--size", "640x9000"}, "--size is WxH"},
    {{"--data-dir", ""}, "--data-dir needs a folder"},
    {{"--screenshot", ""}, "--screenshot needs the name of a PNG file"},
    {{"--screenshot", "a.png", "--scene", ""}, "--scene needs a scene name"},
    {{"--headless", "--scene", "map"}, "--scene only goes with --screenshot"},
    {{"--scene", "map"}, "--scene only goes with --screenshot"},
    {{"--headless", "--size", "640x360"}, "--size only goes with --screenshot"},
    {{"--seconds", "5"}, "--seconds only goes with --headless or --screenshot"},
    {{"--screenshot", "a.png", "--autoplay", "accept"}, "--autoplay only goes with --headless"},
    {{"--screenshot", "a.png", "--move-soldiers"}, "--move-soldiers only goes with --headless"},
    {{"--seed", "\x1b[2J"}, "(not \"?[2J\")"},
    {{"--speed", "0"}, "--speed is a whole number from 1 to 8"},
    {{"--speed", "9"}, "--speed is a whole number from 1 to 8"},
    {{"--speed", "-2"}, "--speed is a whole number from 1 to 8"},
    {{"--speed", "2.5"}, "--speed is a whole number from 1 to 8"},
    {{"--speed", "4294967298"}, "--speed is a whole number from 1 to 8"},
    {{"--headless", "--speed", "2"}, "--speed only goes with the game's window"},
};

// The whole program is run rather than the parser, because the exit status and the choice of
// stream are part of what is checked.
TEST(ProgramOptions, BadCommandLinesAreRefusedWithAReasonAndStatusTwo) {
  for (const Refused& c : kRefused) {
    CommandLine line(c.args);
    std::ostringstream out, err;
    EXPECT_EQ(app::RunProgram(line.argc(), line.argv(), out, err), 2) << line.Quoted();
    // Only a part of the message is looked for, so the wording around it may change without
    // touching the table.
    EXPECT_NE(err.str().find(c.says), std::string::npos) << line.Quoted() << " told: " << err.str();
    // A refused line must leave standard output empty; the reason belongs on the error stream
    // alone.
    EXPECT_EQ(out.str(), "") << line.Quoted();
  }
}

// Each line is parsed into a fresh set of options, so the later checks also show which defaults
// hold when an option is left out.
TEST(ProgramOptions, GoodCommandLinesSayWhatWasAsked) {
  // The seed is 2^64 - 1, the largest that fits, and 86400 seconds is exactly the limit, which
  // shows that the limit itself is still accepted.
  CommandLine headless({"--headless", "--seed", "18446744073709551615", "--seconds", "86400", "--answer-after", "2.5",
                        "--autoplay", "accept", "--move-soldiers", "--data-dir", "/tmp/z"});
  std::string error;
  auto o = headless.Parse(error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->mode, app::Mode::Headless);
  EXPECT_EQ(o->seed, 18446744073709551615ull);
  EXPECT_TRUE(o->seedGiven);
  EXPECT_EQ(o->seconds, app::kMaxSeconds);
  // Exact comparison is sound here, since 2.5 and the 0.5 used below have exact binary forms.
  EXPECT_EQ(o->answerAfter, 2.5);
  EXPECT_EQ(o->autoplay, "accept");
  EXPECT_TRUE(o->moveSoldiers);
  EXPECT_EQ(o->dataDir, "/tmp/z");

  CommandLine shot({"--screenshot", "a.png", "--size", "640x360", "--scene", "LoadingScreen", "--seconds", "0.5"});
  o = shot.Parse(error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->mode, app::Mode::Screenshot);
  EXPECT_EQ(o->screenshotFile, "a.png");
  EXPECT_EQ(o->width, 640);
  EXPECT_EQ(o->height, 360);
  EXPECT_EQ(o->scene, "LoadingScreen");
  EXPECT_EQ(o->seconds, 0.5);
  EXPECT_FALSE(o->seedGiven);

  // Seed 0 is a real choice: seedGiven, not the seed's value, tells it from no seed at all. With
  // neither --headless nor --screenshot the mode is Play, the one in which --speed is allowed.
  CommandLine play({"--seed", "0", "--data-dir", "d", "--speed", "8"});
  o = play.Parse(error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->mode, app::Mode::Play);
  EXPECT_TRUE(o->seedGiven);
  EXPECT_EQ(o->speed, 8);
  EXPECT_EQ(shot.Parse(error)->speed, 1) << "the clock keeps the wall's pace unless told";
  EXPECT_EQ(o->answerAfter, -1) << "the automatic player keeps its own pace unless told";
}

// Help counts as success, so the status is 0 and the text goes to standard output. The list is
// kept by hand: a new option has to be added here to be covered.
TEST(ProgramOptions, TheHelpNamesEveryOption) {
  CommandLine help({"--help"});
  std::ostringstream out, err;
  EXPECT_EQ(app::RunProgram(help.argc(), help.argv(), out, err), 0);
  for (const char* option : {"--headless", "--screenshot", "--seed", "--seconds", "--autoplay", "--answer-after",
                             "--move-soldiers", "--data-dir", "--scene", "--size", "--speed"})
    EXPECT_NE(out.str().find(option), std::string::npos) << option;
}

}  // namespace
