/*
 * Builds creature cries from nothing but oscillators, noise and filters. Each public function
 * draws a random base pitch, length and vowel from the Synth, so takes differ, and packs them into
 * a VoiceShape. voice() renders that shape sample by sample, and finish() adds the room and sets
 * the level. The death cry also mixes a gurgle into the dry voice between those two steps, so both
 * share one reverb.
 */
#include "content/sound/CreatureSounds.h"

#include <algorithm>
#include <cmath>

namespace rw::content::sound {
namespace {

constexpr float kPi = 3.14159265f;

// Filled by position in the functions below, so reordering these floats would still compile but
// change the sounds.
struct VoiceShape {
  float seconds;
  float pitchFrom, pitchTo;  // Hz of the buzz
  float formants[3];         // vowel resonances, Hz
  float formantDrift;        // how far the vowel wanders (fraction)
  float roughness;           // amplitude flutter, 0 .. 1
  float breath;              // noise in the voice, 0 .. 1
  float attack, release;     // seconds of swell and fall
  float drive;               // saturation
};

// A buzz mixed with noise feeds three parallel band-passes, the vowel, while the pitch glides
// linearly from pitchFrom to pitchTo.
Signal voice(Synth& s, const VoiceShape& v) {
  const int rate = s.rate();
  Signal out(s.frames(v.seconds), 0.0f);
  Biquad f1 = Biquad::bandPass(rate, v.formants[0], 5);
  Biquad f2 = Biquad::bandPass(rate, v.formants[1], 6);
  Biquad f3 = Biquad::bandPass(rate, v.formants[2], 8);
  Biquad air = Biquad::bandPass(rate, v.formants[1] * 1.5f, 1.2f);
  OnePole wander(rate, 3);
  OnePole flutter(rate, 35);
  OnePole throat(rate, 2600);  // the rasp stays in the throat, not in the hiss above it
  // Wander rates in Hz; drawn separately so the two lower formants don't move in step. The third
  // stays fixed.
  const float drift1 = s.uniform(0.5f, 1.5f), drift2 = s.uniform(0.3f, 1.2f);
  float phase = 0;
  const std::size_t n = out.size();
  for (std::size_t i = 0; i < n; ++i) {
    const float t = s.seconds(i);
    const float along = static_cast<float>(i) / static_cast<float>(n);
    // The formants move slowly; retuning every 64 samples is plenty.
    if (i % 64 == 0) {
      const float d = v.formantDrift;
      f1.retune(Biquad::bandPass(rate, v.formants[0] * (1 + d * std::sin(2 * kPi * drift1 * t)), 5));
      f2.retune(Biquad::bandPass(rate, v.formants[1] * (1 + d * std::sin(2 * kPi * drift2 * t + 1)), 6));
    }
    const float pitch = (v.pitchFrom + (v.pitchTo - v.pitchFrom) * along) * (1 + 0.06f * wander(s.white() * 8));
    phase += pitch / static_cast<float>(rate) * (1 + 0.04f * s.white());  // jittered periods: a rotten throat
    // Subtracting, rather than resetting to 0, keeps the fraction so the pitch stays true.
    if (phase >= 1) phase -= 1;
    // A glottal pulse: a fast rise and a slower fall, rich in harmonics.
    const float pulse = phase < 0.3f ? fastSin(kPi * phase / 0.3f) : -0.3f * fastSin(kPi * (phase - 0.3f) / 0.7f);
    // With flutter at 0 and roughness 0.9 the pulse is scaled by 0.55; flutter at 1 takes it down
    // to 0.1.
    const float rough = 1 - v.roughness * 0.5f * (1 + flutter(s.white() * 6));
    const float source = pulse * rough + v.breath * s.white() * 0.6f;
    const float tract = f1(source) * 1.0f + f2(source) * 0.7f + f3(source) * 0.35f + air(s.white()) * v.breath * 0.2f;
    // The 1e-3 floor avoids dividing by a zero attack or release. With an attack of 0.35 s, the
    // gain is half at 0.175 s.
    const float envelope = std::min(1.0f, t / std::max(v.attack, 1e-3f)) *
                           std::min(1.0f, (v.seconds - t) / std::max(v.release, 1e-3f));
    // Saturating before the envelope keeps the distortion even as the voice swells and fades.
    out[i] = throat(saturate(tract * 3, v.drive)) * envelope;
  }
  return out;
}

// Normalising comes last, so neither reverb nor fade can shift the final peak.
Take finish(Synth& s, Signal out, float wet, float peak) {
  addReverb(out, s.rate(), wet, 0.8f, 0.5f);
  fade(out, s.rate(), 0.005f, 0.06f);
  normalise(out, peak);
  return {std::move(out), {}};
}

}  // namespace

Take zombieGroan(Synth& s) {
  const float base = s.uniform(62, 92);
  VoiceShape v{s.uniform(1.5f, 2.3f), base, base * s.uniform(0.7f, 0.9f),
               {s.uniform(420, 560), s.uniform(850, 1150), 2400}, 0.18f, 0.55f, 0.35f, 0.35f, 0.6f, 2.5f};
  return finish(s, voice(s, v), 0.25f, 0.8f);
}

Take zombieSnarl(Synth& s) {
  const float base = s.uniform(110, 150);
  VoiceShape v{s.uniform(0.7f, 0.95f), base * 1.2f, base * 0.8f,
               {s.uniform(600, 750), s.uniform(1300, 1600), 2700}, 0.12f, 0.9f, 0.6f, 0.05f, 0.25f, 4};
  return finish(s, voice(s, v), 0.2f, 0.9f);
}

Take zombieAttack(Synth& s) {
  const float base = s.uniform(130, 180);
  VoiceShape v{s.uniform(0.45f, 0.6f), base * 1.3f, base * 0.7f,
               {s.uniform(700, 850), s.uniform(1200, 1450), 2600}, 0.08f, 0.8f, 0.5f, 0.02f, 0.2f, 5};
  return finish(s, voice(s, v), 0.18f, 0.95f);
}

// The pitch drops furthest here: a base of 100 Hz slides from 140 to 45.
Take zombieDeath(Synth& s) {
  const float base = s.uniform(95, 125);
  VoiceShape v{s.uniform(1.0f, 1.3f), base * 1.4f, base * 0.45f,
               {s.uniform(500, 650), s.uniform(900, 1100), 2300}, 0.25f, 0.7f, 0.45f, 0.03f, 0.5f, 3};
  Signal out = voice(s, v);
  // A wet gurgle as it goes down.
  Biquad gurgle = Biquad::bandPass(s.rate(), 380, 3);
  // Starts halfway, pulsing at 11 Hz; its weight falls from a half to almost nothing at the last
  // sample.
  for (std::size_t i = out.size() / 2; i < out.size(); ++i) {
    const float t = s.seconds(i);
    out[i] += gurgle(s.white()) * 0.5f * (0.5f + 0.5f * fastSin(2 * kPi * 11 * t)) *
              (static_cast<float>(out.size() - i) / static_cast<float>(out.size()));
  }
  return finish(s, std::move(out), 0.25f, 0.9f);
}

// Less roughness and breath than the zombie voices, and the least reverb.
Take playerHurt(Synth& s) {
  const float base = s.uniform(120, 150);
  VoiceShape v{s.uniform(0.28f, 0.38f), base * 1.25f, base * 0.85f,
               {s.uniform(550, 700), s.uniform(1050, 1250), 2500}, 0.05f, 0.2f, 0.3f, 0.01f, 0.12f, 2};
  return finish(s, voice(s, v), 0.08f, 0.8f);
}

}  // namespace rw::content::sound
