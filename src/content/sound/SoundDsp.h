#pragma once
// The building blocks the game's sounds are made of: seeded noise,
// oscillators, resonant filters, envelopes, a small room reverb and the
// final conversion to 16-bit samples. Plain float buffers, no state beyond
// what a filter keeps, so every sound is a pure function of its seed.
#include <cstdint>
#include <vector>

namespace rw::content::sound {

using Signal = std::vector<float>;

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
  float white();                    // uniform in [-1, 1)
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

// exp(-t / tau): the shape of every strike and ring.
float decay(float t, float tau);
// A linear rise over `attack` seconds, then exp decay.
float strike(float t, float attack, float tau);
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
