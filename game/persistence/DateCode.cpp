/*
 * Converts between calendar dates, 100-nanosecond ticks and the decimal text stored for them. A
 * date becomes a day number and then ticks; DayOf runs the same arithmetic backwards. Encode adds
 * a mark bit that Decode strips again, so callers work with plain ticks.
 */
#include "game/persistence/DateCode.h"

#include <charconv>
#include <chrono>
#include <cstdio>

namespace game::DateCode {

namespace {

constexpr uint64_t kLocalMark = 1ull << 63;
// The two top bits say how the moment was taken; the rest are its ticks.
constexpr uint64_t kTicksMask = (1ull << 62) - 1;
// The 719,162 days from 0001-01-01 to 1970-01-01, times the ticks in a day.
constexpr int64_t kUnixEpoch = 621'355'968'000'000'000;
// 9999-12-31 23:59:59.9999999, the last moment the code can name.
constexpr int64_t kLastTick = 3'155'378'975'999'999'999;

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysIn(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

}  // namespace

int64_t NowTicks() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return kUnixEpoch + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

// The mark is the sign bit, so the text is negative: 0 ticks become "-9223372036854775808".
std::string Encode(int64_t ticks) {
  return std::to_string(static_cast<int64_t>(static_cast<uint64_t>(ticks) | kLocalMark));
}

// The whole text must be one number in 64-bit range; trailing characters or a leading blank fail
// it. Masking makes the ticks non-negative, with or without the mark.
std::optional<int64_t> Decode(const std::string& text) {
  int64_t code = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, code);
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  const auto ticks = static_cast<int64_t>(static_cast<uint64_t>(code) & kTicksMask);
  if (ticks > kLastTick) return std::nullopt;
  return ticks;
}

bool IsValid(const engine::CalendarDate& date) {
  // The month is tested before DaysIn uses it as a table index.
  return date.year >= 1 && date.year <= 9999 && date.month >= 1 && date.month <= 12 && date.day >= 1 &&
         date.day <= DaysIn(date.year, date.month);
}

// Counted in eras of 400 years from 0000-03-01, so that a leap day ends its year.
int64_t DayNumber(const engine::CalendarDate& date) {
  // January and February count with the year before. For 0001-01-01 that gives y 0, mp 10 and doy
  // 306, and the final 306 taken off leaves day 0.
  const int64_t y = date.month <= 2 ? date.year - 1 : date.year;
  const int64_t era = y / 400;
  const int64_t yoe = y - era * 400;
  const int64_t mp = date.month > 2 ? date.month - 3 : date.month + 9;
  // The fraction yields the days before each month counted from March: 0, 31, 61, 92 and so on.
  const int64_t doy = (153 * mp + 2) / 5 + date.day - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 306;
}

int64_t Ticks(const engine::CalendarDate& date) { return DayNumber(date) * kTicksPerDay; }

engine::CalendarDate DayOf(int64_t ticks) {
  const int64_t z = ticks / kTicksPerDay + 306;  // days since 0000-03-01
  const int64_t era = z / 146097;
  const int64_t doe = z - era * 146097;
  // Leap days are taken out before dividing by 365. The era's last day, 146096, gives (146096 -
  // 100 + 4 - 1) / 365 = 399; without the corrections it would give 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

std::string EncodeDay(const engine::CalendarDate& date) { return Encode(Ticks(date)); }

std::optional<engine::CalendarDate> DecodeDay(const std::string& text) {
  const auto ticks = Decode(text);
  if (!ticks) return std::nullopt;
  return DayOf(*ticks);
}

std::string Iso(const engine::CalendarDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

}  // namespace game::DateCode
