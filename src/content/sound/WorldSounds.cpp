/*
 * Synthesises the game's impacts, blasts, footsteps and body sounds from filtered noise and
 * gliding sine partials. A recipe lays these layers into one buffer; most then pass through
 * finish() for reverb, fade and level, while the explosion does its own finishing and the loops
 * are trimmed to an exact length. Random choices and noise come from the one Synth passed in, so
 * the order of calls is part of the sound: moving or lengthening a layer changes the random
 * numbers that later layers of the same take receive.
 */
#include "content/sound/WorldSounds.h"

#include <cmath>

namespace rw::content::sound {
namespace {

constexpr float kPi = 3.14159265f;

// A burst of filtered noise: the common core of thuds, chips and scuffs.
void addBurst(Signal& out, Synth& s, float at, float lowHz, float highHz, float tau, float gain) {
  const int rate = s.rate();
  // Seven time constants bring the decay down to about a thousandth, so the cut at the end is not
  // heard. A tau of 0.01 s gives a burst of 72 ms.
  Signal b(s.frames(tau * 7 + 0.002f), 0.0f);
  Biquad hp = Biquad::highPass(rate, lowHz);
  Biquad lp = Biquad::lowPass(rate, highHz);
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = lp(hp(s.white())) * strike(s.seconds(i), 0.0008f, tau);
  mixInto(out, b, rate, at, gain);
}

// Grains of grit after a strike: dust, pebbles, debris.
void addGrains(Signal& out, Synth& s, float from, float to, int count, float hz, float gain) {
  for (int k = 0; k < count; ++k) {
    // The power crowds the grains towards the start: a draw of 0.5 becomes 0.33, so half of them
    // land in the first third of the span.
    const float at = from + (to - from) * std::pow(s.uniform(0, 1), 1.6f);
    // Later grains are quieter, falling almost to nothing at the end of the span. The added
    // millisecond avoids dividing by zero when from equals to.
    const float g = gain * s.uniform(0.3f, 1.0f) * (1 - (at - from) / (to - from + 1e-3f));
    addBurst(out, s, at, hz * 0.5f, hz * 2, 0.003f, g);
  }
}

// The order matters: the fade comes after the reverb so that the tail also ends in silence, and
// the level is set last so that the peak is the one asked for.
Take finish(Synth& s, Signal out, float wet, float size, float peak) {
  addReverb(out, s.rate(), wet, size, 0.45f);
  fade(out, s.rate(), 0, 0.04f);
  normalise(out, peak);
  return {std::move(out), {}};
}

}  // namespace

Take impact(Synth& s, Surface surface) {
  const int rate = s.rate();
  Signal out(s.frames(0.4f), 0.0f);
  switch (surface) {
    case Surface::Metal: {
      // A ring on inharmonic partials; some hits ricochet with a falling whine.
      const float base = s.uniform(900, 1500);
      // Higher partials start weaker, by the square root of their ratio: 0.3 for the first, about
      // 0.13 for the one at 5.4. Each draws its own decay, so no two hits ring quite alike.
      for (const float ratio : {1.0f, 2.32f, 3.91f, 5.4f})
        addPartial(out, rate, 0, base * ratio, base * ratio * 0.995f, 0.3f / std::sqrt(ratio), s.uniform(0.05f, 0.12f));
      addBurst(out, s, 0, 2000, 9000, 0.004f, 1.0f);
      if (s.uniform(0, 1) < 0.5f) addPartial(out, rate, 0.02f, s.uniform(3500, 4500), 1200, 0.15f, 0.1f, 0.01f);
      return finish(s, std::move(out), 0.2f, 0.8f, 0.8f);
    }
    case Surface::Wood:
      addBurst(out, s, 0, 150, 3000, 0.01f, 1.0f);
      addPartial(out, rate, 0, s.uniform(380, 460), 350, 0.5f, 0.025f);
      addPartial(out, rate, 0, s.uniform(900, 1100), 900, 0.25f, 0.015f);
      addGrains(out, s, 0.01f, 0.12f, 5, 2500, 0.2f);
      return finish(s, std::move(out), 0.15f, 0.6f, 0.75f);
    case Surface::Dirt:
      addBurst(out, s, 0, 80, 1500, 0.02f, 1.0f);
      addGrains(out, s, 0.02f, 0.3f, 14, 1800, 0.25f);
      return finish(s, std::move(out), 0.1f, 0.6f, 0.6f);
    // Shares its case with default, so a surface without a case of its own sounds like concrete.
    case Surface::Concrete:
    default:
      // A chip off the wall and its dust.
      addBurst(out, s, 0, 800, 7000, 0.006f, 1.0f);
      addBurst(out, s, 0, 100, 900, 0.02f, 0.6f);
      addGrains(out, s, 0.01f, 0.3f, 12, 3500, 0.25f);
      return finish(s, std::move(out), 0.2f, 0.8f, 0.75f);
  }
}

Take fleshHit(Synth& s) {
  const int rate = s.rate();
  Signal out(s.frames(0.3f), 0.0f);
  addBurst(out, s, 0, 60, 900, 0.025f, 1.0f);                      // the thud
  addPartial(out, rate, 0, s.uniform(80, 110), 55, 0.7f, 0.04f);   // the body taking it
  addBurst(out, s, 0.01f, 600, 1600, 0.03f, 0.4f);                 // the wet part
  return finish(s, std::move(out), 0.05f, 0.5f, 0.8f);
}

Take headShot(Synth& s) {
  const int rate = s.rate();
  Signal out(s.frames(0.6f), 0.0f);
  addBurst(out, s, 0, 1500, 9000, 0.005f, 1.0f);  // bone
  addBurst(out, s, 0.004f, 60, 1200, 0.04f, 0.9f);
  addPartial(out, rate, 0, 140, 60, 0.8f, 0.06f);
  addGrains(out, s, 0.02f, 0.25f, 8, 1200, 0.3f);
  return finish(s, std::move(out), 0.25f, 1.0f, 0.95f);
}

Take explosion(Synth& s, float size) {
  const int rate = s.rate();
  // A bigger blast lasts longer: 1.8 s at size 1, 2.1 s at 1.6. Size also stretches the boom and
  // the roar below, but not the crack.
  const float seconds = 1.3f + 0.5f * size;
  Signal out(s.frames(seconds), 0.0f);
  Biquad rumble = Biquad::lowPass(rate, 180);
  Biquad rumble2 = Biquad::lowPass(rate, 180);
  Biquad mid = Biquad::bandPass(rate, 700, 0.6f);
  float phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = s.seconds(i);
    // One noise sample feeds crack, roar and blast alike, so they move together as one event
    // instead of three laid over each other.
    const float n = s.white();
    const float crack = n * strike(t, 0.0005f, 0.01f);
    const float f = 28 + 60 * decay(t, 0.12f);
    // The phase is summed step by step because the pitch falls, from 88 Hz towards 28 and about 50
    // after 0.12 s. Computing it as frequency times time would bend the pitch wrongly.
    phase += 2 * kPi * f / static_cast<float>(rate);
    const float boom = fastSin(phase) * strike(t, 0.004f, 0.25f * size) * 1.2f;
    // Two low-passes in a row cut more steeply than one and leave little of the noise, hence the
    // gain of 5.
    const float roar = rumble2(rumble(n)) * 5 * strike(t, 0.01f, 0.55f * size);
    const float blast = mid(n) * strike(t, 0.002f, 0.12f);
    // Keeps the sum of the layers inside -1 to 1 whatever they add up to: a sum of 1 comes out at
    // about 0.71.
    out[i] = saturate(crack + boom + roar + blast * 0.8f, 2.5f);
  }
  addGrains(out, s, 0.15f, seconds * 0.8f, static_cast<int>(18 * size), 2500, 0.12f);  // debris coming down
  addReverb(out, rate, 0.35f, 1.4f, 0.3f);
  fade(out, rate, 0, 0.3f);
  normalise(out, 0.98f);
  return {std::move(out), {}};
}

Take footstep(Synth& s, Surface surface) {
  const int rate = s.rate();
  Signal out(s.frames(0.25f), 0.0f);
  switch (surface) {
    case Surface::Metal:
      addBurst(out, s, 0, 200, 5000, 0.01f, 0.8f);
      addPartial(out, rate, 0, s.uniform(600, 800), 600, 0.25f, 0.05f);
      addPartial(out, rate, 0, s.uniform(1500, 1900), 1500, 0.12f, 0.04f);
      break;
    case Surface::Wood:
      addBurst(out, s, 0, 120, 2500, 0.012f, 1.0f);
      addPartial(out, rate, 0, s.uniform(160, 220), 150, 0.4f, 0.03f);
      break;
    case Surface::Dirt:
      addBurst(out, s, 0, 100, 2500, 0.02f, 0.8f);
      addGrains(out, s, 0.005f, 0.12f, 8, 2500, 0.3f);
      break;
    case Surface::Concrete:
    default:
      addBurst(out, s, 0, 90, 1800, 0.009f, 1.0f);                // heel
      addBurst(out, s, 0.03f + s.uniform(0, 0.02f), 400, 5000, 0.01f, 0.45f);  // sole scuff
      break;
  }
  return finish(s, std::move(out), 0.12f, 0.6f, 0.5f);
}

Take footstepLoop(Synth& s, Surface surface, float stepSeconds, float weight) {
  Signal out(s.frames(2 * stepSeconds), 0.0f);
  for (int k = 0; k < 2; ++k) {
    // Made afresh for each foot, so the two steps differ. There is no normalising afterwards,
    // which would undo weight and make crouching as loud as walking.
    Take step = footstep(s, surface);
    mixInto(out, step.left, s.rate(), static_cast<float>(k) * stepSeconds, weight * s.uniform(0.85f, 1.0f));
  }
  // mixInto() can grow the buffer past the loop, so it is cut back to the length the sound table
  // declares.
  out.resize(s.frames(2 * stepSeconds));
  return {std::move(out), {}};
}

Take climbLoop(Synth& s) {
  Signal out(s.frames(kClimbLoopSeconds), 0.0f);
  // Hands and boots on metal rungs.
  for (int k = 0; k < 4; ++k) {
    Take rung = footstep(s, Surface::Metal);
    // Rungs fall 0.3 s apart, alternately strong and weak. For an even rhythm across the loop
    // point, kClimbLoopSeconds has to be four times that spacing.
    mixInto(out, rung.left, s.rate(), 0.3f * static_cast<float>(k), k % 2 ? 0.6f : 1.0f);
  }
  out.resize(s.frames(kClimbLoopSeconds));
  return {std::move(out), {}};
}

Take landing(Synth& s) {
  const int rate = s.rate();
  Signal out(s.frames(0.35f), 0.0f);
  addBurst(out, s, 0, 50, 700, 0.03f, 1.0f);
  addPartial(out, rate, 0, 70, 50, 0.8f, 0.05f);
  addBurst(out, s, 0.04f, 400, 4000, 0.015f, 0.3f);  // gear rattling
  return finish(s, std::move(out), 0.1f, 0.7f, 0.7f);
}

Take jump(Synth& s) {
  Signal out(s.frames(0.25f), 0.0f);
  addBurst(out, s, 0, 300, 3000, 0.03f, 0.6f);   // cloth and gear
  addBurst(out, s, 0.01f, 90, 900, 0.01f, 0.8f);  // push off
  return finish(s, std::move(out), 0.05f, 0.5f, 0.45f);
}

Take heartbeat(Synth& s) {
  const int rate = s.rate();
  Signal out(s.frames(0.86f), 0.0f);  // seventy a minute
  addPartial(out, rate, 0.0f, 58, 42, 1.0f, 0.05f, 0.008f);    // lub
  addBurst(out, s, 0.0f, 20, 150, 0.03f, 0.6f);
  addPartial(out, rate, 0.28f, 64, 46, 0.7f, 0.045f, 0.008f);  // dub
  addBurst(out, s, 0.28f, 20, 150, 0.025f, 0.4f);
  // No reverb or fade here: the second beat has died away long before 0.86 s, and the exact length
  // keeps the pulse steady when repeated.
  out.resize(s.frames(0.86f));
  normalise(out, 0.9f);
  return {std::move(out), {}};
}

}  // namespace rw::content::sound
