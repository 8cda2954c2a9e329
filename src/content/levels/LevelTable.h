#pragma once
// Every Mission level as one row: its kill target, grenades and waves. The
// level scene, the menus' grenade and cash texts and the tests all read it.
#include <vector>

namespace rw::content {

struct LevelRow {
  int number;         // from 1
  int killTarget;     // kills that win the level
  int grenades;       // grenades given at start
  int firstWave;      // kills at which wave 2 starts
  int waveStep;       // growth of the threshold per wave
  int waveCount;      // waves the level holds
  int zombieCoins;    // coin value of each zombie
  int zombiesInWave(int wave) const;  // wave from 1
};

const std::vector<LevelRow>& missionLevels();
const LevelRow& missionLevel(int number);  // clamped to the table
int missionLevelCount();

// The Survival arena: grenades and the size of the endless horde.
struct SurvivalRow {
  int startZombies;
  int zombieCoins;
  float respawnSeconds;
};
const SurvivalRow& survivalArena();

}  // namespace rw::content
