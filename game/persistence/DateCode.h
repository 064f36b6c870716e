#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Platform.h"

// Moments the game keeps in the preferences and its files: the decimal text of a
// signed 64-bit code, 100-nanosecond ticks since 0001-01-01 00:00 with the top bit
// set to mark the moment as the player's local time. The ticks count UTC.
namespace game::DateCode {

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

// Now, in ticks.
int64_t NowTicks();
std::string Encode(int64_t ticks);
// The ticks of a stored code; nothing when the text is no such code.
std::optional<int64_t> Decode(const std::string& text);

// Days since 0001-01-01 (that day is 0) in the proleptic Gregorian calendar.
int64_t DayNumber(const engine::CalendarDate& date);
// The midnight that begins a day, in ticks.
int64_t Ticks(const engine::CalendarDate& date);
// The day a moment falls on.
engine::CalendarDate DayOf(int64_t ticks);
// A day kept as the code of its midnight, and read back from the code of any moment of it.
std::string EncodeDay(const engine::CalendarDate& date);
std::optional<engine::CalendarDate> DecodeDay(const std::string& text);
// A day the calendar has, between 0001-01-01 and 9999-12-31.
bool IsValid(const engine::CalendarDate& date);
// "2026-01-31", for players and logs alike.
std::string Iso(const engine::CalendarDate& date);

}  // namespace game::DateCode
