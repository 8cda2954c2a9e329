/*
 * Plays clips as short synthesised voices. start() turns a clip name into a voice with a kind,
 * length, gain and noise seed; mix() then advances each voice sample by sample, adds it to the
 * buffer and removes the ones that have run out. The voice list is the shared state, kept in
 * starting order so that its front is the oldest.
 */
#include "platform/desktop/ToneSynth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace rw {
namespace {

constexpr float kTwoPi = 6.2831853f;

std::string lowered(std::string_view s) {
  std::string out(s);
  // tolower needs a value in unsigned char range, so a negative char is converted first.
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::uint32_t fnv1a(std::string_view s) {
  std::uint32_t h = 2166136261u;
  for (char c : s) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return h;
}

}  // namespace

ToneSynth::Kind ToneSynth::kindOf(std::string_view clipName) {
  const std::string n = lowered(clipName);
  // Explosion words are tested first, so "grenade_fire" is an Explosion although it also contains
  // "fire".
  for (const char* word : {"explosion", "explode", "blast", "grenade"})
    if (n.find(word) != std::string::npos) return Kind::Explosion;
  for (const char* word : {"shot", "fire", "gun"})
    if (n.find(word) != std::string::npos) return Kind::Shot;
  return Kind::Tone;
}

float ToneSynth::pitchOf(std::string_view clipName) {
  // Two octaves of semitones above A3.
  return 220.0f * std::pow(2.0f, float(fnv1a(clipName) % 25u) / 12.0f);
}

void ToneSynth::start(std::uint64_t source, std::string_view clipName, const Play& play) {
  const float clipLength = play.length, volume = play.volume;
  const bool loop = play.loop && !play.oneShot;
  // A silent clip returns here, before it could push out an audible voice.
  if (volume <= 0) return;
  if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());  // the oldest makes room
  Voice v{};
  v.source = source;
  v.kind = kindOf(clipName);
  v.oneShot = play.oneShot;
  v.frequency = pitchOf(clipName) * std::clamp(std::abs(play.pitch), 0.25f, 4.0f);
  // The xorshift in mix() would stay at zero forever from a zero seed, so the lowest bit is set.
  v.noise = fnv1a(clipName) | 1u;
  const float length = clipLength > 0 ? clipLength : 0.3f;
  switch (v.kind) {
    case Kind::Explosion:
      v.duration = std::min(length, 1.2f);
      v.gain = 0.5f;
      break;
    case Kind::Shot:
      v.duration = std::min(length, 0.22f);
      v.gain = 0.35f;
      break;
    case Kind::Tone:
      // Music and other loops would drone on; they chime once, quietly.
      v.duration = std::min(length, loop ? 0.6f : 0.35f);
      v.gain = loop ? 0.06f : 0.15f;
      break;
  }
  v.gain *= std::min(volume, 1.0f);
  voices_.push_back(v);
}

void ToneSynth::stop(std::uint64_t source) {
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.source == source && !v.oneShot; }),
                voices_.end());
}

void ToneSynth::mix(float* out, int frames, int channels) {
  const float dt = 1.0f / rate_;
  for (Voice& v : voices_) {
    // A voice that ends inside the buffer leaves the remaining frames untouched.
    for (int f = 0; f < frames && v.age < v.duration; ++f) {
      const float t = v.age / v.duration;
      float sample = 0;
      if (v.kind == Kind::Tone) {
        // The 5 ms ramp keeps the tone from starting with a click.
        const float envelope = std::min(v.age / 0.005f, 1.0f) * std::exp(-4.0f * t);
        sample = (std::sin(v.phase) + 0.3f * std::sin(2 * v.phase)) * envelope;
        v.phase += kTwoPi * v.frequency * dt;
        // Keeps the phase small, so that sin() stays precise in a long voice.
        if (v.phase > kTwoPi) v.phase -= kTwoPi;
      } else {
        v.noise ^= v.noise << 13;
        v.noise ^= v.noise >> 17;
        v.noise ^= v.noise << 5;
        const float white = float(v.noise) / 2147483648.0f - 1.0f;
        // A one-pole low-pass: explosions rumble, shots crack.
        const float k = v.kind == Kind::Explosion ? 0.04f + 0.1f * (1 - t) : 0.5f;
        v.lowpass += k * (white - v.lowpass);
        const float envelope = v.kind == Kind::Explosion ? std::exp(-3.0f * t) : std::exp(-9.0f * t);
        sample = v.lowpass * envelope * (v.kind == Kind::Explosion ? 2.5f : 1.0f);
      }
      sample *= v.gain;
      for (int c = 0; c < channels; ++c) out[f * channels + c] += sample;
      v.age += dt;
    }
  }
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.age >= v.duration; }),
                voices_.end());
  // Many voices at once saturate softly instead of wrapping.
  for (int i = 0; i < frames * channels; ++i) out[i] = std::tanh(out[i]);
}

}  // namespace rw
