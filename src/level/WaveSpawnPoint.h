#pragma once
// One spawn point of a Mission wave: when its wave is switched on it brings
// its share of the wave's zombies at once through its HordeSpawner (which
// registers them and sets them on the player), standing in a small ring
// round the point so that none stands inside another.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace rw {

class HordeSpawner;
class ZombieBrain;

class WaveSpawnPoint final : public Component {
 public:
  int zombies = 0;
  Ref<HordeSpawner> spawner;  // the object's own unless set

  int released() const { return released_; }

  void onEnable() override;

  // Where the k-th zombie of a spawn point stands, from the point.
  static Vec3 slotOffset(int k);
  // Spawns one zombie from `spawner` at slot `k` of `point`; null when the spawner refuses.
  static ZombieBrain* bring(HordeSpawner& spawner, const Vec3& point, int k);

 private:
  int released_ = 0;
};

}  // namespace rw
