#pragma once
#include <cstdint>

namespace engine {

// A seeded source of chance. Integers drawn from a and b lie in [a, b), b excluded;
// reals drawn from a and b lie in [a, b], both ends included. The mapping is our
// own (xoshiro256** with unbiased bounding), so the same seed plays the same game
// on every compiler and standard library.
class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }

  void Seed(uint64_t seed);
  uint64_t NextU64();

  // [a, b); when b <= a the answer is a.
  int Range(int a, int b);
  // [a, b], both ends included.
  float Range(float a, float b);
  double RangeD(double a, double b);
  // [0, 1], both ends included.
  double Value();
  // A chance of 1 in n: a draw in [0, n) equals zero.
  bool OneIn(int n) { return Range(0, n) == 0; }

 private:
  uint64_t s_[4];
};

}  // namespace engine
