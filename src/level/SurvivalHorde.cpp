/*
 * Feeds zombies into the arena on a timer, with batch size and running speed both derived from the
 * time elapsed. Each zombie goes through bringOne, which takes the spawners in rotation, and the
 * free room under maxZombies caps every timed batch.
 */
#include "level/SurvivalHorde.h"

#include <algorithm>

#include "level/WaveSpawnPoint.h"
#include "platform/core/World.h"
#include "platform/shooter/HordeSpawner.h"
#include "platform/shooter/ZombieBrain.h"
#include "platform/shooter/ZombieHunt.h"

namespace rw {

// With growSeconds at 8, 20 seconds give 1 + 2 = 3; the lower bound prevents a division by zero.
int SurvivalHorde::batch() const { return 1 + static_cast<int>(elapsed_ / std::max(growSeconds, 0.01f)); }

float SurvivalHorde::speed() const { return std::min(topSpeed, startSpeed + speedUp * elapsed_ / 60); }

int SurvivalHorde::alive() const {
  int n = 0;
  for (const auto& s : spawners)
    if (s) n += s->aliveCount();
  return n;
}

// Tries each spawner entry at most once, so empty or refusing ones are skipped without looping
// forever; next_ carries the rotation over between calls.
bool SurvivalHorde::bringOne() {
  for (std::size_t tries = 0; tries < spawners.size(); ++tries) {
    HordeSpawner* s = spawners[next_ % spawners.size()].get();
    ++next_;
    if (!s) continue;
    if (ZombieBrain* brain = WaveSpawnPoint::bring(*s, s->transform().position(), s->spawnedTotal() % 7)) {
      if (ZombieHunt* hunt = brain->sceneObject().getComponent<ZombieHunt>()) hunt->runSpeed = speed();
      ++brought_;
      return true;
    }
  }
  return false;
}

void SurvivalHorde::onEnable() {
  // Enabling again after zombies have been brought adds no second opening group.
  if (brought_ > 0 || spawners.empty()) return;
  for (int k = 0; k < startZombies; ++k) bringOne();
}

void SurvivalHorde::update() {
  if (spawners.empty()) return;
  const float dt = world().time().deltaTime();
  elapsed_ += dt;
  sinceLast_ += dt;
  if (sinceLast_ < respawnSeconds) return;
  sinceLast_ = 0;
  const int room = maxZombies - alive();
  for (int k = 0; k < std::min(batch(), room); ++k)
    if (!bringOne()) break;
}

}  // namespace rw
