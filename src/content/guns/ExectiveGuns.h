#pragma once
// The guns of the "Exective" family, built from their rows of the gun
// catalogue: a ray-cast rail gun, a beam gun that bounces off mirrors and a
// flame thrower (a short, wide beam whose flame FlamThrower shows while it
// burns) and a launcher of splitting, seeking rockets, under their switcher
// in the switcher's order.
#include <vector>

namespace rw {
class CameraRig;
class FrameworkWeapon;
class SceneObject;
class Transform;
class WeaponSystem;
class World;
}  // namespace rw

namespace rw::content {

struct GunMount;
struct GunRow;
struct HeldGunEntry;

SceneObject& buildRailGun(const GunMount& mount, const GunRow& gun);
SceneObject& buildBeamGun(const GunMount& mount, const GunRow& gun);
SceneObject& buildFlameThrower(const GunMount& mount, const GunRow& gun);
SceneObject& buildLauncher(const GunMount& mount, const GunRow& gun);

// The switcher under `parent` (the player's camera) with the family's guns
// that the shops sell, by place. The rail gun places its holes from the
// combat pools (buildCombatPools).
WeaponSystem& buildExectiveWeapons(World& world, Transform* parent);
// The family's guns the shops do not sell (the launcher found on roofs),
// under `parent` beside the switcher, each held out of sight until taken up.
std::vector<HeldGunEntry> buildCarriedGuns(World& world, Transform* parent);

// The family's guns as the player holds them under his camera: the
// switcher, the carried guns out of sight, and the view model that draws
// whichever is in hand (aimed by `rig`, walked by `body`; the grenade in
// the off hand when there is one).
struct ExectiveHands {
  WeaponSystem& switcher;
  std::vector<SceneObject*> carried;
};
ExectiveHands buildExectiveHands(World& world, Transform& camera, CameraRig& rig, Transform& body,
                                 FrameworkWeapon* grenades);

}  // namespace rw::content
