#pragma once
// What the guns leave behind: the pools their bullet holes come from and
// the effects they spawn at the muzzle, at the ejection port and where they
// hit. Every effect is a template of particles (fire and sparks add light,
// smoke, dust and blood take the scene's), a burst of light where it shines
// and the time it is gone by.
#include "combat/HeldGunLook.h"
#include "platform/scene/SpawnTemplate.h"

namespace rw {
class SceneObject;
class World;
}

namespace rw::content {

// Pool names the rail gun places its holes from (build them with
// buildCombatPools before the guns start).
inline constexpr const char* kDefaultHolePool = "BulletHoles";
inline constexpr const char* kMetalHolePool = "MetalBulletHoles";

// The two pools the rail gun names: plain and metal surfaces.
void buildCombatPools(World& world, int holesEach = 20);

// A shot leaving the muzzle: a star of fire that lights what is near, and a
// puff of smoke, along the muzzle's forward.
SpawnTemplate muzzleFlashTemplate(Color fire = {1, 0.72f, 0.38f, 1});
// Where a beam leaves its emitter and where it bends: a hot glow.
SpawnTemplate beamGlowTemplate(Color color);
// Hits by surface, each spawned standing on the surface (up along its normal).
SpawnTemplate sparksTemplate();     // metal
SpawnTemplate dustTemplate();       // concrete, plaster, stone
SpawnTemplate splintersTemplate();  // wood
SpawnTemplate dirtTemplate();       // earth and sand
// Blood sprayed along the template's up axis (out of the wound), and the
// gush out of a stump when a limb comes off.
SpawnTemplate bloodSprayTemplate();
SpawnTemplate bloodGushTemplate();
// A spent case of `kind`, a small body that spins, bounces and settles; the
// gun throws it out along the ejection port's +X.
SpawnTemplate casingTemplate(HeldGunLook::Casing kind);
// A blast as it is seen: a fireball, smoke rising, debris and sparks thrown
// out, a flash that lights the street and a scorch on the ground, on the
// blast's own object (which must stay kExplosionSeconds for its smoke).
inline constexpr float kExplosionSeconds = 4;
void dressExplosion(SceneObject& blast, float radius);
// The same on an object of its own, which also shakes the cameras within
// `radius` (for blasts that do not).
SpawnTemplate explosionEffectTemplate(float radius = 8);

}  // namespace rw::content
