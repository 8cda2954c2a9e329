#include "level/Spawner.h"

#include "platform/core/World.h"

namespace rw {

void Spawner::Spawn() {
  if (!templateToSpawn) return;
  templateToSpawn.instantiate(world(), transform().position(), math::identity());
}

void Spawner::start() {
  if (spawnOnStart) Spawn();
}

void Spawner::update() {
  spawnTimer += world().time().deltaTime();
  if (spawnTimer >= spawnFrequency) {
    spawnTimer = 0;
    Spawn();
  }
  // Per frame, not per second: the path depends on the frame rate.
  transform().translate(math::kForward * moveAmount, Space::Self);
  transform().rotate(math::kUp, turnAmount, Space::Self);
}

}  // namespace rw
