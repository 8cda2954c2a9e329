/*
 * Spawns zombies at intervals, taking the spawn points in rotation. update decides when, spawn
 * picks the place, and spawnAt makes the zombie, ties its brain to this spawner and the roster,
 * and counts it. Calling spawn directly skips the timing but not the `maxAlive` limit.
 */
#include "platform/shooter/HordeSpawner.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/shooter/HordeRoster.h"
#include "platform/shooter/ZombieBrain.h"

namespace rw {

ZombieBrain* HordeSpawner::spawn() {
  // The spawn points in turn; a point that is gone is skipped.
  for (std::size_t tries = 0; tries < spawnPoints.size(); ++tries) {
    // The modulo keeps the index valid if the list has shrunk since the last call: index 4 with
    // three points left reads point 1.
    const Transform* point = spawnPoints[nextPoint_ % spawnPoints.size()].get();
    nextPoint_ = (nextPoint_ + 1) % spawnPoints.size();
    if (point) return spawnAt(point->position(), point->rotation());
  }
  // With no usable point left, the spawner's own place serves.
  return spawnAt(transform().position(), transform().rotation());
}

ZombieBrain* HordeSpawner::spawnAt(const Vec3& position, const Quat& rotation) {
  if (!zombie || aliveCount() >= maxAlive) return nullptr;
  SceneObject& made = zombie.instantiate(world(), position, rotation);
  ZombieBrain* brain = made.getComponentInChildren<ZombieBrain>();
  if (!brain) return nullptr;
  brain->spawner = Ref<HordeSpawner>(this);
  brain->spawned = true;
  if (huntPlayer) brain->huntPlayer = true;
  // Looked up when first needed, and again if the known roster is gone.
  if (!roster) roster = Ref<HordeRoster>(world().findFirst<HordeRoster>());
  if (HordeRoster* r = roster.get()) {
    brain->roster = roster;
    r->registerNpc(*brain);
  }
  alive_.emplace_back(brain);
  ++spawnedTotal_;
  return brain;
}

void HordeSpawner::onEnable() { nextSpawn_ = world().time().time() + firstSpawnDelay; }

void HordeSpawner::update() {
  if (count == 0 || finished()) return;
  const double now = world().time().time();
  // A full field leaves `nextSpawn_` as it is, so an overdue spawn comes as soon as there is room.
  if (now < nextSpawn_ || aliveCount() >= maxAlive) return;
  spawn();
  nextSpawn_ = now + spawnInterval;
}

void HordeSpawner::unregisterSpawnedNpc(ZombieBrain& brain) {
  std::erase_if(alive_, [&](const Ref<ZombieBrain>& r) { return !r || r.get() == &brain; });
}

int HordeSpawner::aliveCount() const {
  return static_cast<int>(std::count_if(alive_.begin(), alive_.end(), [](const Ref<ZombieBrain>& r) { return bool(r); }));
}

}  // namespace rw
