#include "level/WaveSpawnPoint.h"

#include <cmath>

#include "platform/core/World.h"
#include "platform/shooter/HordeSpawner.h"
#include "platform/shooter/ZombieBrain.h"

namespace rw {

Vec3 WaveSpawnPoint::slotOffset(int k) {
  if (k == 0) return {0, 0, 0};
  // Rings of six, eight, ten ... places, 1.1 units apart.
  int ring = 1, first = 1;
  while (k >= first + 4 + 2 * ring) {
    first += 4 + 2 * ring;
    ++ring;
  }
  const int places = 4 + 2 * ring;
  const float angle = 6.2831853f * float(k - first) / float(places);
  const float radius = 1.1f * float(ring);
  return {std::sin(angle) * radius, 0, std::cos(angle) * radius};
}

ZombieBrain* WaveSpawnPoint::bring(HordeSpawner& spawner, const Vec3& point, int k) {
  return spawner.spawnAt(point + slotOffset(k), spawner.transform().rotation());
}

void WaveSpawnPoint::onEnable() {
  // A wave comes once: switching it off and on again brings nobody new.
  if (released_ > 0) return;
  if (!spawner) spawner = Ref<HordeSpawner>(sceneObject().getComponent<HordeSpawner>());
  HordeSpawner* s = spawner.get();
  if (!s) return;
  const Vec3 point = transform().position();
  for (int k = 0; k < zombies; ++k)
    if (bring(*s, point, k)) ++released_;
}

}  // namespace rw
