#pragma once
// Spawns zombies from a template at its own place and keeps the ones it
// spawned until they die, so a spawner can hold a horde at a fixed size.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene/SpawnTemplate.h"

namespace rw {

class ZombieBrain;

class HordeSpawner final : public Component {
 public:
  SpawnTemplate zombie;
  int maxAlive = 10;

  // One zombie from the template; null when the template is empty, has no
  // brain or the spawner is full.
  ZombieBrain* spawn();
  void unregisterSpawnedNpc(ZombieBrain& brain);
  int aliveCount() const;
  int spawnedTotal() const { return spawnedTotal_; }

 private:
  std::vector<Ref<ZombieBrain>> alive_;
  int spawnedTotal_ = 0;
};

}  // namespace rw
