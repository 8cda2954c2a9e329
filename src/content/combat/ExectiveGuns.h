#pragma once
// The guns of the "Exective" family, in the switcher's order: 0 a ray-cast
// rail gun, 1 a beam gun that bounces off mirrors, 2 a flame thrower (a
// short, wide beam whose flame FlamThrower shows while it burns).
#include "platform/scene/SpawnTemplate.h"

namespace rw {
class Transform;
class Weapon;
class WeaponSystem;
class World;
}  // namespace rw

namespace rw::content {

// Pool names the rail gun places its holes from (build them with
// buildCombatPools before the guns start).
inline constexpr const char* kDefaultHolePool = "BulletHoles";
inline constexpr const char* kMetalHolePool = "MetalBulletHoles";

Weapon& buildRailGun(World& world, Transform* parent);
Weapon& buildBeamGun(World& world, Transform* parent);
Weapon& buildFlameThrower(World& world, Transform* parent);
// The switcher under `parent` (the player's camera) with the three guns.
WeaponSystem& buildExectiveWeapons(World& world, Transform* parent);
// The two pools the rail gun names: plain and metal surfaces.
void buildCombatPools(World& world, int holesEach = 20);

// Effects the guns spawn.
SpawnTemplate muzzleFlashTemplate();
SpawnTemplate sparksTemplate();

}  // namespace rw::content
