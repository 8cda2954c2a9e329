#pragma once
// What the world answers with: bullets striking flesh, metal, concrete and
// wood, explosions, feet on each surface, a landing, the jump, and the
// player's heartbeat when his health runs low.
#include "content/sound/SoundDsp.h"

namespace rw::content::sound {

enum class Surface { Concrete, Metal, Wood, Dirt };

Take impact(Synth& s, Surface surface);
Take fleshHit(Synth& s);
Take headShot(Synth& s);
// `size` 1 is a grenade; larger is heavier and longer.
Take explosion(Synth& s, float size);
Take footstep(Synth& s, Surface surface);
// Steps at a gait (seconds between steps), two to a loop so left and right differ.
Take footstepLoop(Synth& s, Surface surface, float stepSeconds, float weight);
inline constexpr float kClimbLoopSeconds = 1.2f;
Take climbLoop(Synth& s);
Take landing(Synth& s);
Take jump(Synth& s);
Take heartbeat(Synth& s);

}  // namespace rw::content::sound
