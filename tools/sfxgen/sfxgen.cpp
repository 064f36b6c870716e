// sfxgen: synthesises every sound effect and every music track of Zentravia.
//
//   sfxgen OUT_DIR     writes OUT_DIR/Sounds/<name>.wav       (effects, 44100 Hz)
//                      and    OUT_DIR/Music/Music/<name>.wav  (music,   22050 Hz)
//   sfxgen --list      prints the relative paths it would write, one a line
//   sfxgen --levels    prints each piece's peak and loudness before and after levelling
//
// Everything is made from oscillators, filtered noise, damped resonances,
// Karplus-Strong strings and a small reverb; only the C++ standard library is
// used. All randomness comes from fixed seeds, so every run writes the same
// bytes. Output: 16-bit PCM mono WAV, every piece brought to one gated loudness
// under a common peak ceiling; music is rendered as a seamless loop (the tail
// of the last bar is folded back onto the start).

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "Loudness.h"

namespace {

namespace fs = std::filesystem;

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
constexpr int kSfxRate = 44100;
constexpr int kMusicRate = 22050;

// ------------------------------------------------------------------ basics

// splitmix64: tiny, fast and identical on every platform (unlike the
// distributions of <random>, whose output is implementation-defined).
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  uint64_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  double uni() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }  // [0,1)
  double bi() { return uni() * 2.0 - 1.0; }                                                  // [-1,1)
  double range(double a, double b) { return a + (b - a) * uni(); }

 private:
  uint64_t state_;
};

uint64_t seedOf(std::string_view name) {  // FNV-1a
  uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char c : name) {
    h ^= c;
    h *= 0x100000001b3ull;
  }
  return h;
}

struct Buffer {
  int rate;
  std::vector<float> s;
  Buffer(int r, double seconds) : rate(r), s(static_cast<size_t>(std::llround(seconds * r)), 0.0f) {}
  [[nodiscard]] long index(double t) const { return std::lround(t * rate); }
  [[nodiscard]] long size() const { return static_cast<long>(s.size()); }
  [[nodiscard]] double seconds() const { return static_cast<double>(s.size()) / rate; }
  void add(long i, double v) {
    if (i >= 0 && i < size()) s[static_cast<size_t>(i)] += static_cast<float>(v);
  }
};

double clamp01(double x) { return std::clamp(x, 0.0, 1.0); }
double smooth01(double x) {
  x = clamp01(x);
  return x * x * (3.0 - 2.0 * x);
}
double lerp(double a, double b, double x) { return a + (b - a) * x; }
double midiHz(double m) { return 440.0 * std::pow(2.0, (m - 69.0) / 12.0); }

// Smooth attack (sin^2) followed by an exponential decay.
double strike(double t, double attack, double tau) {
  if (t < 0.0) return 0.0;
  if (t < attack) {
    const double x = std::sin(0.5 * kPi * t / attack);
    return x * x;
  }
  return std::exp(-(t - attack) / tau);
}
// Raised-cosine bell from 0 to 1 to 0 over [0, len], peaking at peakAt.
double bell(double t, double len, double peakAt) {
  if (t <= 0.0 || t >= len) return 0.0;
  const double x = t < peakAt ? t / peakAt : 1.0 - (t - peakAt) / (len - peakAt);
  return 0.5 - 0.5 * std::cos(kPi * x);
}

// Topology-preserving state-variable filter (low / normalised band / high).
class Svf {
 public:
  enum class Mode { Low, Band, High };
  void set(double fc, double q, int rate) {
    fc = std::clamp(fc, 5.0, rate * 0.45);
    const double g = std::tan(kPi * fc / rate);
    k_ = 1.0 / q;
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
  }
  double process(double v0, Mode m) {
    const double v3 = v0 - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    switch (m) {
      case Mode::Low: return v2;
      case Mode::Band: return k_ * v1;  // unity gain at the centre frequency
      case Mode::High: return v0 - k_ * v1 - v2;
    }
    return v2;
  }

 private:
  double ic1_ = 0.0, ic2_ = 0.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0, k_ = 1.0;
};
using Mode = Svf::Mode;

double polyblep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// --------------------------------------------------------- building blocks

// Filtered white noise with a time-varying envelope and cutoff (t relative to t0).
void noise(Buffer& b, Rng& rng, double t0, double dur, Mode mode, double q, const std::function<double(double)>& env,
           const std::function<double(double)>& cutoff, double amp) {
  // Envelope and cutoff are control signals: evaluated every 4 samples, the
  // envelope linearly interpolated in between.
  // A band-pass is followed by a gentle low-pass so the top octaves stay soft.
  constexpr long kBlock = 4;
  Svf f, top;
  const long i0 = b.index(t0);
  const long n = std::lround(dur * b.rate);
  double e0 = env(0.0);
  for (long k = 0; k < n; k += kBlock) {
    const double t = static_cast<double>(k) / b.rate;
    if ((k & 7) == 0) {
      const double fc = cutoff(t);
      f.set(fc, q, b.rate);
      top.set(fc * 2.5, 0.7071, b.rate);
    }
    const double e1 = env(static_cast<double>(k + kBlock) / b.rate);
    for (long j = 0; j < kBlock && k + j < n; ++j) {
      double y = f.process(rng.bi(), mode);
      if (mode == Mode::Band) y = top.process(y, Mode::Low);
      b.add(i0 + k + j, amp * lerp(e0, e1, static_cast<double>(j) / kBlock) * y);
    }
    e0 = e1;
  }
}
std::function<double(double)> fixed(double hz) {
  return [hz](double) { return hz; };
}
std::function<double(double)> hit(double attack, double tau) {
  return [attack, tau](double t) { return strike(t, attack, tau); };
}
// Exponential sweep from f0 to f1 over len seconds.
std::function<double(double)> sweep(double f0, double f1, double len) {
  return [f0, f1, len](double t) { return f0 * std::pow(f1 / f0, clamp01(t / len)); };
}

// A damped sinusoidal resonance whose pitch glides from f0 to f1 (time constant
// glide); with f0 == f1 it is a plain mode of a struck object.
void mode(Buffer& b, double t0, double f0, double f1, double glide, double decay, double amp, double attack = 0.0004) {
  // Fixed pitch: recursive oscillator (rotating phasor); gliding pitch: phase
  // accumulator. Either way a multiplicative exponential decay.
  const long i0 = b.index(t0);
  const long n = std::lround(decay * 7.0 * b.rate);
  const long nAttack = std::max(1L, std::lround(attack * b.rate));
  const double fall = std::exp(-1.0 / (decay * b.rate));
  const double glideFall = glide > 0.0 ? std::exp(-1.0 / (glide * b.rate)) : 0.0;
  const double w = kTwoPi * f0 / b.rate;
  const double cr = std::cos(w), ci = std::sin(w);
  double re = 1.0, im = 0.0, level = 1.0, phase = 0.0, offset = f0 - f1;
  for (long k = 0; k < n; ++k) {
    double e = level;
    if (k < nAttack) {
      const double x = std::sin(0.5 * kPi * static_cast<double>(k) / static_cast<double>(nAttack));
      e = x * x;
    } else {
      level *= fall;
    }
    if (glide > 0.0) {
      const double f = f1 + offset;
      if (f >= b.rate * 0.45) break;
      b.add(i0 + k, amp * e * std::sin(kTwoPi * phase));
      phase += f / b.rate;
      if (phase >= 1.0) phase -= 1.0;
      offset *= glideFall;
    } else {
      if (f0 >= b.rate * 0.45) break;
      b.add(i0 + k, amp * e * im);
      const double nr = re * cr - im * ci;
      im = re * ci + im * cr;
      re = nr;
      if ((k & 1023) == 1023) {  // keep the phasor on the unit circle
        const double m = 1.0 / std::sqrt(re * re + im * im);
        re *= m;
        im *= m;
      }
    }
  }
}
void mode(Buffer& b, double t0, double f, double decay, double amp) { mode(b, t0, f, f, 0.0, decay, amp); }

// Paper crinkle: many tiny band-passed noise grains under a gesture envelope.
void rustle(Buffer& b, Rng& rng, double t0, double dur, double grainsPerSec, double lowHz, double highHz, double amp) {
  const int grains = static_cast<int>(dur * grainsPerSec);
  for (int g = 0; g < grains; ++g) {
    const double at = rng.uni() * dur;
    const double len = rng.range(0.003, 0.014);
    const double a = amp * rng.range(0.25, 1.0) * bell(at, dur, dur * 0.4);
    const double fc = rng.range(lowHz, highHz);
    noise(b, rng, t0 + at, len * 4.0, Mode::Band, rng.range(1.0, 2.2), hit(0.0006, len), fixed(fc), a);
  }
  // Soft continuous air/friction bed under the grains.
  noise(b, rng, t0, dur, Mode::Band, 0.5, [dur](double t) { return bell(t, dur, dur * 0.45); },
        fixed(std::sqrt(lowHz * highHz)), amp * 0.12);
}

// ------------------------------------------------------------- post steps

void highpass(Buffer& b, double fc) {
  Svf f;
  f.set(fc, 0.7071, b.rate);
  for (float& x : b.s) x = static_cast<float>(f.process(x, Mode::High));
}
void fadeEdges(Buffer& b, double inSec, double outSec) {
  const long nIn = std::min(b.size(), std::max(1L, b.index(inSec)));
  const long nOut = std::min(b.size(), std::max(1L, b.index(outSec)));
  for (long i = 0; i < nIn; ++i) b.s[static_cast<size_t>(i)] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(nIn)));
  for (long i = 0; i < nOut; ++i) {
    const size_t j = static_cast<size_t>(b.size() - 1 - i);
    b.s[j] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(nOut)));
  }
}
// Gentle saturation for thickness (keeps the sign, bounded by 1).
void saturate(Buffer& b, double drive) {
  const double norm = std::tanh(drive);
  float m = 0.0f;
  for (float x : b.s) m = std::max(m, std::fabs(x));
  if (m <= 0.0f) return;
  for (float& x : b.s) x = static_cast<float>(std::tanh(drive * x / m) / norm);
}

// ---------------------------------------------------------------- loudness

// Every effect and every track is brought to one loudness, so a click, the
// ruler's sigh and the anthem sit together whatever their shape.
loudness::Levels measure(const Buffer& b) { return loudness::Measure(b.s, b.rate); }
void level(Buffer& b) {
  const auto g = static_cast<float>(loudness::LevellingGain(measure(b)));
  for (float& x : b.s) x *= g;
}

// ================================================================= effects

Buffer sfxClick(Rng& r) {
  Buffer b(kSfxRate, 0.07);
  noise(b, r, 0.0, 0.03, Mode::Band, 1.4, hit(0.0003, 0.0028), fixed(3800), 0.8);
  mode(b, 0.0, 2400, 0.009, 0.5);
  mode(b, 0.0, 4700, 0.004, 0.22);
  mode(b, 0.0, 1250, 0.012, 0.22);
  return b;
}

Buffer sfxClickDecline(Rng& r) {
  Buffer b(kSfxRate, 0.16);
  mode(b, 0.0, 270, 135, 0.02, 0.035, 1.0, 0.0008);
  mode(b, 0.0, 540, 0.014, 0.28);
  noise(b, r, 0.0, 0.05, Mode::Low, 0.8, hit(0.0005, 0.006), fixed(1300), 0.55);
  return b;
}

Buffer sfxClickTiny(Rng& r) {
  Buffer b(kSfxRate, 0.04);
  noise(b, r, 0.0, 0.02, Mode::Band, 2.0, hit(0.0002, 0.0014), fixed(6200), 0.6);
  mode(b, 0.0, 5300, 0.0035, 0.4);
  mode(b, 0.0, 3150, 0.0028, 0.2);
  return b;
}

Buffer sfxClickBubble(Rng& r) {
  Buffer b(kSfxRate, 0.14);
  mode(b, 0.0, 480, 1350, 0.018, 0.024, 1.0, 0.002);
  mode(b, 0.034, 900, 1900, 0.012, 0.014, 0.35, 0.0015);
  noise(b, r, 0.0, 0.02, Mode::Low, 0.7, hit(0.0005, 0.003), fixed(2200), 0.15);
  return b;
}

Buffer sfxPushTable(Rng& r) {
  Buffer b(kSfxRate, 0.34);
  // Paper flap: a quick brightening swish ...
  noise(b, r, 0.0, 0.12, Mode::Band, 0.8, hit(0.018, 0.022), sweep(1100, 3200, 0.06), 0.45);
  // ... then the knock of the folder on the wooden table.
  const double t = 0.05;
  mode(b, t, 190, 0.060, 1.0);
  mode(b, t, 437, 0.034, 0.5);
  mode(b, t, 781, 0.020, 0.32);
  mode(b, t, 1347, 0.011, 0.18);
  noise(b, r, t, 0.03, Mode::Low, 0.7, hit(0.0004, 0.004), fixed(2600), 0.5);
  return b;
}

// Soft square beep (odd harmonics only, rounded edges).
void beep(Buffer& b, double t0, double f, double dur, double amp) {
  const long i0 = b.index(t0);
  const long n = b.index(dur);
  for (long k = 0; k < n; ++k) {
    const double t = static_cast<double>(k) / b.rate;
    const double env = smooth01(t / 0.006) * (1.0 - smooth01((t - (dur - 0.02)) / 0.02));
    const double p = kTwoPi * f * t;
    const double v = std::sin(p) + 0.2 * std::sin(3 * p) + 0.08 * std::sin(5 * p) + 0.03 * std::sin(7 * p);
    b.add(i0 + k, amp * env * v);
  }
}

Buffer sfxNuclearButton(Rng& r) {
  Buffer b(kSfxRate, 0.86);
  // Heavy clunk: low body thump, mid thud, metal latch.
  mode(b, 0.0, 125, 62, 0.04, 0.09, 1.0, 0.001);
  mode(b, 0.0, 310, 0.05, 0.45);
  noise(b, r, 0.0, 0.1, Mode::Band, 0.7, hit(0.0006, 0.016), fixed(720), 0.75);
  mode(b, 0.002, 1730, 0.040, 0.22);
  mode(b, 0.002, 2610, 0.030, 0.16);
  mode(b, 0.002, 3920, 0.020, 0.10);
  // The mechanism settles.
  noise(b, r, 0.07, 0.02, Mode::Band, 1.2, hit(0.0003, 0.003), fixed(2500), 0.3);
  mode(b, 0.07, 1450, 0.015, 0.18);
  // Warning: hi-lo beep.
  beep(b, 0.30, 988, 0.16, 0.30);
  beep(b, 0.50, 740, 0.16, 0.30);
  return b;
}

Buffer sfxAttack(Rng& r) {
  Buffer b(kSfxRate, 0.6);
  // Whoosh of the sabre through the air.
  noise(b, r, 0.0, 0.26, Mode::Band, 1.2, [](double t) { return strike(t, 0.17, 0.03); }, sweep(420, 2900, 0.18),
        0.6);
  // Hit: crack, thump and a short metallic ring.
  const double t = 0.18;
  noise(b, r, t, 0.06, Mode::Band, 0.7, hit(0.0003, 0.006), fixed(3000), 1.0);
  mode(b, t, 180, 88, 0.02, 0.05, 0.6, 0.0006);
  mode(b, t, 1523, 0.18, 0.22);
  mode(b, t, 2467, 0.14, 0.15);
  mode(b, t, 3711, 0.10, 0.10);
  mode(b, t, 5233, 0.06, 0.06);
  return b;
}

Buffer sfxExplosion(Rng& r) {
  Buffer b(kSfxRate, 1.8);
  // Boom: a sinking low thump.
  mode(b, 0.0, 92, 32, 0.15, 0.5, 1.0, 0.003);
  // Blast: noise whose brightness collapses quickly.
  noise(b, r, 0.0, 1.6, Mode::Low, 0.8, hit(0.004, 0.4), [](double t) { return 120.0 + 3900.0 * std::exp(-t / 0.12); },
        0.9);
  // Rumble tail: brown noise, low-passed, slowly wobbling.
  {
    Svf lp;
    lp.set(170, 0.8, b.rate);
    double brown = 0.0;
    for (long k = 0; k < b.size(); ++k) {
      const double t = static_cast<double>(k) / b.rate;
      brown = 0.995 * brown + 0.06 * r.bi();
      const double wobble = 1.0 + 0.25 * std::sin(kTwoPi * 3.1 * t) + 0.15 * std::sin(kTwoPi * 5.3 * t + 1.0);
      b.add(k, 0.9 * strike(t, 0.08, 0.55) * wobble * lp.process(brown, Mode::Low));
    }
  }
  // Debris crackle.
  for (int i = 0; i < 14; ++i) {
    const double t = r.range(0.12, 1.0);
    noise(b, r, t, 0.03, Mode::Band, 1.5, hit(0.0004, 0.004), fixed(r.range(1300, 3200)),
          0.14 * std::exp(-(t - 0.12) / 0.4));
  }
  saturate(b, 1.4);
  return b;
}

Buffer sfxNewspaper(Rng& r) {
  Buffer b(kSfxRate, 0.92);
  // Open: rustle, then the sheet unfolds with a soft whump.
  rustle(b, r, 0.0, 0.36, 110, 1800, 5600, 0.55);
  noise(b, r, 0.27, 0.2, Mode::Band, 0.7, hit(0.012, 0.04), sweep(700, 300, 0.1), 0.5);
  // Close: shorter rustle and a paper slap.
  rustle(b, r, 0.46, 0.28, 120, 2000, 6000, 0.5);
  noise(b, r, 0.71, 0.08, Mode::Band, 0.8, hit(0.001, 0.010), fixed(1800), 0.6);
  mode(b, 0.71, 160, 0.03, 0.3);
  return b;
}

Buffer sfxPageTurn(Rng& r) {
  Buffer b(kSfxRate, 0.44);
  noise(b, r, 0.0, 0.32, Mode::Band, 0.9, [](double t) { return bell(t, 0.32, 0.2); }, sweep(1500, 4200, 0.26), 0.45);
  rustle(b, r, 0.02, 0.26, 70, 2200, 6000, 0.5);
  noise(b, r, 0.28, 0.06, Mode::Band, 0.8, hit(0.0015, 0.012), fixed(1200), 0.5);
  mode(b, 0.28, 220, 0.02, 0.18);
  return b;
}

// A card slides onto the desk: soft friction whoosh, then a tap.
Buffer sfxShowOffer(Rng& r, int variant) {
  Buffer b(kSfxRate, 0.4);
  Svf slow;
  slow.set(30, 0.7, b.rate);
  const double slideEnd = variant == 1 ? 0.17 : 0.13;
  const double f0 = variant == 1 ? 900 : 2400;
  const double f1 = variant == 1 ? 2200 : 1100;
  // Friction texture: the whoosh envelope wobbles a little.
  std::vector<double> wob(static_cast<size_t>(b.size()));
  for (double& w : wob) w = slow.process(r.bi(), Mode::Low);
  noise(
      b, r, 0.0, slideEnd + 0.12, Mode::Band, 0.9,
      [&wob, slideEnd](double t) {
        const size_t i = std::min(wob.size() - 1, static_cast<size_t>(t * kSfxRate));
        return strike(t, slideEnd, 0.03) * (1.0 + 3.0 * wob[i]);
      },
      sweep(f0, f1, slideEnd), 0.42);
  const double t = slideEnd;
  if (variant == 1) {
    mode(b, t, 820, 0.018, 0.6);
    mode(b, t, 1930, 0.010, 0.3);
    mode(b, t, 330, 0.025, 0.35);
    noise(b, r, t, 0.02, Mode::Band, 0.9, hit(0.0003, 0.0025), fixed(3000), 0.4);
  } else {
    mode(b, t, 640, 0.016, 0.55);
    mode(b, t, 1550, 0.009, 0.28);
    mode(b, t, 280, 0.022, 0.35);
    noise(b, r, t, 0.02, Mode::Band, 0.9, hit(0.0003, 0.0025), fixed(2600), 0.4);
    // The card settles with a second, smaller tap.
    mode(b, t + 0.06, 700, 0.012, 0.25);
    noise(b, r, t + 0.06, 0.015, Mode::Band, 0.9, hit(0.0003, 0.002), fixed(2900), 0.18);
  }
  return b;
}

// One typewriter key: key click, type bar on the platen, key return.
void typeKey(Buffer& b, Rng& r, double t0, double amp) {
  noise(b, r, t0, 0.01, Mode::Band, 1.0, hit(0.0002, 0.0012), fixed(4500), 0.5 * amp);
  const double t = t0 + 0.004;
  noise(b, r, t, 0.025, Mode::Band, 0.8, hit(0.0002, 0.003), fixed(r.range(1900, 2500)), 1.0 * amp);
  mode(b, t, r.range(1350, 1650), 0.012, 0.5 * amp);
  mode(b, t, r.range(2900, 3400), 0.008, 0.33 * amp);
  mode(b, t, r.range(140, 170), 0.018, 0.4 * amp);
  noise(b, r, t0 + 0.045, 0.01, Mode::Band, 1.2, hit(0.0002, 0.002), fixed(3000), 0.15 * amp);
}

Buffer sfxKeyboard(Rng& r, int variant) {
  Buffer b(kSfxRate, 0.42);
  static constexpr std::array<double, 6> kTimes1{0.0, 0.075, 0.14, 0.20, 0.29, 0.345};
  static constexpr std::array<double, 6> kTimes2{0.0, 0.06, 0.13, 0.215, 0.265, 0.33};
  const auto& times = variant == 1 ? kTimes1 : kTimes2;
  for (double t : times) typeKey(b, r, t + r.range(0.0, 0.006), r.range(0.7, 1.0));
  return b;
}

// ------------------------------------------------------------------- voice
// A wordless hum: a Rosenberg glottal pulse train with jitter, vibrato and
// aspiration, shaped by three parallel formant resonators that blend from a
// closed-mouth nasal "m" to a half-open "uh".

struct Syllable {
  double t0, t1;      // voiced from t0 to t1 (release follows)
  double fA, fB;      // pitch at start / end, relative to the speaker's base pitch
  double amp;         // loudness
  double breath;      // strength of the "h" breath onset
  double openA, openB;  // mouth opening 0 (nasal "m") .. 1 ("uh")
  double attack;      // onset time
};

Buffer voice(Rng& r, bool female, std::initializer_list<Syllable> syllables) {
  const double base = female ? 210.0 : 110.0;
  const double fScale = female ? 1.16 : 1.0;
  const double aspiration = female ? 0.06 : 0.035;
  const double release = 0.05;
  double end = 0.0;
  for (const Syllable& s : syllables) end = std::max(end, s.t1 + release);
  Buffer b(kSfxRate, end + 0.03);

  struct Formant {
    double f, bw, g;
  };
  static constexpr std::array<Formant, 3> kNasal{{{270, 70, 1.0}, {1050, 180, 0.10}, {2300, 250, 0.05}}};
  static constexpr std::array<Formant, 3> kOpen{{{620, 90, 1.0}, {1200, 110, 0.45}, {2550, 160, 0.22}}};
  std::array<Svf, 3> formant;
  std::array<double, 3> gain{};
  Svf breathBand;
  breathBand.set(1300 * fScale, 0.9, b.rate);

  double phase = 0.0, prevPulse = 0.0, jitter = 1.0, shimmer = 1.0;
  double f0 = base, open = 0.0, direct = 0.0;
  for (long k = 0; k < b.size(); ++k) {
    const double t = static_cast<double>(k) / b.rate;
    // Dominant syllable gives pitch and mouth shape; envelopes add up.
    double voiced = 0.0, breath = 0.0, best = 0.0;
    for (const Syllable& s : syllables) {
      const double e = smooth01((t - s.t0) / s.attack) * (1.0 - smooth01((t - s.t1) / release));
      voiced += s.amp * e;
      breath += s.breath * bell(t - (s.t0 - 0.035), 0.09, 0.035);
      if (e > best) {
        best = e;
        const double x = smooth01((t - s.t0) / (s.t1 - s.t0));
        f0 = base * lerp(s.fA, s.fB, x);
        open = lerp(s.openA, s.openB, x);
      }
    }
    if ((k & 31) == 0) {
      for (size_t i = 0; i < 3; ++i) {
        const double f = lerp(kNasal[i].f, kOpen[i].f, open) * fScale;
        const double bw = lerp(kNasal[i].bw, kOpen[i].bw, open) * fScale;
        formant[i].set(f, f / bw, b.rate);
        gain[i] = lerp(kNasal[i].g, kOpen[i].g, open);
      }
    }
    const double vibrato = 1.0 + 0.006 * std::sin(kTwoPi * 5.2 * t);
    phase += f0 * vibrato * jitter / b.rate;
    if (phase >= 1.0) {
      phase -= 1.0;
      jitter = 1.0 + 0.003 * r.bi();
      shimmer = 1.0 + 0.04 * r.bi();
    }
    // Rosenberg pulse (open 40 %, closing 16 %), differentiated for lip radiation.
    double pulse = 0.0;
    if (phase < 0.4)
      pulse = 0.5 - 0.5 * std::cos(kPi * phase / 0.4);
    else if (phase < 0.56)
      pulse = std::cos(0.5 * kPi * (phase - 0.4) / 0.16);
    const double flow = (pulse - prevPulse) * b.rate / (f0 * 10.0);
    prevPulse = pulse;
    const double src = voiced * shimmer * (flow + aspiration * (0.3 + pulse) * r.bi());
    direct += 0.05 * (src - direct);  // a little of the plain low hum
    double out = 0.35 * direct;
    for (size_t i = 0; i < 3; ++i) out += gain[i] * formant[i].process(src, Mode::Band);
    const double h = r.bi() * breath;
    out += 0.22 * breathBand.process(h, Mode::Band);
    b.add(k, out);
  }
  return b;
}

Buffer sfxYes(Rng& r, bool female, int variant) {
  if (variant == 1)  // "mm-hm!"
    return voice(r, female,
                 {{0.00, 0.17, 1.00, 1.03, 0.85, 0.0, 0.0, 0.0, 0.03}, {0.25, 0.52, 1.18, 1.38, 1.0, 0.5, 0.0, 0.1, 0.04}});
  // "uh-huh!"
  return voice(r, female,
               {{0.00, 0.15, 1.04, 1.06, 0.8, 0.2, 0.5, 0.5, 0.025}, {0.21, 0.48, 1.25, 1.45, 1.0, 0.6, 0.1, 0.6, 0.035}});
}

Buffer sfxNo(Rng& r, bool female, int variant) {
  if (variant == 1)  // "hm-mm."
    return voice(r, female,
                 {{0.00, 0.18, 1.22, 1.20, 1.0, 0.5, 0.0, 0.0, 0.035}, {0.26, 0.60, 1.00, 0.80, 0.85, 0.0, 0.0, 0.0, 0.04}});
  // "uh-uh." with glottal-stop onsets
  return voice(r, female,
               {{0.00, 0.16, 1.28, 1.25, 1.0, 0.3, 0.55, 0.55, 0.012}, {0.24, 0.55, 0.98, 0.78, 0.85, 0.0, 0.5, 0.3, 0.012}});
}

// =================================================================== music

struct Note {
  int midi;  // 0 = rest
  double beats;
};
using Bar = std::vector<Note>;

// Brass: two detuned band-limited saws through a low-pass that opens on the attack.
void brass(Buffer& b, Rng& r, double t0, double dur, double midi, double amp, double bright) {
  const double f = midiHz(midi);
  const double rel = 0.12, att = 0.03;
  const long i0 = b.index(t0);
  const long n = std::lround((dur + rel) * b.rate);
  auto sustain = [att](double t) { return t < att ? smooth01(t / att) : 0.75 + 0.25 * std::exp(-(t - att) / 0.12); };
  auto envelope = [&](double t) { return t < dur ? sustain(t) : sustain(dur) * (1.0 - smooth01((t - dur) / rel)); };
  double p1 = r.uni(), p2 = r.uni();
  double d1 = 0.0, d2 = 0.0, e0 = 0.0, e1 = 0.0;
  Svf lp;
  for (long k = 0; k < n; ++k) {
    if ((k & 15) == 0) {  // control rate: vibrato, envelope, filter
      const double t = static_cast<double>(k) / b.rate;
      const double vib = 1.0 + 0.004 * smooth01((t - 0.25) / 0.2) * std::sin(kTwoPi * 5.1 * t);
      d1 = f * 1.0025 * vib / b.rate;
      d2 = f * 0.9975 * vib / b.rate;
      e0 = envelope(t);
      e1 = envelope(t + 16.0 / b.rate);
      const double bump = t < 0.04 ? t / 0.04 : std::exp(-(t - 0.04) / 0.18);
      lp.set(std::clamp(f * (1.3 + 2.2 * bright) * (1.0 + bump) * (0.6 + 0.4 * e0), 120.0, 4200.0), 0.8, b.rate);
    }
    const double saw = (2.0 * p1 - 1.0 - polyblep(p1, d1)) + (2.0 * p2 - 1.0 - polyblep(p2, d2));
    p1 += d1;
    if (p1 >= 1.0) p1 -= 1.0;
    p2 += d2;
    if (p2 >= 1.0) p2 -= 1.0;
    const double env = lerp(e0, e1, static_cast<double>(k & 15) / 16.0);
    b.add(i0 + k, amp * env * 0.5 * lp.process(saw, Mode::Low));
  }
}

// Tuba: saw + square, dark low-pass, short "blat" on the attack.
void tuba(Buffer& b, Rng& r, double t0, double dur, double midi, double amp) {
  const double f = midiHz(midi);
  const double rel = 0.08, att = 0.02;
  const long i0 = b.index(t0);
  const long n = std::lround((dur + rel) * b.rate);
  auto sustain = [att](double t) { return t < att ? smooth01(t / att) : 0.55 + 0.45 * std::exp(-(t - att) / 0.25); };
  const double atEnd = sustain(dur);
  const double dt = f / b.rate;
  double p = r.uni();
  Svf lp;
  for (long k = 0; k < n; ++k) {
    const double t = static_cast<double>(k) / b.rate;
    const double saw = 2.0 * p - 1.0 - polyblep(p, dt);
    double q = p + 0.5;
    if (q >= 1.0) q -= 1.0;
    const double sq = (p < 0.5 ? 1.0 : -1.0) + polyblep(p, dt) - polyblep(q, dt);
    p += dt;
    if (p >= 1.0) p -= 1.0;
    const double env = t < dur ? sustain(t) : atEnd * (1.0 - smooth01((t - dur) / rel));
    if ((k & 15) == 0) {
      const double bump = t < 0.03 ? t / 0.03 : std::exp(-(t - 0.03) / 0.12);
      lp.set(std::clamp(f * 3.5 * (1.0 + 0.8 * bump), 80.0, 700.0), 0.75, b.rate);
    }
    b.add(i0 + k, amp * env * lp.process(0.6 * saw + 0.4 * sq, Mode::Low));
  }
}

void snare(Buffer& b, Rng& r, double t0, double amp) {
  noise(b, r, t0, 0.3, Mode::Band, 0.5, hit(0.0008, 0.055), fixed(3200), amp);
  noise(b, r, t0, 0.2, Mode::High, 0.7, hit(0.0008, 0.035), fixed(5000), 0.3 * amp);
  mode(b, t0, 190, 0.035, 0.5 * amp);
  mode(b, t0, 320, 0.020, 0.3 * amp);
}
// 32nd-note roll between two times, swelling from a0 to a1.
void snareRoll(Buffer& b, Rng& r, double from, double to, double step, double a0, double a1) {
  int i = 0;
  for (double t = from; t < to - 1e-9; t += step, ++i) {
    const double x = (t - from) / (to - from);
    snare(b, r, t, lerp(a0, a1, x) * (i % 2 == 0 ? 1.0 : 0.85) * r.range(0.9, 1.0));
  }
}
void kick(Buffer& b, Rng& r, double t0, double amp) {
  mode(b, t0, 110, 52, 0.03, 0.18, amp, 0.001);
  noise(b, r, t0, 0.02, Mode::Low, 0.7, hit(0.0005, 0.003), fixed(1500), 0.2 * amp);
}
void cymbal(Buffer& b, Rng& r, double t0, double amp) {
  noise(b, r, t0, 2.0, Mode::High, 0.7, hit(0.002, 0.5), fixed(5000), amp);
  noise(b, r, t0, 1.2, Mode::Band, 1.5, hit(0.002, 0.3), fixed(8000), 0.5 * amp);
}
void glock(Buffer& b, double t0, double midi, double amp) {
  const double f = midiHz(midi);
  mode(b, t0, f, f, 0.0, 0.9, amp, 0.001);
  mode(b, t0, f * 2.76, f * 2.76, 0.0, 0.35, 0.3 * amp, 0.001);
  mode(b, t0, f * 5.40, f * 5.40, 0.0, 0.15, 0.12 * amp, 0.001);
}

// Karplus-Strong plucked string, tuned with a fractional all-pass.
void pluck(Buffer& b, Rng& r, double t0, double midi, double amp, double t60, double bright, double len) {
  const double f = midiHz(midi);
  const double delay = b.rate / f - 0.5;  // the averaging filter adds half a sample
  const int n = static_cast<int>(delay);
  const double frac = delay - n;
  const double c = (1.0 - frac) / (1.0 + frac);
  std::vector<double> line(static_cast<size_t>(n));
  double lp = 0.0, mean = 0.0, peak = 1e-9;
  for (double& v : line) {
    lp += bright * (r.bi() - lp);
    v = lp;
    mean += v;
  }
  mean /= n;
  for (double& v : line) {
    v -= mean;
    peak = std::max(peak, std::fabs(v));
  }
  for (double& v : line) v /= peak;
  const double g = std::pow(0.001, 1.0 / (t60 * f));
  const long i0 = b.index(t0);
  const long total = std::lround(len * b.rate);
  const long fade = std::min(total, static_cast<long>(0.08 * b.rate));
  size_t idx = 0;
  double prev = 0.0, apX = 0.0, apY = 0.0;
  for (long k = 0; k < total; ++k) {
    const double y = line[idx];
    const double avg = 0.5 * (y + prev);
    prev = y;
    const double ap = c * avg + apX - c * apY;
    apX = avg;
    apY = ap;
    line[idx] = g * ap;
    if (++idx == line.size()) idx = 0;
    const double env = smooth01(static_cast<double>(k) / (0.001 * b.rate)) *
                       (1.0 - smooth01(static_cast<double>(k - (total - fade)) / static_cast<double>(fade)));
    b.add(i0 + k, amp * env * y);
  }
}

// Soft pad: two detuned saws behind a slowly breathing low-pass.
void pad(Buffer& b, Rng& r, double t0, double dur, double midi, double amp) {
  const double f = midiHz(midi);
  const double att = 0.45, rel = 0.9;
  const long i0 = b.index(t0);
  const long n = std::lround((dur + rel) * b.rate);
  double p1 = r.uni(), p2 = r.uni();
  const double lfo = r.uni() * kTwoPi;
  auto envelope = [&](double t) { return smooth01(t / att) * (1.0 - smooth01((t - dur) / rel)); };
  double e0 = 0.0, e1 = 0.0;
  Svf lpf;
  for (long k = 0; k < n; ++k) {
    const double t = static_cast<double>(k) / b.rate;
    const double d1 = f * 1.0035 / b.rate, d2 = f * 0.9965 / b.rate;
    const double saw = (2.0 * p1 - 1.0 - polyblep(p1, d1)) + (2.0 * p2 - 1.0 - polyblep(p2, d2));
    p1 += d1;
    if (p1 >= 1.0) p1 -= 1.0;
    p2 += d2;
    if (p2 >= 1.0) p2 -= 1.0;
    if ((k & 31) == 0) {
      lpf.set(std::min(900.0, f * 3.0) * (1.0 + 0.15 * std::sin(kTwoPi * 0.2 * t + lfo)), 0.7, b.rate);
      e0 = envelope(t);
      e1 = envelope(t + 32.0 / b.rate);
    }
    const double env = lerp(e0, e1, static_cast<double>(k & 31) / 32.0);
    b.add(i0 + k, amp * env * 0.5 * lpf.process(saw, Mode::Low));
  }
}

// Soft flute: sine with a touch of octave, delayed vibrato, breath.
void flute(Buffer& b, Rng& r, double t0, double dur, double midi, double amp) {
  const double f = midiHz(midi);
  const double att = 0.08, rel = 0.15;
  const long i0 = b.index(t0);
  const long n = std::lround((dur + rel) * b.rate);
  Svf breath;
  breath.set(f * 2.0, 2.0, b.rate);
  double p = 0.0;
  for (long k = 0; k < n; ++k) {
    const double t = static_cast<double>(k) / b.rate;
    const double vib = 1.0 + 0.005 * smooth01((t - 0.2) / 0.3) * std::sin(kTwoPi * 5.0 * t);
    p += f * vib / b.rate;
    if (p >= 1.0) p -= 1.0;
    const double env = smooth01(t / att) * (1.0 - smooth01((t - dur) / rel));
    const double v = std::sin(kTwoPi * p) + 0.15 * std::sin(2.0 * kTwoPi * p) + 0.05 * breath.process(r.bi(), Mode::Band);
    b.add(i0 + k, amp * env * v);
  }
}

// Mono Schroeder/Freeverb-style room: parallel damped combs into all-passes.
void reverb(Buffer& b, double wet, double room, double damp) {
  static constexpr std::array<int, 6> kCombs{1116, 1188, 1277, 1356, 1422, 1491};
  static constexpr std::array<int, 3> kPasses{556, 441, 341};
  const double scale = b.rate / 44100.0;
  struct Line {
    std::vector<float> d;
    size_t i = 0;
    float store = 0.0f;
  };
  std::array<Line, 6> combs;
  std::array<Line, 3> passes;
  for (size_t i = 0; i < combs.size(); ++i) combs[i].d.assign(static_cast<size_t>(kCombs[i] * scale), 0.0f);
  for (size_t i = 0; i < passes.size(); ++i) passes[i].d.assign(static_cast<size_t>(kPasses[i] * scale), 0.0f);
  const float fb = static_cast<float>(room), dm = static_cast<float>(damp);
  for (float& x : b.s) {
    const float in = x * 0.1f;
    float acc = 0.0f;
    for (Line& c : combs) {
      const float out = c.d[c.i];
      c.store = out * (1.0f - dm) + c.store * dm;
      c.d[c.i] = in + c.store * fb;
      if (++c.i == c.d.size()) c.i = 0;
      acc += out;
    }
    for (Line& a : passes) {
      const float bo = a.d[a.i];
      a.d[a.i] = acc + bo * 0.5f;
      acc = bo - acc;
      if (++a.i == a.d.size()) a.i = 0;
    }
    x += static_cast<float>(wet) * acc;
  }
}

// Transparent peak limiter: the gain ramps down ahead of the loudest
// transients (backward pass) and recovers after them (forward pass), so
// quiet and loud passages sit closer together without audible distortion.
void limit(Buffer& b, double headroomDb, double attack, double release) {
  float m = 0.0f;
  for (float x : b.s) m = std::max(m, std::fabs(x));
  if (m <= 0.0f) return;
  const double threshold = m * std::pow(10.0, -headroomDb / 20.0);
  const double a = 1.0 - std::exp(-1.0 / (attack * b.rate));
  const double r = 1.0 - std::exp(-1.0 / (release * b.rate));
  std::vector<double> g(b.s.size());
  double next = 1.0;
  for (size_t i = g.size(); i-- > 0;) {
    const double level = std::fabs(b.s[i]);
    const double need = level > threshold ? threshold / level : 1.0;
    next = std::min(need, next + (1.0 - next) * a);
    g[i] = next;
  }
  double prev = 1.0;
  for (size_t i = 0; i < g.size(); ++i) {
    prev = std::min(g[i], prev + (1.0 - prev) * r);
    b.s[i] = static_cast<float>(b.s[i] * prev);
  }
}

// Finish a piece rendered as loopLen seconds plus a tail: fold the tail
// (releases, reverb) back onto the start so the file loops seamlessly.
void finishLoop(Buffer& b, double loopLen) {
  highpass(b, 30.0);
  const long n = b.index(loopLen);
  for (long i = n; i < b.size(); ++i) b.s[static_cast<size_t>(i - n)] += b.s[static_cast<size_t>(i)];
  b.s.resize(static_cast<size_t>(n));
  limit(b, 3.0, 0.005, 0.15);
  fadeEdges(b, 0.003, 0.003);
}

// Next scale tone two steps below (a diatonic third), for harmony lines.
int thirdBelow(int midi, const std::array<int, 7>& scalePcs) {
  int steps = 0;
  for (int m = midi - 1; m > midi - 6; --m) {
    if (std::find(scalePcs.begin(), scalePcs.end(), m % 12) != scalePcs.end() && ++steps == 2) return m;
  }
  return midi - 3;
}

// The frame of a looped track: how long a beat lasts and how long the loop runs.
struct Loop {
  Loop(double bpm, int bars, int beatsPerBar) : spb(60.0 / bpm), seconds(bars * beatsPerBar * spb) {}
  [[nodiscard]] double at(double beat) const { return beat * spb; }
  double spb, seconds;
};

// "Anthem of Paperwork": a pompous little march in F major, 4/4 at 124 BPM.
Buffer musicAnthem(Rng& r) {
  const int bars = 32, beatsPerBar = 4;
  const Loop loop(124.0, bars, beatsPerBar);
  Buffer b(kMusicRate, loop.seconds + 3.0);

  struct Chord {
    int root, fifth;
    std::array<int, 3> horns;
  };
  const Chord F{41, 48, {57, 60, 65}}, Bb{46, 41, {58, 62, 65}}, Gm{43, 50, {58, 62, 67}}, C{48, 43, {55, 60, 64}},
      C7{48, 43, {58, 60, 64}}, G7{43, 50, {59, 62, 65}};
  const std::array<const Chord*, 8> aChords{&F, &F, &Bb, &F, &Gm, &C, &C7, &F};
  const std::array<const Chord*, 8> bChords{&Bb, &F, &Gm, &C, &Bb, &F, &G7, &C7};

  const std::vector<Bar> a = {
      {{65, .75}, {65, .25}, {69, 1}, {72, 1}, {77, 1}}, {{76, .75}, {74, .25}, {72, 1}, {69, 1}, {65, 1}},
      {{70, 1}, {74, 1}, {77, 1.5}, {74, .5}},           {{72, 1.5}, {70, .5}, {69, 2}},
      {{67, .75}, {67, .25}, {70, 1}, {74, 1}, {79, 1}}, {{77, .75}, {76, .25}, {74, 1}, {72, 1}, {70, 1}},
      {{67, 1}, {72, 1}, {76, 1}, {70, 1}},              {{77, 2}, {72, 1}, {0, 1}}};
  const Bar cadence = {{76, 1}, {77, .5}, {79, .5}, {76, 1}, {72, 1}};
  const std::vector<Bar> bPart = {
      {{74, 1}, {77, .5}, {74, .5}, {70, 1}, {74, 1}}, {{72, 1}, {69, .5}, {72, .5}, {77, 2}},
      {{70, 1}, {74, .5}, {70, .5}, {67, 1}, {70, 1}}, {{72, 2}, {76, 1}, {79, 1}},
      {{77, 1}, {74, .5}, {77, .5}, {82, 2}},          {{81, 1}, {77, 1}, {72, 1}, {69, 1}},
      {{71, 1}, {74, 1}, {77, 1}, {79, 1}},            {{76, 2}, {70, 1}, {67, 1}}};
  std::vector<Bar> melody;
  for (int bar = 0; bar < bars; ++bar) {
    const int section = bar / 8, i = bar % 8;
    if (section == 2)
      melody.push_back(bPart[static_cast<size_t>(i)]);
    else if (section > 0 && i == 6)
      melody.push_back(cadence);
    else if (section == 1 && i == 7)
      melody.push_back({{77, 3}, {0, 1}});
    else if (section == 3 && i == 7)
      melody.push_back({{77, 2}, {0, 2}});
    else
      melody.push_back(a[static_cast<size_t>(i)]);
  }

  static constexpr std::array<int, 7> kFMajor{5, 7, 9, 10, 0, 2, 4};
  for (int bar = 0; bar < bars; ++bar) {
    const int section = bar / 8, i = bar % 8;
    const Chord& ch = *(section == 2 ? bChords : aChords)[static_cast<size_t>(i)];
    const double b0 = bar * beatsPerBar;
    const bool light = section == 2;
    // Oom-pah: tuba on 1 and 3, horn stabs on 2 and 4.
    tuba(b, r, loop.at(b0), 0.75 * loop.spb, ch.root, light ? 0.30 : 0.38);
    tuba(b, r, loop.at(b0 + 2), 0.75 * loop.spb, ch.fifth, light ? 0.27 : 0.34);
    for (double beat : {1.0, 3.0})
      for (int h : ch.horns) brass(b, r, loop.at(b0 + beat) + r.range(0.0, 0.006), 0.45 * loop.spb, h, 0.07, 0.25);
    // Drums.
    kick(b, r, loop.at(b0), light ? 0.25 : 0.35);
    kick(b, r, loop.at(b0 + 2), light ? 0.2 : 0.3);
    if (i == 7) {
      const double from = (bar == 7) ? 3.0 : 2.0;
      snare(b, r, loop.at(b0 + 1), 0.22);
      snareRoll(b, r, loop.at(b0 + from), loop.at(b0 + 4), loop.spb / 8, 0.08, 0.3);
    } else {
      snare(b, r, loop.at(b0 + 1), light ? 0.16 : 0.22);
      snare(b, r, loop.at(b0 + 3), light ? 0.16 : 0.22);
      if (!light) snare(b, r, loop.at(b0 + 3.5), 0.1);
    }
    if (i == 0 && section != 1) cymbal(b, r, loop.at(b0), 0.08);
    // Melody (brass), harmony a third below in the repeats, glockenspiel in the middle part.
    double pos = b0;
    for (const Note& nt : melody[static_cast<size_t>(bar)]) {
      if (nt.midi > 0) {
        const double t = loop.at(pos) + r.range(0.0, 0.005);
        brass(b, r, t, nt.beats * loop.spb * 0.9, nt.midi, 0.30, 0.6);
        if (section == 1 || section == 3) brass(b, r, t, nt.beats * loop.spb * 0.9, thirdBelow(nt.midi, kFMajor), 0.15, 0.45);
        if (section == 2) glock(b, t, nt.midi + 12, 0.10);
      }
      pos += nt.beats;
    }
  }
  reverb(b, 0.28, 0.80, 0.35);
  finishLoop(b, loop.seconds);
  return b;
}

// A chord of the gentler tracks: a bass note and the triad over it.
struct Triad {
  int bass;
  std::array<int, 3> tri;
};

// "Quiet Border": a calm waltz in D minor, 3/4 at 90 BPM.
Buffer musicWaltz(Rng& r) {
  const int bars = 32, beatsPerBar = 3;
  const Loop loop(90.0, bars, beatsPerBar);
  Buffer b(kMusicRate, loop.seconds + 4.0);

  const Triad Dm{38, {57, 62, 65}}, Gm{43, {58, 62, 67}}, C{36, {55, 60, 64}}, F{41, {57, 60, 65}},
      Bb{34, {58, 62, 65}}, A7{45, {55, 61, 64}}, A{45, {57, 61, 64}};
  const std::array<const Triad*, 8> aChords{&Dm, &Gm, &C, &F, &Bb, &Gm, &A7, &Dm};
  const std::array<const Triad*, 8> bChords{&F, &C, &Dm, &A, &Bb, &F, &Gm, &Dm};

  const std::vector<Bar> a1 = {{{77, 2}, {76, 1}}, {{74, 2}, {70, 1}}, {{72, 2}, {76, 1}}, {{69, 3}},
                               {{74, 2}, {72, 1}}, {{70, 2}, {67, 1}}, {{69, 1}, {73, 1}, {76, 1}}, {{74, 3}}};
  const std::vector<Bar> a2 = {{{81, 2}, {79, 1}}, {{77, 2}, {74, 1}}, {{76, 2}, {72, 1}},
                               {{77, 2}, {81, 1}}, {{82, 2}, {81, 1}}, {{79, 1}, {77, 1}, {74, 1}},
                               {{76, 2}, {73, 1}}, {{74, 3}}};
  const std::vector<Bar> bp = {{{72, 1}, {77, 1}, {81, 1}}, {{79, 2}, {76, 1}}, {{77, 1}, {74, 1}, {77, 1}},
                               {{76, 3}},                   {{74, 1}, {77, 1}, {82, 1}}, {{81, 2}, {77, 1}},
                               {{79, 1}, {76, 1}, {73, 1}}, {{74, 3}}};

  for (int bar = 0; bar < bars; ++bar) {
    const int section = bar / 8, i = bar % 8;
    const Triad& ch = *(section == 2 ? bChords : aChords)[static_cast<size_t>(i)];
    // The seventh bar of the middle part turns from G minor to A7 after one beat.
    const bool turn = section == 2 && i == 6;
    const Triad& later = turn ? A7 : ch;
    const double b0 = bar * beatsPerBar;
    const double barLen = beatsPerBar * loop.spb;
    // Oom-pa-pa: bass string on 1, chord strums on 2 and 3.
    pluck(b, r, loop.at(b0), ch.bass, 0.30, 2.5, 0.25, 2.2);
    if (turn) pluck(b, r, loop.at(b0 + 1), A7.bass, 0.22, 2.0, 0.25, 1.6);
    for (double beat : {1.0, 2.0}) {
      double strum = 0.0;
      for (int nt : later.tri) {
        pluck(b, r, loop.at(b0 + beat) + strum + r.range(0.0, 0.004), nt, beat == 1.0 ? 0.12 : 0.10, 1.0, 0.36, 0.9);
        strum += 0.012;
      }
    }
    // Pad under everything.
    if (turn) {
      for (int nt : ch.tri) pad(b, r, loop.at(b0), loop.spb, nt, 0.06);
      for (int nt : A7.tri) pad(b, r, loop.at(b0 + 1), 2 * loop.spb, nt, 0.06);
    } else {
      for (int nt : ch.tri) pad(b, r, loop.at(b0), barLen, nt, 0.06);
    }
    // Melody: plucked, doubled by a soft flute in the second and middle parts.
    const Bar* line = nullptr;
    Bar last = {{74, 2}, {76, 1}};  // the final bar leads back into the first
    if (section == 1)
      line = &a2[static_cast<size_t>(i)];
    else if (section == 2)
      line = &bp[static_cast<size_t>(i)];
    else if (section == 3 && i == 7)
      line = &last;
    else
      line = &a1[static_cast<size_t>(i)];
    double pos = b0;
    for (const Note& nt : *line) {
      if (nt.midi > 0) {
        const double t = loop.at(pos) + r.range(0.0, 0.008);
        pluck(b, r, t, nt.midi, 0.36, 2.2, 0.5, nt.beats * loop.spb + 0.6);
        if (section == 1 || section == 2) flute(b, r, t, nt.beats * loop.spb * 0.95, nt.midi, 0.07);
      }
      pos += nt.beats;
    }
  }
  reverb(b, 0.38, 0.86, 0.3);
  finishLoop(b, loop.seconds);
  return b;
}

// A sine bass with a little body: a soft, round root under the lullaby.
void softBass(Buffer& b, double t0, double dur, double midi, double amp) {
  const double f = midiHz(midi);
  const double att = 0.04, rel = 0.3;
  const long i0 = b.index(t0);
  const long n = std::lround((dur + rel) * b.rate);
  for (long k = 0; k < n; ++k) {
    const double t = static_cast<double>(k) / b.rate;
    const double env = smooth01(t / att) * (1.0 - smooth01((t - dur) / rel)) * (0.7 + 0.3 * std::exp(-t / 0.4));
    const double p = kTwoPi * f * t;
    b.add(i0 + k, amp * env * (std::sin(p) + 0.25 * std::sin(2.0 * p) + 0.08 * std::sin(3.0 * p)));
  }
}

// The office clock: a small wooden tick, a tock on the off-beats.
void tick(Buffer& b, Rng& r, double t0, bool tock, double amp) {
  const double f = tock ? 1650.0 : 2100.0;
  mode(b, t0, f, 0.010, amp);
  mode(b, t0, f * 1.51, 0.006, 0.5 * amp);
  noise(b, r, t0, 0.01, Mode::Band, 1.5, hit(0.0002, 0.0015), fixed(4200), 0.4 * amp);
}

// "Cabinet Lullaby": the synth lullaby of the president's office, B-flat major,
// 4/4 at 76 BPM. A music box turns over a soft pad, the office clock keeps the
// beat and a sine lead hums the tune; the last bar rests on F so the loop falls
// back onto the first.
Buffer musicLullaby(Rng& r) {
  const int bars = 24, beatsPerBar = 4;
  const Loop loop(76.0, bars, beatsPerBar);
  Buffer b(kMusicRate, loop.seconds + 4.0);

  const Triad Bb{46, {58, 62, 65}}, Gm{43, {55, 58, 62}}, Eb{39, {55, 58, 63}}, F{41, {57, 60, 65}},
      Cm{36, {55, 60, 63}};
  const std::array<const Triad*, 8> aChords{&Bb, &Gm, &Eb, &F, &Bb, &Gm, &Cm, &F};
  const std::array<const Triad*, 8> bChords{&Eb, &Bb, &Cm, &Gm, &Eb, &Bb, &Cm, &F};
  const std::vector<Bar> a = {{{77, 2}, {74, 1}, {70, 1}}, {{74, 1.5}, {72, .5}, {70, 2}},
                              {{67, 1}, {70, 1}, {75, 2}}, {{74, 1}, {72, 1}, {69, 2}},
                              {{77, 2}, {79, 1}, {77, 1}}, {{74, 2}, {70, 2}},
                              {{72, 1}, {75, 1}, {74, 1}, {72, 1}}, {{70, 3}, {0, 1}}};
  const std::vector<Bar> bp = {{{79, 2}, {77, 1}, {75, 1}}, {{74, 3}, {0, 1}},
                               {{75, 1}, {74, 1}, {72, 2}}, {{70, 2}, {74, 2}},
                               {{79, 1.5}, {77, .5}, {75, 2}}, {{77, 2}, {74, 2}},
                               {{75, 1}, {74, 1}, {72, 1}, {70, 1}}, {{69, 2}, {72, 2}}};
  const Bar last = {{72, 3}, {0, 1}};
  // The music box climbs the chord and comes back down, two notes a beat.
  static constexpr std::array<int, 8> kTurn{0, 1, 2, 3, 2, 1, 0, 1};

  for (int bar = 0; bar < bars; ++bar) {
    const int section = bar / 8, i = bar % 8;
    const bool middle = section == 1;
    const Triad& ch = *(middle ? bChords : aChords)[static_cast<size_t>(i)];
    const double b0 = bar * beatsPerBar;
    const double barLen = beatsPerBar * loop.spb;
    softBass(b, loop.at(b0), 1.8 * loop.spb, ch.bass, 0.30);
    softBass(b, loop.at(b0 + 2), 1.8 * loop.spb, ch.bass + (i % 2 == 0 ? 7 : 12), 0.22);
    for (int nt : ch.tri) pad(b, r, loop.at(b0), barLen, nt, 0.05);
    for (size_t k = 0; k < kTurn.size(); ++k) {
      const int step = kTurn[k];
      const int nt = step < 3 ? ch.tri[static_cast<size_t>(step)] + 12 : ch.tri[0] + 24;
      glock(b, loop.at(b0 + 0.5 * static_cast<double>(k)) + r.range(0.0, 0.004), nt, k == 0 ? 0.075 : 0.055);
    }
    for (int beat = 0; beat < beatsPerBar; ++beat) tick(b, r, loop.at(b0 + beat), beat % 2 == 1, 0.035);

    const Bar& line = middle ? bp[static_cast<size_t>(i)] : (bar == bars - 1 ? last : a[static_cast<size_t>(i)]);
    double pos = b0;
    for (const Note& nt : line) {
      if (nt.midi > 0) {
        const double t = loop.at(pos) + r.range(0.0, 0.006);
        flute(b, r, t, nt.beats * loop.spb * 0.96, nt.midi, middle ? 0.16 : 0.13);
        // The second time round a quiet voice hums along an octave below.
        if (section == 2) flute(b, r, t, nt.beats * loop.spb * 0.96, nt.midi - 12, 0.06);
      }
      pos += nt.beats;
    }
  }
  reverb(b, 0.45, 0.88, 0.35);
  finishLoop(b, loop.seconds);
  return b;
}

// ================================================================== output

bool writeWav(const fs::path& path, const Buffer& b, std::string& error) {
  std::vector<unsigned char> bytes;
  const uint32_t dataBytes = static_cast<uint32_t>(b.s.size() * 2);
  bytes.reserve(44 + dataBytes);
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>(t[i]));
  };
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
  };
  auto u16 = [&](uint32_t v) {
    bytes.push_back(static_cast<unsigned char>(v & 0xFF));
    bytes.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
  };
  tag("RIFF");
  u32(36 + dataBytes);
  tag("WAVE");
  tag("fmt ");
  u32(16);                                 // fmt chunk size
  u16(1);                                  // PCM
  u16(1);                                  // mono
  u32(static_cast<uint32_t>(b.rate));      // sample rate
  u32(static_cast<uint32_t>(b.rate) * 2);  // byte rate
  u16(2);                                  // block align
  u16(16);                                 // bits per sample
  tag("data");
  u32(dataBytes);
  for (float x : b.s) {
    const long v = std::lround(std::clamp(static_cast<double>(x), -1.0, 1.0) * 32767.0);
    u16(static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(v))));
  }

  // Write next to the target and rename, so a failed run never leaves a half file.
  fs::path tmp = path;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) {
      error = "cannot open " + tmp.string() + " for writing";
      return false;
    }
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      error = "cannot write " + tmp.string();
      std::error_code ec;
      fs::remove(tmp, ec);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(tmp, path, ec);
  if (ec) {
    error = "cannot rename " + tmp.string() + " to " + path.string() + ": " + ec.message();
    fs::remove(tmp, ec);
    return false;
  }
  return true;
}

struct Entry {
  const char* name;
  bool music;
  std::function<Buffer(Rng&)> make;
};

std::vector<Entry> catalogue() {
  return {
      {"click", false, sfxClick},
      {"click_decline", false, sfxClickDecline},
      {"click_tiny", false, sfxClickTiny},
      {"click_bubble", false, sfxClickBubble},
      {"push_table", false, sfxPushTable},
      {"nuclear_button", false, sfxNuclearButton},
      {"attack", false, sfxAttack},
      {"explosion", false, sfxExplosion},
      {"newspaper", false, sfxNewspaper},
      {"page_turn", false, sfxPageTurn},
      {"show_offer_1", false, [](Rng& r) { return sfxShowOffer(r, 1); }},
      {"show_offer_2", false, [](Rng& r) { return sfxShowOffer(r, 2); }},
      {"keyboard_1", false, [](Rng& r) { return sfxKeyboard(r, 1); }},
      {"keyboard_2", false, [](Rng& r) { return sfxKeyboard(r, 2); }},
      {"yes_male_1", false, [](Rng& r) { return sfxYes(r, false, 1); }},
      {"yes_male_2", false, [](Rng& r) { return sfxYes(r, false, 2); }},
      {"no_male_1", false, [](Rng& r) { return sfxNo(r, false, 1); }},
      {"no_male_2", false, [](Rng& r) { return sfxNo(r, false, 2); }},
      {"yes_female_1", false, [](Rng& r) { return sfxYes(r, true, 1); }},
      {"yes_female_2", false, [](Rng& r) { return sfxYes(r, true, 2); }},
      {"no_female_1", false, [](Rng& r) { return sfxNo(r, true, 1); }},
      {"no_female_2", false, [](Rng& r) { return sfxNo(r, true, 2); }},
      {"anthem_of_paperwork", true, musicAnthem},
      {"quiet_border", true, musicWaltz},
      {"cabinet_lullaby", true, musicLullaby},
  };
}

fs::path relativePath(const Entry& e) {
  return (e.music ? fs::path("Music") / "Music" : fs::path("Sounds")) / (std::string(e.name) + ".wav");
}

// Effects: remove rumble/DC, soften both edges against clicks.
void finishEffect(Buffer& b) {
  highpass(b, 25.0);
  fadeEdges(b, 0.0005, std::min(0.03, b.seconds() * 0.25));
}

}  // namespace

int main(int argc, char** argv) {
  bool verbose = false, levels = false, list = false, help = false;
  std::string outDir;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a(argv[i]);
    if (a == "-v")
      verbose = true;
    else if (a == "--levels")
      levels = true;
    else if (a == "--list")
      list = true;
    else if (a == "-h" || a == "--help")
      help = true;
    else if (outDir.empty() && !a.empty() && a[0] != '-')
      outDir = a;
    else
      help = true;
  }
  if (help || (!list && !levels && outDir.empty())) {
    std::fprintf(stderr,
                 "usage: sfxgen [-v] [--levels] OUT_DIR\n"
                 "  synthesises the game's sounds into OUT_DIR/Sounds/*.wav and OUT_DIR/Music/Music/*.wav\n"
                 "       sfxgen --list     prints the files it writes\n"
                 "       sfxgen --levels   prints every piece's peak and loudness before and after levelling\n"
                 "                         (with OUT_DIR it writes the files as well)\n");
    return help && argc == 2 ? 0 : 2;
  }
  const std::vector<Entry> entries = catalogue();
  if (list) {
    for (const Entry& e : entries) std::printf("%s\n", relativePath(e).generic_string().c_str());
    return 0;
  }

  const auto started = std::chrono::steady_clock::now();
  const fs::path out(outDir);
  for (const fs::path& dir : {out / "Sounds", out / "Music" / "Music"}) {
    if (outDir.empty()) break;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir)) {
      std::fprintf(stderr, "sfxgen: cannot create directory %s: %s\n", dir.string().c_str(),
                   ec ? ec.message().c_str() : "not a directory");
      return 1;
    }
  }

  // Every entry has its own seed, so rendering them on several threads gives
  // the same bytes as rendering them one after the other.
  struct Result {
    std::string error;
    double seconds = 0.0, ms = 0.0;
    uintmax_t bytes = 0;
    loudness::Levels raw, final;
  };
  std::vector<Result> results(entries.size());
  std::vector<size_t> order(entries.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_partition(order.begin(), order.end(), [&](size_t i) { return entries[i].music; });  // longest first
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t n; (n = next++) < order.size();) {
      const size_t i = order[n];
      const Entry& e = entries[i];
      const auto t0 = std::chrono::steady_clock::now();
      Rng rng(seedOf(e.name));
      Buffer b = e.make(rng);
      if (!e.music) finishEffect(b);
      results[i].raw = measure(b);
      level(b);
      results[i].final = measure(b);
      if (!outDir.empty() && !writeWav(out / relativePath(e), b, results[i].error)) continue;
      results[i].seconds = b.seconds();
      results[i].bytes = 44 + b.s.size() * 2;
      results[i].ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
  };
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  std::vector<std::thread> pool;
  for (unsigned i = 1; i < threads; ++i) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();

  uintmax_t totalBytes = 0;
  size_t failed = 0;
  double quietest = 0.0, loudest = -180.0;
  if (levels)
    std::printf("  %-36s %8s %8s   %8s %8s   (peak in dBFS, loudness in LUFS)\n", "piece", "peak",
                "loud", "peak", "loud");
  for (size_t i = 0; i < entries.size(); ++i) {
    const Result& r = results[i];
    if (!r.error.empty()) {
      if (++failed <= 3) std::fprintf(stderr, "sfxgen: %s\n", r.error.c_str());
      continue;
    }
    totalBytes += r.bytes;
    quietest = std::min(quietest, r.final.lufs);
    loudest = std::max(loudest, r.final.lufs);
    const std::string name = relativePath(entries[i]).generic_string();
    if (levels)
      std::printf("  %-36s %8.1f %8.1f -> %8.1f %8.1f%s\n", name.c_str(), r.raw.peakDb, r.raw.lufs,
                  r.final.peakDb, r.final.lufs, r.final.lufs < loudness::kTargetLufs - 0.05 ? "  (held by the peak)" : "");
    if (verbose) std::printf("  %-36s %6.2f s  %5.0f ms\n", name.c_str(), r.seconds, r.ms);
  }
  if (levels)
    std::printf("sfxgen: loudness target %.1f LUFS, peak ceiling %.1f dBFS; levelled pieces span %.1f .. %.1f LUFS\n",
                loudness::kTargetLufs, loudness::kCeilingDb, quietest, loudest);
  if (failed > 0) {
    std::fprintf(stderr, "sfxgen: failed to write %zu of %zu files into %s\n", failed, entries.size(),
                 out.string().c_str());
    return 1;
  }
  if (outDir.empty()) return 0;
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  std::printf("sfxgen: wrote %zu files (%.1f MB) to %s in %.0f ms\n", entries.size(),
              static_cast<double>(totalBytes) / (1024.0 * 1024.0), out.string().c_str(), ms);
  return 0;
}
