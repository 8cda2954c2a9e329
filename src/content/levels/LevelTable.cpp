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
  // the next threshold, and the thresholds below the kill target are exactly
  // the starts of waves 2 to the last, so every wave comes, no start finds
  // a wave missing, and together they hold at least the kill target.
  std::vector<LevelRow> rows;
  for (int n = 1; n <= 25; ++n) {
    LevelRow r{};
    r.number = n;
    r.killTarget = 8 + 2 * n;             // 10 ... 58
    r.grenades = 3 + (n - 1) / 5;         // 3 ... 7
    r.waveCount = 3 + (n - 1) / 3;        // 3 ... 11
    r.firstWave = 4 + (n - 1) / 4;        // 4 ... 10, or a little less (below)
    // The kills after the first wave, spread over the waves that follow.
    const int rest = r.killTarget - r.firstWave;
    r.waveStep = std::max(4, (rest + r.waveCount - 2) / (r.waveCount - 1));  // 4 ... 6
    // A wave starts at every threshold below the kill target, so the last
    // wave's threshold must be the last one below it: a smaller first wave
    // where the step would leave room for one more.
    r.firstWave = std::min(r.firstWave, r.killTarget - (r.waveCount - 2) * r.waveStep - 1);
    r.zombieCoins = 10 + 5 * ((n - 1) / 5);
    r.zombieHitPoints = 100 + 6.0f * float(n - 1);   // 100 ... 244
    r.zombieAttack = 6 + 0.25f * float(n - 1);       // 6 ... 12
    r.zombieSpeed = 2.2f + 0.1f * float(n - 1);      // 2.2 ... 4.6
    r.spawnPoints = 2 + (n - 1) / 6;                 // 2 ... 6
    r.look = missionLook(n);
    r.ambience = ambienceOf(r.look.place);
    r.pieces.ladders = n % 3 == 0 ? (n >= 15 ? 2 : 1) : 0;  // 8 levels, the later with two roofs
    r.pieces.edgeClimbs = n % 4 == 2 ? 1 + n / 14 : 0;      // 6 levels
    r.pieces.barrels = 2 + n / 5;                           // 2 ... 7
    r.pieces.crates = 2 + n % 3;
    r.pieces.mines = n >= 8 ? 1 + (n - 8) / 6 : 0;          // none before level 8, then 1 ... 3
    r.pieces.hangingSigns = 1 + n / 10;
    r.pieces.barricades = 1 + n % 2;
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
  static const SurvivalRow row{8, 10, 2.0f, 25.0f, 60, 120, 8, 2.8f, 6, "AmbienceSirens",
                               LevelPieces{.ladders = 2, .edgeClimbs = 2, .barrels = 6, .crates = 4, .mines = 2,
                                           .hangingSigns = 2, .barricades = 2}};
  return row;
}

}  // namespace rw::content
