#pragma once
// Every Mission level as one row: its kill target, grenades, waves and the
// horde that fills them; the Survival arena as the table's last row. The
// level scene, the menus' grenade and cash texts and the tests all read it.
#include <vector>

#include "content/levels/LevelLook.h"

namespace rw::content {

// What a level places for play beside its cover, each kind by its own
// builder (LevelClimbs, LevelProps): roofs reached by a ladder, ledges with
// an edge climb, and the props a fight uses.
struct LevelPieces {
  int ladders = 0;       // roofs in the arena's near corners, each with a ladder up
  int edgeClimbs = 0;    // loading docks by the near wall, each with an edge climb
  int barrels = 0;       // explosive fuel barrels
  int crates = 0;        // crates with hit points that break into planks
  int mines = 0;         // land mines on the zombies' way in
  int hangingSigns = 0;  // signs on the walls that fall when shot
  int barricades = 0;    // plank barricades that break under fire
};

struct LevelRow {
  int number;         // from 1
  int killTarget;     // kills that win the level
  int grenades;       // grenades given at start
  int firstWave;      // kills at which wave 2 starts
  int waveStep;       // growth of the threshold per wave
  int waveCount;      // waves the level holds
  int zombieCoins;    // coin value of each zombie
  float zombieHitPoints;
  float zombieAttack;  // damage of one zombie blow (a blow deals up to twice this)
  float zombieSpeed;   // walking speed when hunting
  int spawnPoints;     // places the waves come from
  const char* ambience;  // the bed of sound the level stands in (a sound's name)
  LevelPieces pieces;
  LevelLook look;        // the place, the hour, the weather and the palette
  int zombiesInWave(int wave) const;  // wave from 1 to waveCount
};

const std::vector<LevelRow>& missionLevels();
const LevelRow& missionLevel(int number);  // clamped to the table
int missionLevelCount();

// The Survival arena: an endless horde that grows until it overwhelms.
struct SurvivalRow {
  int startZombies;        // on the field from the start
  int zombieCoins;
  float respawnSeconds;    // zombies come this often ...
  float growSeconds;       // ... one at first, one more each this many seconds
  int maxZombies;          // never more than this many on the field at once
  float zombieHitPoints;
  float zombieAttack;
  float zombieSpeed;
  int spawnPoints;
  const char* ambience;
  LevelPieces pieces;
  LevelLook look = survivalLook();
};
const SurvivalRow& survivalArena();

}  // namespace rw::content
