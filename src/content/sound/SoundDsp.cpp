#include "content/sound/SoundDsp.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace rw::content::sound {
namespace {
constexpr float kPi = 3.14159265f;
}

Synth::Synth(int rate, std::uint64_t seed) : rate_(rate), state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {
  if (state_ == 0) state_ = 1;
}

std::size_t Synth::frames(float seconds) const {
  return static_cast<std::size_t>(std::max(0.0f, seconds) * static_cast<float>(rate_));
}

float Synth::white() {
  // xorshift64*: fast, and plenty for noise.
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  const std::uint64_t r = state_ * 0x2545F4914F6CDD1Dull;
  return static_cast<float>(static_cast<std::int32_t>(r >> 32)) * (1.0f / 2147483648.0f);
}

float Synth::uniform(float lo, float hi) { return lo + (hi - lo) * (white() * 0.5f + 0.5f); }

int Synth::pick(int n) { return n <= 1 ? 0 : std::min(n - 1, static_cast<int>(uniform(0, static_cast<float>(n)))); }

namespace {

struct Coefficients {
  float b0, b1, b2, a1, a2;
};

Coefficients design(int kind, int rate, float hz, float q) {
  hz = std::clamp(hz, 10.0f, 0.45f * static_cast<float>(rate));
  const float w = 2 * kPi * hz / static_cast<float>(rate);
  const float cw = std::cos(w), alpha = std::sin(w) / (2 * std::max(q, 0.05f));
  const float a0 = 1 + alpha;
  Coefficients c{};
  switch (kind) {
    case 0:  // low-pass
      c = {(1 - cw) / 2, 1 - cw, (1 - cw) / 2, -2 * cw, 1 - alpha};
      break;
    case 1:  // high-pass
      c = {(1 + cw) / 2, -(1 + cw), (1 + cw) / 2, -2 * cw, 1 - alpha};
      break;
    default:  // band-pass, 0 dB peak
      c = {alpha, 0, -alpha, -2 * cw, 1 - alpha};
      break;
  }
  return {c.b0 / a0, c.b1 / a0, c.b2 / a0, c.a1 / a0, c.a2 / a0};
}

}  // namespace

#define RW_BIQUAD(kind)                    \
  Biquad b;                                \
  const Coefficients c = design(kind, rate, hz, q); \
  b.b0_ = c.b0, b.b1_ = c.b1, b.b2_ = c.b2, b.a1_ = c.a1, b.a2_ = c.a2; \
  return b

Biquad Biquad::lowPass(int rate, float hz, float q) { RW_BIQUAD(0); }
Biquad Biquad::highPass(int rate, float hz, float q) { RW_BIQUAD(1); }
Biquad Biquad::bandPass(int rate, float hz, float q) { RW_BIQUAD(2); }
#undef RW_BIQUAD

OnePole::OnePole(int rate, float hz)
    : k_(1 - std::exp(-2 * kPi * std::clamp(hz, 1.0f, 0.45f * static_cast<float>(rate)) / static_cast<float>(rate))) {}

float decay(float t, float tau) { return t < 0 ? 0 : std::exp(-t / std::max(tau, 1e-5f)); }

float strike(float t, float attack, float tau) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return decay(t - attack, tau);
}

void addPartial(Signal& out, int rate, float start, float f0, float f1, float amplitude, float tau, float attack) {
  const std::size_t first = static_cast<std::size_t>(std::max(0.0f, start) * static_cast<float>(rate));
  const std::size_t length = static_cast<std::size_t>(std::min(5.5f * tau + attack, 30.0f) * static_cast<float>(rate));
  if (out.size() < first + length) out.resize(first + length, 0.0f);
  const float dt = 1.0f / static_cast<float>(rate);
  const float glide = std::log(std::max(f1, 1.0f) / std::max(f0, 1.0f));
  const std::size_t attackFrames = std::max<std::size_t>(1, static_cast<std::size_t>(attack * static_cast<float>(rate)));
  const float fall = std::exp(-dt / std::max(tau, 1e-5f));
  // A rotating phasor, its step worked out once a block: no sine per sample.
  constexpr std::size_t kBlock = 32;
  float x = 1, y = 0, cw = 1, sw = 0, envelope = 1;
  for (std::size_t i = 0; i < length; ++i) {
    if (i % kBlock == 0) {
      const float t = static_cast<float>(i) * dt;
      const float f = f0 * std::exp(glide * std::min(1.0f, t / std::max(4 * tau, 1e-4f)));
      const float w = 2 * kPi * f * dt;
      cw = std::cos(w);
      sw = std::sin(w);
      const float norm = 1.0f / std::sqrt(x * x + y * y);
      x *= norm;
      y *= norm;
    }
    const float nx = x * cw - y * sw;
    y = x * sw + y * cw;
    x = nx;
    float level;
    if (i < attackFrames) {
      level = static_cast<float>(i) / static_cast<float>(attackFrames);
    } else {
      level = envelope;
      envelope *= fall;
    }
    out[first + i] += amplitude * level * y;
  }
}

namespace {

// One feedback comb with a damped loop, run over a whole buffer at once (one
// comb at a time keeps its delay line hot in the cache).
void runComb(const Signal& in, Signal& sum, std::size_t delay, float feedback, float damping, std::size_t warmFrom) {
  Signal line(delay, 0.0f);
  std::size_t at = 0;
  float low = 0;
  const std::size_t n = in.size();
  const auto step = [&](std::size_t i, bool keep) {
    const float delayed = line[at];
    low = delayed + damping * (low - delayed);
    line[at] = in[i] * 0.25f + feedback * low;
    if (++at == delay) at = 0;
    if (keep) sum[i] += delayed;
  };
  for (std::size_t i = warmFrom; i < n; ++i) step(i, false);
  for (std::size_t i = 0; i < n; ++i) step(i, true);
}

void runAllpass(Signal& signal, std::size_t delay, std::size_t warmFrom, const Signal& warmInput) {
  Signal line(delay, 0.0f);
  std::size_t at = 0;
  const auto step = [&](float x) {
    const float delayed = line[at];
    line[at] = x + 0.5f * delayed;
    if (++at == delay) at = 0;
    return delayed - 0.5f * x;
  };
  for (std::size_t i = warmFrom; i < warmInput.size(); ++i) step(warmInput[i]);
  for (float& v : signal) v = step(v);
}

}  // namespace

void addReverb(Signal& signal, int rate, float wet, float size, float damping, bool circular) {
  if (signal.empty() || wet <= 0) return;
  const float scale = static_cast<float>(rate) / 44100.0f * size;
  // Mutually prime delays (Freeverb's), scaled to the rate and the room.
  constexpr std::array<int, 4> kCombs = {1116, 1188, 1277, 1356};
  constexpr std::array<int, 2> kAllpasses = {556, 341};
  const float feedback = std::clamp(0.70f + 0.12f * size, 0.5f, 0.9f);
  const std::size_t n = signal.size();
  // A loop first warms the room on its last seconds: what rings on from
  // there wraps round to the start, so the loop has no seam.
  const std::size_t warmFrom = circular ? n - std::min(n, static_cast<std::size_t>(3 * rate)) : n;
  Signal wetSignal(n, 0.0f);
  for (const int d : kCombs)
    runComb(signal, wetSignal, std::max<std::size_t>(1, static_cast<std::size_t>(static_cast<float>(d) * scale)), feedback,
            damping, warmFrom);
  const Signal warmInput = circular ? wetSignal : Signal{};
  for (const int d : kAllpasses)
    runAllpass(wetSignal, std::max<std::size_t>(1, static_cast<std::size_t>(static_cast<float>(d) * scale)),
               circular ? warmFrom : 0, warmInput);
  for (std::size_t i = 0; i < n; ++i) signal[i] += wet * wetSignal[i];
}

void fade(Signal& signal, int rate, float in, float out) {
  const std::size_t n = signal.size();
  const std::size_t fin = std::min(n, static_cast<std::size_t>(in * static_cast<float>(rate)));
  const std::size_t fout = std::min(n, static_cast<std::size_t>(out * static_cast<float>(rate)));
  for (std::size_t i = 0; i < fin; ++i) signal[i] *= static_cast<float>(i) / static_cast<float>(fin);
  for (std::size_t i = 0; i < fout; ++i) signal[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(fout);
}

namespace {
float peakOf(const Signal& s) {
  float p = 0;
  for (float v : s) p = std::max(p, std::abs(v));
  return p;
}
}  // namespace

void normalise(Signal& signal, float peak) {
  const float p = peakOf(signal);
  if (p <= 0) return;
  const float k = peak / p;
  for (float& v : signal) v *= k;
}

void normalise(Take& take, float peak) {
  const float p = std::max(peakOf(take.left), peakOf(take.right));
  if (p <= 0) return;
  const float k = peak / p;
  for (float& v : take.left) v *= k;
  for (float& v : take.right) v *= k;
}

void mixInto(Signal& into, const Signal& other, int rate, float start, float gain) {
  const std::size_t first = static_cast<std::size_t>(std::max(0.0f, start) * static_cast<float>(rate));
  if (into.size() < first + other.size()) into.resize(first + other.size(), 0.0f);
  for (std::size_t i = 0; i < other.size(); ++i) into[first + i] += gain * other[i];
}

std::vector<std::int16_t> toPcm(const Take& take, int channels) {
  const bool stereo = channels == 2;
  const Signal& right = take.right.empty() ? take.left : take.right;
  const std::size_t frames = stereo ? std::max(take.left.size(), right.size()) : take.left.size();
  std::vector<std::int16_t> pcm(frames * (stereo ? 2 : 1));
  const auto sample = [](const Signal& s, std::size_t i) {
    const float v = i < s.size() ? std::clamp(s[i], -1.0f, 1.0f) : 0.0f;
    return static_cast<std::int16_t>(std::nearbyint(v * 32767.0f));
  };
  for (std::size_t i = 0; i < frames; ++i) {
    if (stereo) {
      pcm[2 * i] = sample(take.left, i);
      pcm[2 * i + 1] = sample(right, i);
    } else {
      pcm[i] = sample(take.left, i);
    }
  }
  return pcm;
}

}  // namespace rw::content::sound
