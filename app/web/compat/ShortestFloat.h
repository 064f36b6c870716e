// Shortest round-trip text of a float or double, as std::to_chars writes it with
// no format given. Used where the C++ library lacks the floating overloads.
#pragma once
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace zentravia_web {

template <class T>
T ReadBack(const char* text) {
  if constexpr (sizeof(T) == sizeof(float)) return std::strtof(text, nullptr);
  else return std::strtod(text, nullptr);
}

// maxDigits: enough significant digits to tell any two values of T apart.
template <class T, class Result = decltype(std::to_chars(nullptr, nullptr, 0))>
Result ShortestToChars(char* first, char* last, T value, int maxDigits) {
  std::string text;
  if (std::signbit(value)) text = "-";
  if (std::isnan(value)) text += "nan";
  else if (std::isinf(value)) text += "inf";
  else if (value == 0) text += "0";
  else {
    char scientific[40];
    for (int digits = 1; digits <= maxDigits; ++digits) {
      std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(std::fabs(value)));
      if (ReadBack<T>(scientific) == std::fabs(value)) break;
    }
    // "d.ddde±XX" → its significant digits and the power of ten of the first
    const char* e = std::strchr(scientific, 'e');
    std::string mantissa(scientific, static_cast<std::size_t>(e - scientific));
    const int exponent = std::atoi(e + 1);
    if (mantissa.size() > 1) mantissa.erase(1, 1);
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
    const int count = static_cast<int>(mantissa.size());

    std::string sci = mantissa.substr(0, 1);
    if (count > 1) sci += "." + mantissa.substr(1);
    char power[8];
    std::snprintf(power, sizeof power, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    sci += power;

    // A whole number in fixed notation is written exactly, every digit of it,
    // not as the shortest digits padded with zeros.
    std::string fixed;
    if (exponent < 0) {
      fixed = "0." + std::string(-exponent - 1, '0') + mantissa;
    } else if (exponent + 1 >= count) {
      char whole[320];
      std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(std::fabs(value)));
      fixed = whole;
    }
    else {
      fixed = mantissa.substr(0, exponent + 1) + "." + mantissa.substr(exponent + 1);
    }
    text += fixed.size() <= sci.size() ? fixed : sci;
  }
  if (static_cast<std::ptrdiff_t>(text.size()) > last - first) return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc{}};
}

}  // namespace zentravia_web
