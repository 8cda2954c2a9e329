#pragma once
// The projectile launcher and what it fires: a rocket that leaves an
// explosion, a cluster rocket that also releases bomblets, and the
// explosion itself.
#include "platform/scene/SpawnTemplate.h"

namespace rw {
class Transform;
class Weapon;
class World;
}  // namespace rw

namespace rw::content {

// Projectiles fly on a layer of their own that ignores itself, so the
// projectiles of one round (or the bomblets of one cluster) never hit each
// other.
inline constexpr int kProjectileLayer = 8;

struct BlastOptions {
  float damage = 60;
  float radius = 8;
  float force = 12;
  float stayTime = 2;  // the explosion object's own removal
};

SpawnTemplate explosionTemplate(const BlastOptions& options = {});
SpawnTemplate rocketTemplate();
SpawnTemplate bombletTemplate();
SpawnTemplate clusterRocketTemplate(int bomblets = 6);
// A bomblet that flies at a steady speed, turning towards the zombie most
// nearly ahead of it, and bursts on what it strikes.
SpawnTemplate seekingBombletTemplate(float damage, float seekRate);
// A rocket that strikes for `damage` and splits where it bursts into
// `bomblets` + 1 of `bomblet`.
SpawnTemplate splittingRocketTemplate(float damage, int bomblets, SpawnTemplate bomblet);
// A player's launcher under `parent`, its muzzle clear of the player's body.
Weapon& buildProjectileLauncher(World& world, Transform* parent, bool cluster = false);

}  // namespace rw::content
