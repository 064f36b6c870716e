#pragma once
// Loudness as a listener hears it, after the broadcasters' meters: the signal
// passes the K-weighting (a shelf that lifts the presence range, a high-pass
// that forgets rumble), its power is taken over short blocks, and only the
// blocks that carry the sound count. The blocks are 50 ms rather than the
// broadcasters' 400, so one meter reads a 40 ms click and a minute of music.
// Only the standard library: the generator and the tests both read it.

#include <algorithm>
#include <cmath>
#include <vector>

namespace loudness {

// Every effect and every track of the game sits at this loudness, unless its
// peak would then pass the ceiling: such a piece ends a little quieter.
constexpr double kTargetLufs = -20.0;
constexpr double kCeilingDb = -1.0;

struct Levels {
  double peakDb = -180.0, lufs = -180.0;
};

inline double ToDb(double amplitude) { return amplitude > 1e-9 ? 20.0 * std::log10(amplitude) : -180.0; }
inline double FromDb(double db) { return std::pow(10.0, db / 20.0); }

class Biquad {
 public:
  Biquad(double b0, double b1, double b2, double a1, double a2) : b0_(b0), b1_(b1), b2_(b2), a1_(a1), a2_(a2) {}
  double Process(double x) {
    const double y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
  }

 private:
  double b0_, b1_, b2_, a1_, a2_;
  double z1_ = 0.0, z2_ = 0.0;
};

// The two stages of the K-weighting at any sample rate, from their analogue shapes.
inline Biquad PresenceShelf(int rate) {
  const double k = std::tan(3.14159265358979323846 * 1681.974450955533 / rate);
  const double q = 0.7071752369554196;
  const double vh = std::pow(10.0, 3.999843853973347 / 20.0), vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1.0 + k / q + k * k;
  return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
          2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}
inline Biquad RumbleCut(int rate) {
  const double k = std::tan(3.14159265358979323846 * 38.13547087602444 / rate);
  const double q = 0.5003270373238773;
  const double a0 = 1.0 + k / q + k * k;
  return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// Peak and gated loudness of mono samples in [-1, 1]. Blocks under -70 LUFS are
// silence; of the rest, those 10 LU under their mean are a tail and do not count.
inline Levels Measure(const std::vector<float>& samples, int rate) {
  Levels levels;
  float peak = 0.0f;
  for (float x : samples) peak = std::max(peak, std::fabs(x));
  levels.peakDb = ToDb(peak);
  Biquad shelf = PresenceShelf(rate), cut = RumbleCut(rate);
  const size_t block = static_cast<size_t>(std::max(1, rate / 20));
  std::vector<double> powers;
  double sum = 0.0;
  size_t n = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double y = cut.Process(shelf.Process(samples[i]));
    sum += y * y;
    if (++n == block || i + 1 == samples.size()) {
      powers.push_back(sum / static_cast<double>(n));
      sum = 0.0;
      n = 0;
    }
  }
  const auto lufsOf = [](double power) { return power > 0.0 ? -0.691 + 10.0 * std::log10(power) : -180.0; };
  const auto meanAbove = [&powers, &lufsOf](double gateLufs) {
    double total = 0.0;
    int counted = 0;
    for (double p : powers)
      if (lufsOf(p) >= gateLufs) {
        total += p;
        ++counted;
      }
    return counted > 0 ? total / counted : 0.0;
  };
  const double ungated = meanAbove(-70.0);
  if (ungated <= 0.0) return levels;
  levels.lufs = lufsOf(meanAbove(std::max(-70.0, lufsOf(ungated) - 10.0)));
  return levels;
}

// The gain that brings a piece to the target, held back by the ceiling.
inline double LevellingGain(const Levels& levels) {
  if (levels.lufs <= -180.0) return 1.0;
  return FromDb(std::min(kTargetLufs - levels.lufs, kCeilingDb - levels.peakDb));
}

}  // namespace loudness
