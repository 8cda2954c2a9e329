/*
 * Drives a level's waves from the kill count x that GameManager holds. WaveCounter compares it
 * with the cumulative threshold ZombieInWave; a match leads through thresholdReached to a routine
 * that raises the threshold, switches on the next wave and then checks for kills made meanwhile.
 * The routines run over several seconds, so they look GameManager up again after waiting.
 */
#include "level/LevelsManager.h"

#include <string>

#include "level/GameManager.h"
#include "level/LevelRun.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Graphic.h"

namespace rw {

Ref<LevelsManager> LevelsManager::GlobalRefrence;

LevelsManager* LevelsManager::instance() { return findCached(GlobalRefrence); }

namespace {
void setWaveText(GameManager& gm, int wave) {
  if (gm._WaveCounter) gm._WaveCounter->text = std::to_string(wave);
}
}  // namespace

void LevelsManager::activateWave(int index) {
  if (index >= 0 && index < static_cast<int>(EnemyWaves.size())) {
    showObject(EnemyWaves[static_cast<std::size_t>(index)], true);
  } else {
    Log::warning("Wave " + std::to_string(index + 1) + " has no content in this level");
  }
}

void LevelsManager::start() {
  activateWave(CurrentWave);
  if (GameManager* gm = GameManager::instance()) setWaveText(*gm, CurrentWave + 1);
  WaveSpawnText();
}

void LevelsManager::WaveCounter() {
  GameManager* gm = GameManager::instance();
  if (!gm) return;
  Zombie = gm->x;
  // Only an exact match counts; a count already past the threshold is left to the check that ends
  // waveGaneratorSteps.
  if (Zombie != ZombieInWave) return;
  thresholdReached();
}

// Both callers have already found a GameManager, which the unchecked dereference relies on.
void LevelsManager::thresholdReached() {
  GameManager& gm = *GameManager::instance();
  // Remembered so the catch-up check cannot act on one threshold twice, as it otherwise would when
  // ZombieWavesPlus is 0 and the threshold stays put.
  handledThreshold_ = ZombieInWave;
  if (gm.x < _TotalZombie) {
    if (!LevelRun::of(world()).won) WaveGanerator();  // no new wave once the level is won
    gm.WavesSound();
  } else {
    gm.hideWaveAlert();
    Log::info("WaveComplete");
  }
}

void LevelsManager::WaveGanerator() { startRoutine(waveGaneratorSteps()); }
void LevelsManager::AlertExitTime() { startRoutine(alertExitTimeSteps()); }
void LevelsManager::WaveSpawnText() { startRoutine(waveSpawnTextSteps()); }

Routine LevelsManager::waveGaneratorSteps() {
  ++pendingStarts_;
  co_await waitSeconds(1);
  GameManager* gm = GameManager::instance();
  if (gm && gm->_AlertSign) gm->_AlertSign->sceneObject().setActive(true);
  if (gm) gm->WavesSound();
  co_await waitSeconds(4);
  ++CurrentWave;
  gm = GameManager::instance();
  if (gm) setWaveText(*gm, CurrentWave + 1);
  // Raised about five seconds before the wave's content appears, so kills in between already count
  // towards the new threshold.
  ZombieInWave += ZombieWavesPlus;
  AlertExitTime();
  co_await waitSeconds(5);
  activateWave(CurrentWave);
  --pendingStarts_;
  // Kills made while this wave was on its way may have passed the raised
  // threshold, which an equality test never sees again: catch up now, so the
  // level does not run out of zombies before its kill target.
  gm = GameManager::instance();
  // With a threshold of 10 raised to 20 and 22 kills by now, 20 is passed but unhandled, so
  // another wave starts. While other starts are pending, the last one to finish does this.
  if (gm && pendingStarts_ == 0 && gm->x >= ZombieInWave && handledThreshold_ != ZombieInWave) {
    Zombie = gm->x;
    thresholdReached();
  }
}

Routine LevelsManager::alertExitTimeSteps() {
  co_await waitSeconds(0);
  GameManager* gm = GameManager::instance();
  if (gm) showObject(gm->WaveImg, true);
  co_await waitSeconds(3);
  gm = GameManager::instance();
  if (!gm) co_return;
  gm->hideWaveAlert();
}

Routine LevelsManager::waveSpawnTextSteps() {
  co_await waitSeconds(1);
  GameManager* gm = GameManager::instance();
  if (gm) showObject(gm->WaveImg, true);
  co_await waitSeconds(3);
  gm = GameManager::instance();
  if (gm) showObject(gm->WaveImg, false);
}

}  // namespace rw
