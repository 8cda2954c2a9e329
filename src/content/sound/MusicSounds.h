#pragma once
// The menus' and the levels' music, the stingers of a level's moments, the
// interface's clicks and coins, and the beds of ambience each level stands
// in. The music is built on a minor mode with a low drone, in loops of whole
// bars whose reverb wraps round, so a loop never seams.
#include "content/sound/SoundDsp.h"

namespace rw::content::sound {

// Loop lengths, known before a loop is made: eight bars of 2.4 s, and 32
// beats at 112 a minute.
inline constexpr float kMenuMusicSeconds = 2.4f * 8;
inline constexpr float kFightMusicSeconds = 60.0f / 112.0f * 32;
inline constexpr float kAmbienceSeconds = 9;

Take menuMusic(Synth& s);
Take fightMusic(Synth& s);

enum class Bed { Wind, Sirens, Drips, Industrial };
Take ambience(Synth& s, Bed bed);

// A new wave: a low horn over a drum hit.
Take waveStinger(Synth& s);
// Two seconds in, and at each health top-up: a riser into a hit.
Take riserStinger(Synth& s);
Take missionComplete(Synth& s);
// A bright rising figure (the showroom's cheers for a good buy).
Take cheer(Synth& s, bool big);

Take uiClick(Synth& s, float pitch);
Take coin(Synth& s);

}  // namespace rw::content::sound
