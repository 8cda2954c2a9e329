#pragma once
// Guns: a shot is a crack (the supersonic snap), a body (the muzzle's
// thump, pitched by the calibre) and a tail (the blast rolling off the
// walls). The mechanics around them: dry fire, reloads, brass landing.
#include "content/sound/SoundDsp.h"

namespace rw::content::sound {

struct ShotVoice {
  float crackHz;    // centre of the snap
  float bodyHz;     // the thump's pitch before it drops
  float bodyTau;    // how long the thump rings
  float tail;       // seconds of the room's answer
  float grit;       // saturation of the body, 1 clean .. 4 harsh
  float boom;       // low end, 0 .. 1 (a shotgun's is large)
};

Take gunShot(Synth& s, const ShotVoice& voice);
// Clicks of a magazine out, in and the bolt, spread over `seconds`.
Take reload(Synth& s, float seconds, bool pump);
Take dryFire(Synth& s);
Take shellLanding(Synth& s);
Take knifeSwish(Synth& s);
Take railShot(Synth& s);
Take rocketLaunch(Synth& s);
Take grenadeThrow(Synth& s);
Take beamHum(Synth& s);
Take flameRoar(Synth& s);

}  // namespace rw::content::sound
