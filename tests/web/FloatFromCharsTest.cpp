// The browser build reads floats through its own from_chars; the desktop's C++
// library has the real one, and the two must take the same characters, give the
// same value and refuse the same texts (a corrupt number in a file must not read
// as something else in the browser).
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "app/web/compat/FloatFromChars.h"

namespace {

template <class T>
std::string Outcome(const std::string& text, std::chars_format format, bool ours) {
  T value = static_cast<T>(-12345.0);  // untouched on a refusal
  const char* first = text.data();
  const auto result = ours ? zentravia_web::FloatFromChars<T, std::chars_format, std::from_chars_result>(
                                 first, first + text.size(), value, format)
                           : std::from_chars(first, first + text.size(), value, format);
  std::string shown = std::to_string(result.ptr - first) + " " + std::make_error_code(result.ec).message() + " ";
  if (std::isnan(value)) return shown + (std::signbit(value) ? "-nan" : "nan");
  char buffer[64];
  return shown + std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

TEST(FloatFromChars, ReadsAndRefusesAsTheLibraryDoes) {
  const char* texts[] = {"0", "-0", "1", "12.5", ".5", "5.", ".", "-", "+1", " 1", "1e5", "1E-5", "1e", "1e+",
                         "1e+x", "2.5e3kg", "0x1p3", "1p3", "1.8p-2", "ff", "1ff", "inf", "-Infinity", "infin",
                         "nan", "NaN(123)", "nan(", "nan()", "1e400", "-1e400", "1e-400", "4.9e-324",
                         "3.4028236e38", "0.000000000000000000000000000000000000000000001", "123456789012345678901234567890",
                         "17.25abc", "00012", "1..2", "e5", "", "-.", "6.02214076e23", "1e-39"};
  const std::chars_format formats[] = {std::chars_format::general, std::chars_format::fixed,
                                       std::chars_format::scientific, std::chars_format::hex};
  for (const std::chars_format format : formats)
    for (const char* text : texts) {
      EXPECT_EQ(Outcome<double>(text, format, true), Outcome<double>(text, format, false))
          << "double \"" << text << "\" format " << static_cast<int>(format);
      EXPECT_EQ(Outcome<float>(text, format, true), Outcome<float>(text, format, false))
          << "float \"" << text << "\" format " << static_cast<int>(format);
    }
}

}  // namespace
