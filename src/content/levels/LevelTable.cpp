#include "content/levels/LevelTable.h"

#include <algorithm>

namespace rw::content {

int LevelRow::zombiesInWave(int wave) const {
  if (wave <= 1) return firstWave;
  if (wave < waveCount) return waveStep;
  // The last wave brings whatever the kill target still needs, and at least a step.
  return std::max(waveStep, killTarget - firstWave - (waveCount - 2) * waveStep);
}

namespace {
std::vector<LevelRow> makeTable() {
  // Kill targets, waves, grenades and the zombies themselves grow with the
  // level. Every wave but the last brings exactly the zombies that lead to
  // the next threshold, and every threshold lies below the kill target, so
  // every wave comes and together they hold at least the kill target.
  std::vector<LevelRow> rows;
  for (int n = 1; n <= 25; ++n) {
    LevelRow r{};
    r.number = n;
    r.killTarget = 8 + 2 * n;             // 10 ... 58
    r.grenades = 3 + (n - 1) / 5;         // 3 ... 7
    r.firstWave = 4 + (n - 1) / 4;        // 4 ... 10
    r.waveCount = 3 + (n - 1) / 3;        // 3 ... 11
    r.waveStep = std::max(4, (r.killTarget - r.firstWave) / (r.waveCount - 1));  // 4 ... 6
    r.zombieCoins = 10 + 5 * ((n - 1) / 5);
    r.zombieHitPoints = 100 + 6.0f * float(n - 1);   // 100 ... 244
    r.zombieAttack = 6 + 0.25f * float(n - 1);       // 6 ... 12
    r.zombieSpeed = 2.2f + 0.1f * float(n - 1);      // 2.2 ... 4.6
    r.spawnPoints = 2 + (n - 1) / 6;                 // 2 ... 6
    r.look = missionLook(n);
    r.ambience = ambienceOf(r.look.place);
    rows.push_back(r);
  }
  return rows;
}
}  // namespace

const std::vector<LevelRow>& missionLevels() {
  static const std::vector<LevelRow> rows = makeTable();
  return rows;
}

int missionLevelCount() { return static_cast<int>(missionLevels().size()); }

const LevelRow& missionLevel(int number) {
  const auto& rows = missionLevels();
  return rows[static_cast<std::size_t>(std::clamp(number, 1, missionLevelCount()) - 1)];
}

const SurvivalRow& survivalArena() {
  static const SurvivalRow row{8, 10, 2.0f, 25.0f, 60, 120, 8, 2.8f, 6, "AmbienceSirens"};
  return row;
}

}  // namespace rw::content
