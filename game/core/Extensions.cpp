/*
 * Rounding, percentage and text helpers, most of them pure; GetRandomString draws from the
 * runtime's random source and ParameterLine reads the localized label.
 */
#include "game/core/Extensions.h"

#include <charconv>
#include <cmath>

#include "engine/Runtime.h"
#include "game/persistence/Localization.h"

namespace game {

namespace Extensions {

// Whole hundreds only: 30 percent of 250 is 30 * 2 = 60.
int GetPartsFromPercents(int whole, int percentage) { return percentage * (whole / 100); }

float GetPartsFromPercents(float whole, float percentage) { return whole / 100.0f * percentage; }

int RoundToEven(double value) { return static_cast<int>(std::nearbyint(value)); }

// 0.125 becomes 12.5, then 12, and so 0.12.
double RoundToDecimal(double value) { return std::nearbyint(value * 100.0) / 100.0; }

namespace {
template <class T>
std::string Shortest(T value) {
  // Negative zero compares equal to 0 and is caught here too.
  if (value == 0) return "0";  // no "-0" in front of the player
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no closing null, so the end pointer sets the length.
  return std::string(buffer, result.ptr);
}
}  // namespace

std::string ToText(float value) { return Shortest(value); }
std::string ToText(double value) { return Shortest(value); }

}  // namespace Extensions

namespace Tools {
std::string GetRandomString(const std::string& prefix, int amount) {
  return prefix + "_" + std::to_string(engine::Runtime::Current().random.Range(0, amount));
}
}  // namespace Tools

std::string ParameterLine(const std::string& key, const std::string& value) {
  return "\n" + Localization::GetLocalized(key) + ": " + value;
}

}  // namespace game
