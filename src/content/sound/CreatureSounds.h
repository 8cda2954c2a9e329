#pragma once
// Voices: a rough glottal buzz (its pitch wandering, its period jittered)
// through three vocal-tract resonances, with breath. Zombies groan, snarl
// when they spot the player, roar as they strike and gurgle as they die;
// the player grunts when hurt.
#include "content/sound/SoundDsp.h"

namespace rw::content::sound {

Take zombieGroan(Synth& s);
Take zombieSnarl(Synth& s);
Take zombieAttack(Synth& s);
Take zombieDeath(Synth& s);
Take playerHurt(Synth& s);

}  // namespace rw::content::sound
