/*
 * These tests pin down how a moment, counted in ticks from the start of year 1, turns into stored
 * text and back, and how calendar days map onto those ticks. Fixed texts guard the stored form
 * itself, while round trips check that encoding and decoding agree at the ends of the range. The
 * day tests build on the same ticks, and the last one covers which dates count as real.
 */
#include "game/persistence/DateCode.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

namespace {

namespace Code = game::DateCode;
using engine::CalendarDate;

// A tick is 100 nanoseconds, so kLast ends in seven nines after the seconds.
constexpr int64_t k2001 = 631'139'040'000'000'000;  // 2001-01-01 00:00 in ticks
constexpr int64_t kLast = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

// The stored text is the signed code with the top bit set: the first tick of year 1
// is the smallest 64-bit number, and 2001 lies that many ticks above it.
TEST(DateCode, AMomentIsWrittenWithTheTopBitSet) {
  // Literal texts are compared here because a round trip would still pass if both directions
  // changed together, and saves already written would then be misread. For 2001:
  // 631139040000000000 - 9223372036854775808 = -8592232996854775808.
  EXPECT_EQ(Code::Encode(0), "-9223372036854775808");
  EXPECT_EQ(Code::Encode(k2001), "-8592232996854775808");
  EXPECT_EQ(Code::Ticks({2001, 1, 1}), k2001);
}

TEST(DateCode, EveryMomentReadsBackAsItself) {
  // Zero and kLast are the two ends of the range, and the half day checks that the time of day
  // survives too.
  for (int64_t ticks : {int64_t{0}, int64_t{1}, k2001, k2001 + Code::kTicksPerDay / 2, Code::NowTicks(), kLast}) {
    const auto back = Code::Decode(Code::Encode(ticks));
    ASSERT_TRUE(back) << ticks;
    EXPECT_EQ(*back, ticks);
  }
}

// A code written without the mark (a moment taken in UTC) still names its moment.
TEST(DateCode, ACodeWithoutTheLocalMarkReadsAsTheSameMoment) {
  // An empty result also fails this comparison, since an empty optional never equals a number.
  EXPECT_EQ(Code::Decode(std::to_string(k2001)), k2001);
}

TEST(DateCode, ATextThatIsNoCodeNamesNoMoment) {
  // The whole text must be a plain number: spaces on either side, a plus sign, an exponent or a
  // hex prefix refuse it. The twenty nines do not fit in 64 bits.
  for (const char* bad : {"", "yesterday", "12 ", " 12", "+12", "1e18", "0x10", "-", "99999999999999999999",
                          // one tick past the last moment the code can name
                          "3155378976000000000"})
    EXPECT_FALSE(Code::Decode(bad)) << '"' << bad << '"';
}

TEST(DateCode, NowIsTheSystemClocksMoment) {
  const int64_t unixSeconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  // The clock is read twice and both readings are cut to whole seconds, so a small difference is
  // allowed.
  const int64_t fromNow = (Code::NowTicks() - Code::Ticks({1970, 1, 1})) / Code::kTicksPerSecond;
  EXPECT_LE(std::abs(fromNow - unixSeconds), 2);
}

TEST(DateCode, EveryDayReadsBackFromAnyMomentOfIt) {
  const CalendarDate days[] = {{1, 1, 1},      {1600, 2, 29}, {1900, 2, 28}, {1900, 3, 1}, {1970, 1, 1},
                               {2000, 2, 29},  {2024, 12, 31}, {2026, 3, 1},  {2100, 3, 1}, {9999, 12, 31}};
  for (const auto& day : days) {
    // The first and last tick of a day must both give that day; one tick more would be the next.
    for (int64_t moment : {Code::Ticks(day), Code::Ticks(day) + Code::kTicksPerDay - 1}) {
      const CalendarDate back = Code::DayOf(moment);
      EXPECT_EQ(Code::Iso(back), Code::Iso(day)) << moment;
    }
  }
  EXPECT_EQ(Code::Iso(*Code::DecodeDay(Code::Encode(Code::Ticks({2024, 2, 29}) + Code::kTicksPerDay - 1))),
            "2024-02-29");
  EXPECT_EQ(Code::EncodeDay({2024, 2, 29}), Code::Encode(Code::Ticks({2024, 2, 29})));
  EXPECT_FALSE(Code::DecodeDay("the day before tomorrow"));
  // 2000 is divisible by 400 and has a 29 February, so two days lie between these dates; 1900 is
  // divisible by 100 only and has one.
  EXPECT_EQ(Code::DayNumber({2000, 3, 1}) - Code::DayNumber({2000, 2, 28}), 2);
  EXPECT_EQ(Code::DayNumber({1900, 3, 1}) - Code::DayNumber({1900, 2, 28}), 1);
}

TEST(DateCode, OnlyDaysOfTheCalendarAreValid) {
  struct Case {
    CalendarDate day;
    bool valid;
  };
  // Each refused date breaks a single rule: the leap day, the length of April, a month of 13 or 0,
  // a day of 0, or a year outside 1 to 9999.
  const Case cases[] = {{{2000, 2, 29}, true}, {{1900, 2, 29}, false}, {{2023, 2, 29}, false},
                        {{2024, 4, 31}, false}, {{2024, 13, 1}, false}, {{2024, 0, 1}, false},
                        {{2024, 1, 0}, false},  {{0, 12, 31}, false},   {{10000, 1, 1}, false},
                        {{9999, 12, 31}, true}};
  for (const auto& c : cases) EXPECT_EQ(Code::IsValid(c.day), c.valid) << Code::Iso(c.day);
}

}  // namespace
