#pragma once
// The waves of the Mission level being played: the first is active from the
// start; each time the kill count reaches the wave threshold an alert shows
// and, after a pause, the next wave's content is switched on.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class SceneObject;

class LevelsManager final : public Component {
 public:
  static Ref<LevelsManager> GlobalRefrence;
  static LevelsManager* instance();

  std::vector<Ref<SceneObject>> EnemyWaves;
  int ZombieInWave = 0;
  int ZombieWavesPlus = 0;
  int Zombie = 0;
  int CurrentWave = 0;
  int _TotalZombie = 0;

  void WaveCounter();
  void WaveGanerator();
  void AlertExitTime();
  void WaveSpawnText();

  // A wave start is under way (between the threshold and the next wave).

  void start() override;

 private:
  void thresholdReached();
  void activateWave(int index);
  Routine waveGaneratorSteps();
  Routine alertExitTimeSteps();
  Routine waveSpawnTextSteps();
  int pendingStarts_ = 0;
  int handledThreshold_ = -1;  // the threshold last acted on
};

}  // namespace rw
