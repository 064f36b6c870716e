#pragma once
#include <string>

namespace game {

// Number helpers shared by the simulation.
namespace Extensions {
// percentage × (whole ÷ 100) with the division done first, in integers: 99 and 25 give 0.
int GetPartsFromPercents(int whole, int percentage);
// whole ÷ 100 × percentage, in reals.
float GetPartsFromPercents(float whole, float percentage);
// Nearest integer, halves to the even neighbour (12.5 → 12, 13.5 → 14).
int RoundToEven(double value);
// Rounds to hundredths, halves to the even neighbour.
double RoundToDecimal(double value);
// A real in its shortest text form: 1.3, -5, 0.55.
std::string ToText(float value);
std::string ToText(double value);
}  // namespace Extensions

namespace Tools {
// The prefix, "_" and a random integer in [0, amount): picks one of several text variants.
std::string GetRandomString(const std::string& prefix, int amount);
}  // namespace Tools

// A parameter line of the state descriptions: a line feed, the localized label, ": " and the value.
std::string ParameterLine(const std::string& key, const std::string& value);
inline std::string ParameterLine(const std::string& key, int value) { return ParameterLine(key, std::to_string(value)); }
inline std::string ParameterLine(const std::string& key, float value) { return ParameterLine(key, Extensions::ToText(value)); }
inline std::string ParameterLine(const std::string& key, double value) { return ParameterLine(key, Extensions::ToText(value)); }
inline std::string ParameterLine(const std::string& key, const char* value) { return ParameterLine(key, std::string(value)); }

}  // namespace game
