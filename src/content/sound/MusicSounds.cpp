#include "content/sound/MusicSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace rw::content::sound {
namespace {

constexpr float kPi = 3.14159265f;

float midiHz(float note) { return 440.0f * std::pow(2.0f, (note - 69) / 12.0f); }

// Adds a rising saw into `out`, starting `phase0` turns in and moving `step`
// turns a sample (the phase moves on before each sample, as an oscillator's
// does). Each sample's phase is worked out from the start of its block,
// not summed up sample by sample: no drift, and no chain from one sample to
// the next, so four go at once.
void addSaw(Signal& out, double phase0, double step) {
  constexpr std::size_t kBlock = 256;
  const float stepF = static_cast<float>(step);
  const Float4 lanes = {0, 1, 2, 3};
  for (std::size_t block = 0; block < out.size(); block += kBlock) {
    const double start = phase0 + static_cast<double>(block + 1) * step;
    const float base = static_cast<float>(start - std::floor(start));
    const std::size_t end = std::min(out.size(), block + kBlock);
    std::size_t i = block;
    for (; i + 4 <= end; i += 4) {
      Float4 p = base + (static_cast<float>(i - block) + lanes) * stepF;
      p -= __builtin_convertvector(__builtin_convertvector(p, Int4), Float4);  // the whole turns off
      Float4 sum;
      std::memcpy(&sum, &out[i], sizeof sum);
      sum += p * 2 - 1;
      std::memcpy(&out[i], &sum, sizeof sum);
    }
    for (; i < end; ++i) {
      float p = base + static_cast<float>(i - block) * stepF;
      p -= static_cast<float>(static_cast<int>(p));
      out[i] += p * 2 - 1;
    }
  }
}

// A chord of detuned saw pairs through one low-pass whose corner breathes: a pad.
void addPad(Signal& out, Synth& s, float at, float seconds, std::initializer_list<float> notesHz, float gain,
            float brightness) {
  const int rate = s.rate();
  Signal pad(s.frames(seconds), 0.0f);
  for (const float hz : notesHz)
    for (const float detune : {0.997f, 1.004f}) {
      const float phase = s.uniform(0, 1);
      addSaw(pad, phase, static_cast<double>(hz * detune / static_cast<float>(rate)));
    }
  Biquad lp = Biquad::lowPass(rate, brightness, 0.9f);
  const float perRamp = 1 / (seconds * 0.3f);
  for (std::size_t i = 0; i < pad.size(); ++i) {
    const float t = s.seconds(i);
    if (i % 128 == 0) lp.retune(Biquad::lowPass(rate, brightness * (0.7f + 0.3f * std::sin(2 * kPi * 0.2f * t)), 0.9f));
    pad[i] = lp(pad[i]) * std::min(1.0f, t * perRamp) * std::min(1.0f, (seconds - t) * perRamp);
  }
  mixInto(out, pad, rate, at, gain);
}

// A plucked, bell-like note.
void addPluck(Signal& out, Synth& s, float at, float hz, float gain, float tau) {
  addPartial(out, s.rate(), at, hz, hz, gain, tau, 0.003f);
  addPartial(out, s.rate(), at, hz * 2.01f, hz * 2.01f, gain * 0.3f, tau * 0.5f, 0.003f);
  addPartial(out, s.rate(), at, hz * 3.98f, hz * 3.98f, gain * 0.1f, tau * 0.25f, 0.002f);
}

void addKick(Signal& out, Synth& s, float at, float gain) { addPartial(out, s.rate(), at, 110, 42, gain, 0.09f, 0.002f); }

void addNoiseHit(Signal& out, Synth& s, float at, float lowHz, float tau, float gain) {
  const int rate = s.rate();
  Signal hit(s.frames(tau * 6), 0.0f);
  Biquad hp = Biquad::highPass(rate, lowHz);
  for (std::size_t i = 0; i < hit.size(); ++i) hit[i] = hp(s.white()) * strike(s.seconds(i), 0.001f, tau);
  mixInto(out, hit, rate, at, gain);
}

// Trims a rendered loop to whole bars and lays what rang past the end over
// its start, so the loop joins without a seam.
void wrap(Signal& out, std::size_t frames) {
  for (std::size_t i = frames; i < out.size(); ++i) out[i % frames] += out[i];
  out.resize(frames);
}

Take stereo(Synth& s, const Signal& mono, float width) {
  // Two slightly different rooms make a wide image from one performance.
  Signal l = mono, r = mono;
  addReverb(l, s.rate(), width, 1.3f, 0.4f, true);
  addReverb(r, s.rate(), width, 1.37f, 0.45f, true);
  return {std::move(l), std::move(r)};
}

}  // namespace

Take menuMusic(Synth& s) {
  // A slow, cold D minor: drone, a chord that shifts every two bars, and a
  // sparse plucked figure.
  const float bar = 2.4f;
  const int bars = 8;
  const std::size_t frames = s.frames(kMenuMusicSeconds);
  Signal out(frames, 0.0f);
  const float chords[4][3] = {{50, 53, 57}, {46, 50, 53}, {48, 51, 55}, {45, 49, 52}};  // Dm Bb Cm A
  for (int c = 0; c < 4; ++c)
    addPad(out, s, bar * 2 * static_cast<float>(c), bar * 2.3f,
           {midiHz(chords[c][0]), midiHz(chords[c][1]), midiHz(chords[c][2])}, 0.11f, 900);
  addPad(out, s, 0, bar * bars + 0.5f, {midiHz(38)}, 0.16f, 300);  // the drone
  const float figure[] = {62, 65, 69, 67, 65, 62, 64, 61};
  for (int k = 0; k < bars; ++k) {
    addPluck(out, s, bar * static_cast<float>(k) + 0.6f, midiHz(figure[k]), 0.16f, 0.6f);
    if (k % 2 == 1) addPluck(out, s, bar * static_cast<float>(k) + 1.8f, midiHz(figure[k] - 5), 0.08f, 0.5f);
  }
  wrap(out, frames);
  Take take = stereo(s, out, 0.5f);
  normalise(take, 0.6f);
  return take;
}

Take fightMusic(Synth& s) {
  // 112 beats a minute in E minor: kick and toms, a distorted bass on the
  // off-beats, a tense high pad, ticking hats.
  const float beat = 60.0f / 112.0f;
  const int beats = 32;
  const std::size_t frames = s.frames(kFightMusicSeconds);
  Signal out(frames, 0.0f);
  const float bass[8] = {40, 40, 43, 40, 38, 38, 35, 36};
  for (int b = 0; b < beats; ++b) {
    const float t = beat * static_cast<float>(b);
    if (b % 4 == 0 || b % 8 == 3) addKick(out, s, t, 0.9f);
    if (b % 4 == 2) addNoiseHit(out, s, t, 900, 0.06f, 0.35f);  // the snare
    for (int h = 0; h < 2; ++h) addNoiseHit(out, s, t + beat * 0.5f * static_cast<float>(h), 6000, 0.012f, h ? 0.1f : 0.06f);
    // Bass: two eighths a beat, the pitch changing each bar.
    const float hz = midiHz(bass[(b / 4) % 8]);
    Signal note(s.frames(beat * 0.45f), 0.0f);
    float phase = 0;
    Biquad lp = Biquad::lowPass(s.rate(), 700);
    for (std::size_t i = 0; i < note.size(); ++i) {
      phase += hz / static_cast<float>(s.rate());
      phase -= std::floor(phase);
      note[i] = lp(saturate(phase * 2 - 1, 3)) * decay(s.seconds(i), 0.12f);
    }
    mixInto(out, note, s.rate(), t + beat * 0.5f, 0.35f);
  }
  for (int c = 0; c < 4; ++c)
    addPad(out, s, beat * 8 * static_cast<float>(c), beat * 9, {midiHz(c % 2 ? 71 : 72)}, 0.05f, 2500);
  wrap(out, frames);
  Take take = stereo(s, out, 0.3f);
  normalise(take, 0.7f);
  return take;
}

Take ambience(Synth& s, Bed bed) {
  const int rate = s.rate();
  const float seconds = kAmbienceSeconds;
  const std::size_t frames = s.frames(seconds);
  Take take{Signal(frames, 0.0f), Signal(frames, 0.0f)};
  // Every bed stands on wind: noise, darkened, in slow gusts that differ per ear.
  Biquad lowL = Biquad::lowPass(rate, 500), lowR = Biquad::lowPass(rate, 500);
  Biquad whistle = Biquad::bandPass(rate, 900, 8);
  const float gustL = s.uniform(0.05f, 0.09f), gustR = s.uniform(0.05f, 0.09f);
  const float windGain = bed == Bed::Wind ? 1.0f : 0.45f;
  float gl = 1, gr = 1;
  for (std::size_t i = 0; i < frames; ++i) {
    const float t = s.seconds(i);
    // Whole cycles over the loop, so the gusts join at the seam.
    if (i % 128 == 0) {
      gl = 0.6f + 0.4f * std::sin(2 * kPi * std::round(gustL * seconds) / seconds * t);
      gr = 0.6f + 0.4f * std::sin(2 * kPi * std::round(gustR * seconds) / seconds * t + 2);
      whistle.retune(Biquad::bandPass(rate, 700 + 400 * gl, 8));
    }
    take.left[i] = (lowL(s.white()) * gl + whistle(s.white()) * 0.15f * gl) * windGain;
    take.right[i] = lowR(s.white()) * gr * windGain;
  }
  Signal extra(frames, 0.0f);
  switch (bed) {
    case Bed::Sirens: {
      // A siren far across the city, rising and falling.
      float phase = 0;
      for (std::size_t i = 0; i < frames; ++i) {
        const float t = s.seconds(i);
        const float hz = 620 + 260 * fastSin(2 * kPi * t / 4.0f);
        phase += hz / static_cast<float>(rate);
        if (phase >= 1) phase -= 1;  // whole turns lose the float's precision, not the pitch
        const float env = 0.5f + 0.5f * fastSin(2 * kPi * t / seconds);
        extra[i] = fastSin(2 * kPi * phase) * 0.12f * env * env;
      }
      addReverb(extra, rate, 1.2f, 1.6f, 0.7f, true);
      break;
    }
    case Bed::Drips:
      // Water dropping in the dark, each plink in a different spot.
      for (int k = 0; k < 22; ++k) addPartial(extra, rate, s.uniform(0, seconds - 0.5f), s.uniform(1400, 2600),
                                              s.uniform(2800, 4200), s.uniform(0.05f, 0.12f), 0.02f, 0.001f);
      addReverb(extra, rate, 0.9f, 1.5f, 0.3f, true);
      break;
    case Bed::Industrial: {
      // Mains hum and a slow metal groan from the structure.
      for (std::size_t i = 0; i < frames; ++i) {
        const float t = s.seconds(i);
        extra[i] = 0.05f * fastSin(2 * kPi * 50 * t) + 0.025f * fastSin(2 * kPi * 100 * t);
      }
      for (int k = 0; k < 3; ++k) {
        const float at = s.uniform(0, seconds - 2.5f), hz = s.uniform(180, 260);
        addPartial(extra, rate, at, hz, hz * 0.8f, 0.06f, 0.5f, 0.4f);
      }
      addReverb(extra, rate, 0.8f, 1.6f, 0.5f, true);
      break;
    }
    case Bed::Wind:
      break;
  }
  wrap(extra, frames);
  for (std::size_t i = 0; i < frames; ++i) {
    take.left[i] += extra[i];
    take.right[i] += extra[(i + static_cast<std::size_t>(rate) / 97) % frames];  // a few ms apart: space
  }
  normalise(take, 0.5f);
  return take;
}

Take waveStinger(Synth& s) {
  Signal out(s.frames(2.2f), 0.0f);
  addKick(out, s, 0, 1.0f);
  addNoiseHit(out, s, 0, 200, 0.3f, 0.3f);
  addPad(out, s, 0.02f, 1.9f, {midiHz(40), midiHz(47), midiHz(52)}, 0.3f, 1200);
  addReverb(out, s.rate(), 0.4f, 1.5f, 0.4f);
  fade(out, s.rate(), 0, 0.3f);
  normalise(out, 0.8f);
  return {std::move(out), {}};
}

Take riserStinger(Synth& s) {
  const int rate = s.rate();
  Signal out(s.frames(2.0f), 0.0f);
  Biquad band = Biquad::bandPass(rate, 300, 2);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = s.seconds(i);
    if (t < 1.2f) {
      if (i % 64 == 0) band.retune(Biquad::bandPass(rate, 200 + 3000 * (t / 1.2f) * (t / 1.2f), 2));
      out[i] = band(s.white()) * (t / 1.2f) * 0.8f;
    }
  }
  addKick(out, s, 1.2f, 1.0f);
  addNoiseHit(out, s, 1.2f, 400, 0.15f, 0.4f);
  addPartial(out, rate, 1.2f, midiHz(40), midiHz(40), 0.3f, 0.3f);
  addReverb(out, rate, 0.35f, 1.4f, 0.4f);
  fade(out, rate, 0, 0.2f);
  normalise(out, 0.8f);
  return {std::move(out), {}};
}

Take missionComplete(Synth& s) {
  Signal out(s.frames(3.2f), 0.0f);
  // E major at last, after all that minor.
  addPad(out, s, 0, 3.0f, {midiHz(52), midiHz(56), midiHz(59), midiHz(64)}, 0.14f, 1800);
  const float bells[] = {64, 68, 71, 76};
  for (int k = 0; k < 4; ++k) addPluck(out, s, 0.15f * static_cast<float>(k), midiHz(bells[k]), 0.25f, 0.7f);
  addKick(out, s, 0, 0.7f);
  addReverb(out, s.rate(), 0.45f, 1.5f, 0.35f);
  fade(out, s.rate(), 0, 0.4f);
  normalise(out, 0.8f);
  return {std::move(out), {}};
}

Take cheer(Synth& s, bool big) {
  Signal out(s.frames(1.5f), 0.0f);
  const float steps[] = {0, 4, 7, 12, 16};
  const int count = big ? 5 : 3;
  const float root = big ? 64 : 67;
  for (int k = 0; k < count; ++k) addPluck(out, s, 0.08f * static_cast<float>(k), midiHz(root + steps[k]), 0.3f, 0.4f);
  addReverb(out, s.rate(), 0.35f, 1.2f, 0.35f);
  fade(out, s.rate(), 0, 0.2f);
  normalise(out, 0.6f);
  return {std::move(out), {}};
}

Take uiClick(Synth& s, float pitch) {
  const int rate = s.rate();
  Signal out(s.frames(0.12f * std::max(1.0f, pitch)), 0.0f);
  addPartial(out, rate, 0, 1800 * pitch, 1500 * pitch, 0.4f, 0.008f, 0.0005f);
  addNoiseHit(out, s, 0, 3000, 0.002f, 0.3f);
  if (pitch > 1) addPartial(out, rate, 0.06f, 1200 * pitch, 1200 * pitch, 0.3f, 0.04f, 0.001f);
  normalise(out, 0.5f);
  return {std::move(out), {}};
}

Take coin(Synth& s) {
  const int rate = s.rate();
  Signal out(s.frames(0.55f), 0.0f);
  // Two strikes of a small disc: bright, inharmonic, the second higher.
  const float base = s.uniform(2300, 2700);
  for (int k = 0; k < 2; ++k) {
    const float at = 0.07f * static_cast<float>(k);
    const float hz = base * (k ? 1.335f : 1.0f);
    for (const float ratio : {1.0f, 2.76f, 5.4f})
      addPartial(out, rate, at, hz * ratio, hz * ratio, 0.25f / ratio, 0.12f / std::sqrt(ratio), 0.0005f);
  }
  normalise(out, 0.5f);
  return {std::move(out), {}};
}

}  // namespace rw::content::sound
