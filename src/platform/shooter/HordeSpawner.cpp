#include "platform/shooter/HordeSpawner.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/shooter/ZombieBrain.h"

namespace rw {

ZombieBrain* HordeSpawner::spawn() {
  if (!zombie || aliveCount() >= maxAlive) return nullptr;
  SceneObject& made = zombie.instantiate(world(), transform().position(), transform().rotation());
  ZombieBrain* brain = made.getComponentInChildren<ZombieBrain>();
  if (!brain) return nullptr;
  brain->spawner = Ref<HordeSpawner>(this);
  brain->spawned = true;
  alive_.emplace_back(brain);
  ++spawnedTotal_;
  return brain;
}

void HordeSpawner::unregisterSpawnedNpc(ZombieBrain& brain) {
  std::erase_if(alive_, [&](const Ref<ZombieBrain>& r) { return !r || r.get() == &brain; });
}

int HordeSpawner::aliveCount() const {
  return static_cast<int>(std::count_if(alive_.begin(), alive_.end(), [](const Ref<ZombieBrain>& r) { return bool(r); }));
}

}  // namespace rw
