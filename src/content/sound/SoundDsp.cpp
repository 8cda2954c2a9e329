#include "content/sound/SoundDsp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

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


void addPartial(Signal& out, int rate, float start, float f0, float f1, float amplitude, float tau, float attack) {
  const std::size_t first = static_cast<std::size_t>(std::max(0.0f, start) * static_cast<float>(rate));
  const std::size_t length = static_cast<std::size_t>(std::min(5.5f * tau + attack, 30.0f) * static_cast<float>(rate));
  if (out.size() < first + length) out.resize(first + length, 0.0f);
  const float dt = 1.0f / static_cast<float>(rate);
  const float glide = std::log(std::max(f1, 1.0f) / std::max(f0, 1.0f));
  const std::size_t attackFrames = std::max<std::size_t>(1, static_cast<std::size_t>(attack * static_cast<float>(rate)));
  const float fall = std::exp(-dt / std::max(tau, 1e-5f));
  // A rotating phasor, its step worked out once a block: no sine per sample.
  // Past the attack, a whole block runs four samples at a time: four
  // phasors a sample apart, turned four steps at once, under four levels a
  // sample's fall apart.
  constexpr std::size_t kBlock = 32;
  float x = 1, y = 0, envelope = 1;
  float* into = out.data() + first;
  for (std::size_t block = 0; block < length; block += kBlock) {
    const float t = static_cast<float>(block) * dt;
    const float f = f0 * std::exp(glide * std::min(1.0f, t / std::max(4 * tau, 1e-4f)));
    const float w = 2 * kPi * f * dt;
    const float cw = std::cos(w), sw = std::sin(w);
    const float norm = 1.0f / std::sqrt(x * x + y * y);
    x *= norm;
    y *= norm;
    const std::size_t end = std::min(length, block + kBlock);
    if (block >= attackFrames && end - block == kBlock) {
      // The phasor one to four steps on, and the turn of four steps.
      Float4 px, py;
      float rx = x, ry = y;
      for (int k = 0; k < 4; ++k) {
        const float nx = rx * cw - ry * sw;
        ry = rx * sw + ry * cw;
        rx = nx;
        px[k] = rx, py[k] = ry;
      }
      const float c2 = cw * cw - sw * sw, s2 = 2 * cw * sw;
      const float c4 = c2 * c2 - s2 * s2, s4 = 2 * c2 * s2;
      const float fall2 = fall * fall, fall4 = fall2 * fall2;
      Float4 level = {envelope, envelope * fall, envelope * fall2, envelope * fall2 * fall};
      for (std::size_t i = block; i < end; i += 4) {
        Float4 sum;
        std::memcpy(&sum, into + i, sizeof sum);
        sum += amplitude * level * py;
        std::memcpy(into + i, &sum, sizeof sum);
        const Float4 nx = px * c4 - py * s4;
        py = px * s4 + py * c4;
        px = nx;
        level *= fall4;
      }
      // The last sample's phasor: lane four, turned back the four steps it ran ahead.
      x = px[3] * c4 + py[3] * s4;
      y = py[3] * c4 - px[3] * s4;
      envelope = level[0];
      continue;
    }
    for (std::size_t i = block; i < end; ++i) {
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
      into[i] += amplitude * level * y;
    }
  }
}

namespace {

// The room: four feedback combs with damped loops, side by side, into two
// allpasses in series. The four combs run in one pass with their state in
// locals, so their loops (each waiting on its own last sample) overlap in
// the processor instead of queueing one behind the other, and in stretches
// between the lines' wraps, so a sample costs little beyond its arithmetic.
class Room {
 public:
  Room(const std::array<std::size_t, 6>& delays, float feedback, float damping)
      : store_(delays[0] + delays[1] + delays[2] + delays[3] + delays[4] + delays[5], 0.0f),
        feedback_(feedback),
        damping_(damping) {
    float* at = store_.data();
    for (std::size_t k = 0; k < 6; ++k) {
      delay_[k] = {at, 0, delays[k]};
      at += delays[k];
    }
  }

  // Runs `in` through the room; with `out`, adds `wet` times the room's answer there.
  void run(const float* in, float* out, std::size_t n, float wet) {
    const float feedback = feedback_, damping = damping_;
    float low0 = low_[0], low1 = low_[1], low2 = low_[2], low3 = low_[3];
    // In stretches where no delay line wraps round, so the loop only walks.
    for (std::size_t done = 0; done < n;) {
      std::size_t span = n - done;
      for (const Delay& d : delay_) span = std::min(span, d.length - d.at);
      float *c0 = delay_[0].here(), *c1 = delay_[1].here(), *c2 = delay_[2].here(), *c3 = delay_[3].here();
      float *a0 = delay_[4].here(), *a1 = delay_[5].here();
      const float* x = in + done;
      float* y = out ? out + done : nullptr;
      const auto comb = [feedback, damping](float* line, float& low, float input) {
        const float delayed = *line;
        low = delayed + damping * (low - delayed);
        *line = input + feedback * low;
        return delayed;
      };
      const auto allpass = [](float* line, float input) {
        const float delayed = *line;
        *line = input + 0.5f * delayed;
        return delayed - 0.5f * input;
      };
      for (std::size_t i = 0; i < span; ++i) {
        const float input = x[i] * 0.25f;
        const float d0 = comb(c0 + i, low0, input), d1 = comb(c1 + i, low1, input);
        const float d2 = comb(c2 + i, low2, input), d3 = comb(c3 + i, low3, input);
        const float answer = allpass(a1 + i, allpass(a0 + i, d0 + d1 + d2 + d3));
        if (y) y[i] += wet * answer;
      }
      for (Delay& d : delay_)
        if ((d.at += span) == d.length) d.at = 0;
      done += span;
    }
    low_ = {low0, low1, low2, low3};
  }

 private:
  struct Delay {
    float* line;
    std::size_t at, length;
    float* here() const { return line + at; }
  };
  std::vector<float> store_;
  std::array<Delay, 6> delay_{};
  std::array<float, 4> low_{};  // the combs' damping filters
  float feedback_, damping_;
};

}  // namespace

void addReverb(Signal& signal, int rate, float wet, float size, float damping, bool circular) {
  if (signal.empty() || wet <= 0) return;
  const float scale = static_cast<float>(rate) / 44100.0f * size;
  // Mutually prime delays (four combs, two allpasses), scaled to the rate and the room.
  constexpr std::array<int, 6> kDelays = {1116, 1188, 1277, 1356, 556, 341};
  std::array<std::size_t, 6> delays{};
  for (std::size_t k = 0; k < 6; ++k)
    delays[k] = std::max<std::size_t>(1, static_cast<std::size_t>(static_cast<float>(kDelays[k]) * scale));
  Room room(delays, std::clamp(0.70f + 0.12f * size, 0.5f, 0.9f), damping);
  const std::size_t n = signal.size();
  // A loop first warms the room on its last seconds: what rings on from
  // there wraps round to the start, so the loop has no seam.
  if (circular) {
    const std::size_t warm = std::min(n, static_cast<std::size_t>(3 * rate));
    room.run(signal.data() + (n - warm), nullptr, warm, 0);
  }
  // The room reads each sample before the answer is added to it.
  room.run(signal.data(), signal.data(), n, wet);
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
  // One channel to 16 bits, every `stride`-th sample from `first`: clamped,
  // then to the nearest step, four at a time.
  const auto convert = [frames](const Signal& s, std::int16_t* out, std::size_t stride) {
    const std::size_t n = std::min(frames, s.size());
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
      Float4 v;
      std::memcpy(&v, &s[i], sizeof v);
      v = v < -1.0f ? -1.0f : v;
      v = v > 1.0f ? 1.0f : v;
      v *= 32767.0f;
      const Int4 q = __builtin_convertvector(v + (v < 0 ? -0.5f : 0.5f), Int4);
      for (std::size_t k = 0; k < 4; ++k) out[(i + k) * stride] = static_cast<std::int16_t>(q[k]);
    }
    for (; i < n; ++i) {
      const float v = std::clamp(s[i], -1.0f, 1.0f) * 32767.0f;
      out[i * stride] = static_cast<std::int16_t>(v < 0 ? v - 0.5f : v + 0.5f);
    }
  };
  std::vector<std::int16_t> pcm(frames * (stereo ? 2 : 1), 0);  // a shorter channel ends in silence
  convert(take.left, pcm.data(), stereo ? 2 : 1);
  if (stereo) convert(right, pcm.data() + 1, 2);
  return pcm;
}

}  // namespace rw::content::sound
