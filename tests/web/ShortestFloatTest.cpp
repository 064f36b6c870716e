// The browser build writes floats through its own shortest-form to_chars; the
// desktop's C++ library has the real one, so the two must agree character for
// character, or a figure would read differently in the browser.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "app/web/compat/ShortestFloat.h"

namespace {

template <class T>
std::string Library(T value) {
  char buffer[64];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

template <class T>
std::string Ours(T value) {
  char buffer[64];
  const int digits = sizeof(T) == sizeof(float) ? 9 : 17;
  return std::string(buffer, zentravia_web::ShortestToChars(buffer, buffer + sizeof buffer, value, digits).ptr);
}

TEST(ShortestFloat, ChosenValuesReadAsTheLibraryWritesThem) {
  // Ties between fixed and scientific, powers of ten at both ends, the
  // neighbours of zero and of the largest value, and a budget's usual figures.
  const double doubles[] = {0.0, -0.0, 1.0, -1.5, 0.1, 0.2 + 0.1, 1e6, 1234567.0, 1e-4, 0.001, 1e-5,
                            123456789012345678.0, 1e21, 1e22, 5e-324, 2.2250738585072014e-308,
                            std::numeric_limits<double>::max(), 100.0, 12.5, 1e15, 1e16, 1e17,
                            std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
  for (double d : doubles) EXPECT_EQ(Ours(d), Library(d)) << d;
  const float floats[] = {0.0f, -0.0f, 0.1f, 0.3f, 1e6f, 1e7f, 16777216.0f, 3.4028235e38f, 1e-45f,
                          1.17549435e-38f, 2.5f, 99.99f, 0.05f, 1e-3f, 1e-4f};
  for (float f : floats) EXPECT_EQ(Ours(f), Library(f)) << f;
}

TEST(ShortestFloat, RandomBitPatternsReadAsTheLibraryWritesThem) {
  std::mt19937_64 bits(20261225);
  int compared = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t b = bits();
    double d;
    std::memcpy(&d, &b, sizeof d);
    float f;
    const std::uint32_t b32 = static_cast<std::uint32_t>(b >> 32);
    std::memcpy(&f, &b32, sizeof f);
    if (d == d) {  // NaN's sign and payload are the library's own business
      ASSERT_EQ(Ours(d), Library(d));
      ++compared;
    }
    if (f == f) ASSERT_EQ(Ours(f), Library(f));
  }
  EXPECT_GT(compared, 19000);
}

TEST(ShortestFloat, TooSmallABufferIsRefusedWithoutWritingPastIt) {
  char buffer[8];
  std::memset(buffer, 'x', sizeof buffer);
  const auto result = zentravia_web::ShortestToChars(buffer, buffer + 4, 123456.0, 17);
  EXPECT_EQ(result.ec, std::errc::value_too_large);
  EXPECT_EQ(result.ptr, buffer + 4);
  EXPECT_EQ(std::string(buffer, 8), "xxxxxxxx");
  const auto fits = zentravia_web::ShortestToChars(buffer, buffer + 6, 123456.0, 17);
  EXPECT_EQ(fits.ec, std::errc{});
  EXPECT_EQ(std::string(buffer, fits.ptr), "123456");
}

}  // namespace
