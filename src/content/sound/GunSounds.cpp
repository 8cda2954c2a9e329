/*
 * Synthesises weapon sounds sample by sample and returns each as a mono take, with the right
 * channel left empty. Two helpers mix clicks and knocks into the caller's buffer, while the longer
 * sounds shape noise and oscillators in loops of their own. Finishing keeps one order: reverb if
 * any, then fade, then level, since the earlier steps change the peak. Randomness comes from the
 * Synth passed in, whose state moves on with each draw, so adding or reordering draws changes what
 * follows.
 */
#include "content/sound/GunSounds.h"

#include <cmath>

namespace rw::content::sound {
namespace {

constexpr float kPi = 3.14159265f;

// A mechanical click: a sharp tick and a metallic ring or two.
void addClick(Signal& out, Synth& s, float at, float brightness, float weight) {
  // `out` may grow: mixInto and addPartial lengthen it when a click runs past its end, and both
  // treat a negative `at` as zero.
  const int rate = s.rate();
  Signal tick(s.frames(0.05f), 0.0f);
  Biquad band = Biquad::bandPass(rate, brightness * s.uniform(0.85f, 1.15f), 2.5f);
  for (std::size_t i = 0; i < tick.size(); ++i) tick[i] = band(s.white()) * decay(s.seconds(i), 0.004f);
  mixInto(out, tick, rate, at, weight);
  // At a brightness of 2600 the lower ring starts between 1430 and 1690 Hz and settles on 1560;
  // the upper starts between 3380 and 3900 and settles on 3640.
  addPartial(out, rate, at, brightness * s.uniform(0.55f, 0.65f), brightness * 0.6f, 0.25f * weight, 0.012f);
  addPartial(out, rate, at, brightness * s.uniform(1.3f, 1.5f), brightness * 1.4f, 0.12f * weight, 0.008f);
}

// A dull knock: a body resonance under a short noise burst.
void addKnock(Signal& out, Synth& s, float at, float hz, float weight) {
  const int rate = s.rate();
  Signal knock(s.frames(0.12f), 0.0f);
  Biquad low = Biquad::lowPass(rate, hz * 4);
  for (std::size_t i = 0; i < knock.size(); ++i) knock[i] = low(s.white()) * decay(s.seconds(i), 0.015f);
  mixInto(out, knock, rate, at, weight);
  // For a 160 Hz knock the pitch starts between 144 and 176 Hz and settles on 128 over four time
  // constants, 0.12 s.
  addPartial(out, rate, at, hz * s.uniform(0.9f, 1.1f), hz * 0.8f, 0.5f * weight, 0.03f);
}

}  // namespace

Take gunShot(Synth& s, const ShotVoice& v) {
  const int rate = s.rate();
  const float length = 0.12f + v.tail;
  Signal out(s.frames(length), 0.0f);
  Biquad crackBand = Biquad::bandPass(rate, v.crackHz * s.uniform(0.9f, 1.1f), 0.9f);
  Biquad crackAir = Biquad::highPass(rate, 1800);
  Biquad bodyLow = Biquad::lowPass(rate, v.bodyHz * 6);
  Biquad tailLow = Biquad::lowPass(rate, 1400 * s.uniform(0.8f, 1.2f));
  Biquad tailBand = Biquad::bandPass(rate, 320, 0.6f);
  const float bodyHz = v.bodyHz * s.uniform(0.92f, 1.08f);
  float phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = s.seconds(i);
    // One draw feeds all the layers, so crack, body and tail are filtered from the same noise.
    const float n = s.white();
    // The first millisecond: a broadband edge.
    const float edge = t < 0.0012f ? n * (1 - t / 0.0012f) * 0.9f : 0.0f;
    const float crack = (crackBand(n) * 1.6f + crackAir(n) * 0.6f) * strike(t, 0.0004f, 0.009f);
    const float f = bodyHz * (0.55f + 0.45f * decay(t, 0.02f));
    // The pitch moves, so the phase is summed step by step; a sine of f * t would bend further
    // than f says.
    phase += 2 * kPi * f / static_cast<float>(rate);
    const float thump = (fastSin(phase) * (0.7f + 0.6f * v.boom) + bodyLow(n) * 0.8f) * strike(t, 0.0015f, v.bodyTau);
    // The tail enters 10 ms late and scales with v.tail: 0.5 gives a time constant of 0.14 s in a
    // take of 0.62 s.
    const float tail = (tailLow(n) * 0.5f + tailBand(n) * 0.6f) * strike(t - 0.01f, 0.02f, v.tail * 0.28f) *
                       (0.9f + 0.1f * fastSin(2 * kPi * 7.0f * t));
    out[i] = edge + crack + saturate(thump, v.grit) * 0.9f + tail * 0.55f;
  }
  // The reverb adds no length, so whatever still rings at the end is cut there; the fade brings
  // that cut down to zero.
  addReverb(out, rate, 0.22f, 0.9f, 0.35f);
  fade(out, rate, 0, 0.05f);
  normalise(out, 0.95f);
  return {std::move(out), {}};
}

Take reload(Synth& s, float seconds, bool pump) {
  const int rate = s.rate();
  Signal out(s.frames(seconds), 0.0f);
  if (pump) {
    // Shells pushed in, then the slide back and forth.
    const int shells = 2 + s.pick(2);
    for (int k = 0; k < shells; ++k) addClick(out, s, 0.08f + 0.22f * static_cast<float>(k), 2600, 0.6f);
    // Timed back from the end. A third shell goes in at 0.52 s, so `seconds` must exceed 0.87 for
    // the slide to come after it.
    const float slide = seconds - 0.35f;
    addKnock(out, s, slide, 180, 0.9f);
    addClick(out, s, slide + 0.02f, 3200, 0.8f);
    addKnock(out, s, slide + 0.16f, 220, 1.0f);
    addClick(out, s, slide + 0.17f, 3600, 1.0f);
  } else {
    // Magazine out, a fumble, magazine in, the bolt.
    addClick(out, s, 0.05f, 2200 * s.uniform(0.9f, 1.1f), 0.7f);
    addKnock(out, s, 0.08f, 140, 0.5f);
    // For 2 s the magazine lands between 0.9 and 1.1 s and the bolt starts at 1.72; below about
    // 0.66 s their order could swap.
    const float in = seconds * s.uniform(0.45f, 0.55f);
    addKnock(out, s, in, 160, 1.0f);
    addClick(out, s, in + 0.015f, 2800, 0.9f);
    const float bolt = seconds - 0.28f;
    addClick(out, s, bolt, 3400, 0.8f);
    addClick(out, s, bolt + 0.11f + s.uniform(0, 0.03f), 4200, 1.0f);
  }
  addReverb(out, rate, 0.12f, 0.5f, 0.4f);
  normalise(out, 0.7f);
  return {std::move(out), {}};
}

Take dryFire(Synth& s) {
  Signal out(s.frames(0.16f), 0.0f);
  addClick(out, s, 0.002f, 3800, 1.0f);
  addClick(out, s, 0.018f + s.uniform(0, 0.01f), 2400, 0.5f);
  addReverb(out, s.rate(), 0.1f, 0.4f, 0.4f);
  normalise(out, 0.6f);
  return {std::move(out), {}};
}

Take shellLanding(Synth& s) {
  const int rate = s.rate();
  Signal out(s.frames(0.75f), 0.0f);
  // Brass rings on its own inharmonic partials, bouncing two or three times.
  const float base = s.uniform(3000, 3800);
  float at = 0.28f;  // it falls first
  float weight = 1;
  const int bounces = 2 + s.pick(2);
  for (int b = 0; b < bounces; ++b) {
    // Higher partials are quieter, by 1 / ratio. The top one can reach about 10.9 kHz, so it needs
    // a sample rate of about 22 kHz or more to keep its pitch.
    for (const float ratio : {1.0f, 1.59f, 2.14f, 2.83f})
      addPartial(out, rate, at, base * ratio * s.uniform(0.99f, 1.01f), base * ratio, 0.18f * weight / ratio,
                 0.05f * weight);
    // Bounces come sooner as they weaken: at 0.28, 0.39 and, if there is a third, 0.464 s, with
    // weights 1, 0.55 and about 0.3.
    at += 0.08f * weight + 0.03f;
    weight *= 0.55f;
  }
  fade(out, rate, 0, 0.05f);
  normalise(out, 0.35f);
  return {std::move(out), {}};
}

Take knifeSwish(Synth& s) {
  const int rate = s.rate();
  Signal out(s.frames(0.3f), 0.0f);
  Biquad band = Biquad::bandPass(rate, 1500, 1.5f);
  const float from = s.uniform(900, 1300), to = s.uniform(2800, 3800);
  for (std::size_t i = 0; i < out.size(); ++i) {
    // Runs from 0 to 1 over the take, so this 0.3 must match the length above; the squared sine
    // then closes both ends without a fade.
    const float t = s.seconds(i) / 0.3f;
    if (i % 8 == 0) band.retune(Biquad::bandPass(rate, from + (to - from) * t, 1.5f));  // a sweep needs no finer steps
    out[i] = band(s.white()) * fastSin(kPi * t) * fastSin(kPi * t);
  }
  normalise(out, 0.6f);
  return {std::move(out), {}};
}

Take railShot(Synth& s) {
  const int rate = s.rate();
  Signal out(s.frames(0.9f), 0.0f);
  Biquad crackle = Biquad::highPass(rate, 3000);
  float phase = 0, phase2 = 0;
  const float top = s.uniform(2200, 2800);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = s.seconds(i);
    // A charged discharge: a saw diving from a whine to a growl.
    const float f = 60 + top * decay(t, 0.06f);
    // Phases count turns here, not radians, so the fraction left after floor is the saw's
    // position.
    phase += f / static_cast<float>(rate);
    phase2 += f * 1.007f / static_cast<float>(rate);
    const float saw = (phase - std::floor(phase)) * 2 - 1 + (phase2 - std::floor(phase2)) * 2 - 1;
    const float zap = saw * 0.4f * strike(t, 0.002f, 0.12f);
    // A second draw gates the noise: about one frame in five passes in full, the others at a
    // fifth.
    const float sparks = crackle(s.white()) * (s.white() > 0.6f ? 1.0f : 0.2f) * strike(t, 0.001f, 0.08f);
    const float thump = fastSin(2 * kPi * 55 * t) * strike(t, 0.002f, 0.09f);
    out[i] = saturate(zap + thump, 2) + sparks * 0.5f;
  }
  addReverb(out, rate, 0.3f, 1.2f, 0.3f);
  fade(out, rate, 0, 0.1f);
  normalise(out, 0.95f);
  return {std::move(out), {}};
}

Take rocketLaunch(Synth& s) {
  const int rate = s.rate();
  Signal out(s.frames(1.0f), 0.0f);
  Biquad band = Biquad::bandPass(rate, 400, 0.8f);
  Biquad low = Biquad::lowPass(rate, 300);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = s.seconds(i);
    // The centre climbs from 300 Hz to 2700 at 0.8 s, then holds; at 0.4 s it is 1500. Each filter
    // design costs a sine and a cosine, hence one every eight frames.
    if (i % 8 == 0) band.retune(Biquad::bandPass(rate, 300 + 2400 * std::min(1.0f, t / 0.8f), 0.8f));
    const float n = s.white();
    const float whoosh = band(n) * strike(t, 0.03f, 0.35f);
    const float pop = low(n) * strike(t, 0.001f, 0.04f) * 2.5f;
    out[i] = saturate(whoosh + pop, 1.5f);
  }
  addReverb(out, rate, 0.3f, 1.2f, 0.3f);
  fade(out, rate, 0, 0.15f);
  normalise(out, 0.9f);
  return {std::move(out), {}};
}

Take grenadeThrow(Synth& s) {
  Take take = knifeSwish(s);
  Signal& out = take.left;
  // The pin first.
  Signal pin(s.frames(0.05f), 0.0f);
  addClick(pin, s, 0.0f, 4200, 0.6f);
  // Grows to 0.4 s once the 0.3 s swish is laid in at 0.1 s.
  Signal both(s.frames(0.12f), 0.0f);
  mixInto(both, pin, s.rate(), 0);
  mixInto(both, out, s.rate(), 0.1f, 0.8f);
  normalise(both, 0.6f);
  return {std::move(both), {}};
}

Take beamHum(Synth& s) {
  const int rate = s.rate();
  Signal out(s.frames(1.0f), 0.0f);
  Biquad band = Biquad::bandPass(rate, 900, 0.7f);
  float a = 0, b = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = s.seconds(i);
    a += 110.0f / static_cast<float>(rate);
    // Just off the octave of 110 Hz, so the two saws beat 1.3 times a second instead of fusing.
    b += 221.3f / static_cast<float>(rate);
    const float saw = (a - std::floor(a)) * 2 - 1 + 0.6f * ((b - std::floor(b)) * 2 - 1);
    const float wobble = 0.8f + 0.2f * fastSin(2 * kPi * 6 * t);
    const float crackle = s.white() * (s.white() > 0.9f ? 0.6f : 0.0f);
    out[i] = band(saw * wobble + crackle);
  }
  fade(out, rate, 0.01f, 0.01f);
  normalise(out, 0.6f);
  return {std::move(out), {}};
}

Take flameRoar(Synth& s) {
  const int rate = s.rate();
  Signal out(s.frames(1.5f), 0.0f);
  Biquad low = Biquad::lowPass(rate, 700);
  Biquad body = Biquad::bandPass(rate, 180, 0.7f);
  OnePole flutter(rate, 12);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float n = s.white();
    // Smoothed noise sways the level, which never drops below 0.6; the factor 4 makes up for what
    // the 12 Hz low-pass takes away.
    const float f = 0.6f + 0.8f * std::abs(flutter(s.white() * 4));
    const float pop = s.white() > 0.995f ? s.white() * 3 : 0.0f;  // the fuel spitting
    out[i] = (low(n) * 0.9f + body(n) * 1.2f) * f + pop * 0.3f;
  }
  fade(out, rate, 0.05f, 0.1f);
  normalise(out, 0.8f);
  return {std::move(out), {}};
}

}  // namespace rw::content::sound
