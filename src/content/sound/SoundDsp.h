#pragma once
// The building blocks the game's sounds are made of: seeded noise,
// oscillators, resonant filters, envelopes, a small room reverb and the
// final conversion to 16-bit samples. Plain float buffers, no state beyond
// what a filter keeps, so every sound is a pure function of its seed.
#include <bit>
#include <cstdint>
#include <vector>

namespace rw::content::sound {

using Signal = std::vector<float>;

// Four samples side by side (the compiler's vector types), for the loops
// that run over every sample of a sound: four go in one instruction
// whatever the optimisation level.
using Float4 = float __attribute__((vector_size(16)));
using Int4 = std::int32_t __attribute__((vector_size(16)));

// One take of a sound: mono, or stereo when `right` is filled.
struct Take {
  Signal left;
  Signal right;
};

// What a recipe works with: the sample rate and its own random stream.
class Synth {
 public:
  Synth(int rate, std::uint64_t seed);
  int rate() const { return rate_; }
  std::size_t frames(float seconds) const;
  float seconds(std::size_t frame) const { return static_cast<float>(frame) / static_cast<float>(rate_); }
  // Uniform in [-1, 1): xorshift64*, fast, and plenty for noise.
  float white() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    const std::uint64_t r = state_ * 0x2545F4914F6CDD1Dull;
    return static_cast<float>(static_cast<std::int32_t>(r >> 32)) * (1.0f / 2147483648.0f);
  }
  float uniform(float lo, float hi);  // uniform in [lo, hi)
  int pick(int n);                  // 0 .. n-1

 private:
  int rate_;
  std::uint64_t state_;
};

// RBJ biquad sections.
class Biquad {
 public:
  static Biquad lowPass(int rate, float hz, float q = 0.707f);
  static Biquad highPass(int rate, float hz, float q = 0.707f);
  static Biquad bandPass(int rate, float hz, float q);  // peak gain 1
  float operator()(float x) {
    const float y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
  }
  // Moves the corner without resetting the state (for sweeps).
  void retune(const Biquad& other) {
    b0_ = other.b0_, b1_ = other.b1_, b2_ = other.b2_, a1_ = other.a1_, a2_ = other.a2_;
  }

 private:
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, z1_ = 0, z2_ = 0;
};

// A one-pole low-pass: cheap smoothing and darkening.
class OnePole {
 public:
  OnePole(int rate, float hz);
  float operator()(float x) { return z_ += k_ * (x - z_); }

 private:
  float k_, z_ = 0;
};

// e^x to a few parts in ten million, for what runs once a sample: the
// library's is exact to the last bit and several times slower. Anything
// below e^-80 is e^-80 (envelopes only fall towards silence).
inline float fastExp(float x) {
  const float t = (x < -80.0f ? -80.0f : x) * 1.44269504f;  // in powers of two
  const int whole = static_cast<int>(t < 0 ? t - 0.5f : t + 0.5f);
  const float f = t - static_cast<float>(whole);  // within half a power of two
  // 2^f by its series in f ln 2, seven terms: good to 2e-7 over [-0.5, 0.5].
  const float p =
      1 + f * (0.693147181f + f * (0.240226507f + f * (0.0555041087f + f * (0.00961812911f + f * (0.00133335581f + f * 0.000154035304f)))));
  return p * std::bit_cast<float>(static_cast<std::uint32_t>(whole + 127) << 23);
}

// sin x to a few parts in a million, for oscillators run once a sample.
inline float fastSin(float x) {
  constexpr float kTwoPi = 6.28318531f, kPi = 3.14159265f, kHalfPi = 1.57079633f;
  const float turns = x * (1 / kTwoPi);
  x -= kTwoPi * static_cast<float>(static_cast<long long>(turns < 0 ? turns - 0.5f : turns + 0.5f));  // to [-pi, pi]
  if (x > kHalfPi) x = kPi - x;  // to [-pi/2, pi/2], where the series is good
  if (x < -kHalfPi) x = -kPi - x;
  const float x2 = x * x;
  return x * (1 + x2 * (-1.0f / 6 + x2 * (1.0f / 120 + x2 * (-1.0f / 5040 + x2 * (1.0f / 362880)))));
}

// exp(-t / tau): the shape of every strike and ring.
inline float decay(float t, float tau) { return t < 0 ? 0 : fastExp(-t / (tau > 1e-5f ? tau : 1e-5f)); }
// A linear rise over `attack` seconds, then exp decay.
inline float strike(float t, float attack, float tau) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return decay(t - attack, tau);
}
// Soft saturation: grit without hard clipping.
inline float saturate(float x, float drive) {
  const float d = x * drive;
  return d / (1.0f + (d < 0 ? -d : d));
}

// A sine partial added into `out` from `start` seconds: frequency glides
// from f0 to f1 exponentially over the partial's decay.
void addPartial(Signal& out, int rate, float start, float f0, float f1, float amplitude, float tau,
                float attack = 0.001f);

// Room reverb (parallel combs into allpasses), mixed in at `wet`. `size`
// around 1 is a small concrete room; `circular` wraps the tail round to the
// start, so a loop stays seamless.
void addReverb(Signal& signal, int rate, float wet, float size, float damping, bool circular = false);

// Fades the last `seconds` to silence (and the first `in` seconds up).
void fade(Signal& signal, int rate, float in, float out);
// Scales to a peak of `peak`.
void normalise(Signal& signal, float peak);
void normalise(Take& take, float peak);
// Mixes `other` into `into` from `start` seconds at `gain`, growing it as needed.
void mixInto(Signal& into, const Signal& other, int rate, float start, float gain = 1);

// Interleaved 16-bit samples of a take in `channels` (a mono take on two
// plays the same in both ears; a stereo take on one keeps its left).
std::vector<std::int16_t> toPcm(const Take& take, int channels);

}  // namespace rw::content::sound
