// Reading a float or double as std::from_chars does: the C++20 grammar for each
// chars_format (no leading '+', no white space, no "0x" for hex), the longest
// number at the start, nothing changed when none is there or it is out of range.
// Used where the C++ library lacks the floating overloads.
#pragma once
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace zentravia_web {

inline bool IsDigitIn(char c, bool hex) {
  if (c >= '0' && c <= '9') return true;
  return hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
}

inline bool StartsWithWord(const char* p, const char* last, const char* word) {
  for (; *word; ++word, ++p)
    if (p == last || (*p | 0x20) != *word) return false;
  return true;
}

// `Format` and `Result` are the library's chars_format and from_chars_result.
template <class T, class Format, class Result>
Result FloatFromChars(const char* first, const char* last, T& value, Format format) {
  const bool fixedOnly = format == Format::fixed, scientificOnly = format == Format::scientific;
  const bool hex = format == Format::hex;
  const char* p = first;
  const bool negative = p != last && *p == '-';
  if (negative) ++p;
  if (StartsWithWord(p, last, "inf")) {
    p += StartsWithWord(p, last, "infinity") ? 8 : 3;
    value = negative ? -INFINITY : INFINITY;
    return {p, std::errc{}};
  }
  if (StartsWithWord(p, last, "nan")) {
    p += 3;
    // "nan(chars)" takes its brackets only when they close.
    if (p != last && *p == '(') {
      const char* q = p + 1;
      while (q != last && (IsDigitIn(*q, true) || (*q | 0x20) >= 'a' && (*q | 0x20) <= 'z' || *q == '_')) ++q;
      if (q != last && *q == ')') p = q + 1;
    }
    value = negative ? -NAN : NAN;
    return {p, std::errc{}};
  }
  const char* digits = p;
  int count = 0;
  for (; p != last && IsDigitIn(*p, hex); ++p) ++count;
  if (p != last && *p == '.') {
    ++p;
    for (; p != last && IsDigitIn(*p, hex); ++p) ++count;
  }
  if (count == 0) return {first, std::errc::invalid_argument};
  if (!fixedOnly && p != last && (hex ? (*p | 0x20) == 'p' : (*p | 0x20) == 'e')) {
    const char* q = p + 1;
    if (q != last && (*q == '+' || *q == '-')) ++q;
    if (q != last && IsDigitIn(*q, false)) {
      while (q != last && IsDigitIn(*q, false)) ++q;
      p = q;
    } else if (scientificOnly) {
      return {first, std::errc::invalid_argument};
    }
  } else if (scientificOnly) {
    return {first, std::errc::invalid_argument};
  }
  std::string text = negative ? "-" : "";
  if (hex) text += "0x";
  text.append(digits, p);
  errno = 0;
  char* end = nullptr;
  T read;
  if constexpr (sizeof(T) == sizeof(float)) read = std::strtof(text.c_str(), &end);
  else read = std::strtod(text.c_str(), &end);
  if (errno == ERANGE && (std::isinf(read) || read == 0)) return {p, std::errc::result_out_of_range};
  value = read;
  return {p, std::errc{}};
}

}  // namespace zentravia_web
