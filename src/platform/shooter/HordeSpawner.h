#pragma once
// Spawns zombies from a template at its own place and keeps the ones it
// spawned until they die, so a spawner can hold a horde at a fixed size.
//
// Switched on, it brings `count` zombies one after another, `spawnInterval`
// seconds apart, from its spawn points in turn (its own place when it has
// none), never more than `maxAlive` at once; `kEndless` keeps them coming
// for good (the Survival arena). Every zombie it brings is registered with
// the level's HordeRoster at once and, with `huntPlayer`, comes straight
// for the player.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/SpawnTemplate.h"

namespace rw {

class HordeRoster;
class Transform;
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

  // --- bringing a wave
  static constexpr int kEndless = -1;
  std::vector<Ref<Transform>> spawnPoints;
  int count = 0;               // zombies it brings once switched on; kEndless: no end
  float spawnInterval = 1.5f;  // seconds of game time between two zombies
  float firstSpawnDelay = 0;   // seconds from switching on to the first zombie
  bool huntPlayer = true;      // spawned zombies are after the player from the start
  Ref<HordeRoster> roster;     // the level's roster; the first in the scene when unset

  // One zombie at the given place; null as for spawn().
  ZombieBrain* spawnAt(const Vec3& position, const Quat& rotation);
  // All `count` zombies have been brought (never for kEndless).
  bool finished() const { return count != kEndless && spawnedTotal_ >= count; }

  void onEnable() override;
  void update() override;

 private:
  std::vector<Ref<ZombieBrain>> alive_;
  int spawnedTotal_ = 0;
  double nextSpawn_ = 0;
  std::size_t nextPoint_ = 0;
};

}  // namespace rw
