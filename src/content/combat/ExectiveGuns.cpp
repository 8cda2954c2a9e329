/*
 * Assembles the three guns, the switcher that holds them and the pools their bullet holes come
 * from. One helper makes what the guns share (object, model, muzzle, audio source and Weapon), and
 * each builder then sets its type and figures, overriding the shared defaults where it differs.
 * The pools are found by name, so buildCombatPools has to run before the guns start.
 */
#include "content/combat/ExectiveGuns.h"

#include "combat/FlamThrower.h"
#include "combat/Weapon.h"
#include "combat/WeaponSystem.h"
#include "content/combat/BulletHolePools.h"
#include "content/combat/CombatMaterials.h"
#include "content/sound/SoundLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/render/MeshRendererAccess.h"
#include "platform/render/ParticleEffect.h"

namespace rw::content {

namespace {

// A gun object with its visible model (which recoil pushes back) and a
// muzzle half a unit ahead, where shots and beams start.
Weapon& gunBase(World& world, Transform* parent, const std::string& name, const Vec3& modelSize) {
  SceneObject& gun = world.createObject(name, parent);
  SceneObject& model = world.createObject(name + "Model", &gun.transform());
  MeshRendererAccess::addBox(model, modelSize, metalMaterial());
  SceneObject& muzzle = world.createObject("Muzzle", &gun.transform());
  muzzle.transform().setLocalPosition({0, 0, 0.5f});
  gun.addComponent<AudioSource>();
  Weapon& w = gun.addComponent<Weapon>();
  w.weaponModel = Ref<SceneObject>(model);
  // The ray, the flash and any projectile refer to one muzzle object, so moving that child moves
  // all of them together.
  w.raycastStartSpot = Ref<Transform>(muzzle.transform());
  w.muzzleEffectsPosition = Ref<Transform>(muzzle.transform());
  w.projectileSpawnSpot = Ref<Transform>(muzzle.transform());
  w.muzzleEffects = {muzzleFlashTemplate()};
  w.hitEffects = {sparksTemplate()};
  w.crosshairTexture = "crosshair";
  return w;
}

SceneObject& effect(World& world, const std::string& name, float duration, Color color) {
  SceneObject& o = world.createObject(name);
  ParticleEffect& p = o.addComponent<ParticleEffect>();
  p.duration = duration;
  p.startColor = color;
  // The object lives as long as its effect, so rapid fire does not pile up spent flashes and
  // sparks.
  world.destroyAfter(o, duration);
  return o;
}

}  // namespace

SpawnTemplate muzzleFlashTemplate() {
  return SpawnTemplate("MuzzleFlash", [](World& w) -> SceneObject& {
    return effect(w, "MuzzleFlash", 0.05f, {1, 0.9f, 0.6f, 1});
  });
}

SpawnTemplate sparksTemplate() {
  return SpawnTemplate("Sparks", [](World& w) -> SceneObject& { return effect(w, "Sparks", 0.3f, Color::yellow()); });
}

Weapon& buildRailGun(World& world, Transform* parent) {
  Weapon& w = gunBase(world, parent, "RailGun", {0.08f, 0.1f, 0.7f});
  w.type = WeaponType::Raycast;
  w.auto_ = Auto::Semi;
  w.power = 120;
  w.forceMultiplier = 15;
  w.rateOfFire = 1.5f;
  w.range = 300;
  w.ammoCapacity = 8;
  w.reloadTime = 2.2f;
  w.accuracy = 98;
  w.accuracyDropPerShot = 4;
  w.accuracyRecoverRate = 0.8f;
  w.burstRate = 8;
  w.fireSound = sound::clip("RailShot");
  w.reloadSound = sound::clip("RailReload");
  w.dryFireSound = sound::clip("DryFire");
  // Metal rings differently; flesh never keeps a hole.
  w.bulletHoleGroups = {SmartBulletHoleGroup("Metal", nullptr, nullptr, {})};
  // The group above is built with null in place of a pool; this name tells where its holes come
  // from and must match the one buildCombatPools uses.
  w.bulletHolePoolNames = {kMetalHolePool};
  w.defaultBulletHoles = {Ref<BulletHolePool>()};
  w.defaultBulletHolePoolNames = {kDefaultHolePool};
  // Both tags are needed for a zombie: its body capsule is on the root, tagged Enemy, while its
  // head and limb zones are tagged Flesh. With one missing, holes could appear on that part of the
  // body.
  w.bulletHoleExceptions = {SmartBulletHoleGroup("Flesh", nullptr, nullptr, {}),
                            SmartBulletHoleGroup("Enemy", nullptr, nullptr, {})};
  return w;
}

Weapon& buildBeamGun(World& world, Transform* parent) {
  Weapon& w = gunBase(world, parent, "BeamGun", {0.1f, 0.12f, 0.6f});
  w.type = WeaponType::Beam;
  w.beamMaterial = laserBeamMaterial();
  w.beamColor = Color::red();
  w.reflect = true;
  // Has to be the shared handle, since mirrors are recognised by material identity; a separate
  // material with the same colour would not reflect the beam.
  w.reflectionMaterial = mirrorMaterial();
  w.maxReflections = 5;
  w.maxBeamHeat = 2;
  w.beamPower = 5;
  w.range = 120;
  w.startBeamWidth = 0.05f;
  w.endBeamWidth = 0.08f;
  w.fireSound = sound::clip("BeamHum");
  return w;
}

Weapon& buildFlameThrower(World& world, Transform* parent) {
  Weapon& w = gunBase(world, parent, "FlameThrower", {0.14f, 0.14f, 0.55f});
  w.type = WeaponType::Beam;
  w.beamTypeName = "flame_beam";
  w.beamMaterial = flameMaterial();
  w.beamColor = {1, 0.5f, 0.1f, 1};
  w.reflect = false;
  w.maxBeamHeat = 4;
  w.beamPower = 2;
  w.range = 7;
  w.startBeamWidth = 0.3f;
  // The beam opens from 0.3 to 2.5 wide over a reach of 7, a spreading cone, where the beam gun
  // stays under 0.1 wide over 120.
  w.endBeamWidth = 2.5f;
  w.fireSound = sound::clip("FlameRoar");
  w.muzzleEffects.clear();  // the flame itself is the muzzle effect
  SceneObject& flame = world.createObject("Flame", &w.transform());
  // The muzzle is at 0.5, so the flame starts 0.1 in front of it.
  flame.transform().setLocalPosition({0, 0, 0.6f});
  ParticleEffect& fire = flame.addComponent<ParticleEffect>();
  fire.loop = true;
  fire.startColor = {1, 0.5f, 0.1f, 1};
  // Starts hidden because the effect loops: left active, it would burn from the moment the gun is
  // built. FlamThrower shows it while the beam is firing.
  flame.setActive(false);
  w.sceneObject().addComponent<FlamThrower>().FlamParticle = Ref<SceneObject>(flame);
  return w;
}

WeaponSystem& buildExectiveWeapons(World& world, Transform* parent) {
  // Held until the function returns, so the holder, the switcher and all three guns are built
  // inside one scope.
  World::BuildScope scope(world);
  SceneObject& holder = world.createObject("WeaponSystem", parent);
  holder.transform().setLocalPosition({0.25f, -0.2f, 0.4f});
  WeaponSystem& switcher = holder.addComponent<WeaponSystem>();
  // List position is the gun's index in the switcher, and a braced list is evaluated left to
  // right, so the guns are also created in this order. Reordering the entries changes which index
  // selects which gun.
  switcher.weapons = {Ref<SceneObject>(buildRailGun(world, &holder.transform()).sceneObject()),
                      Ref<SceneObject>(buildBeamGun(world, &holder.transform()).sceneObject()),
                      Ref<SceneObject>(buildFlameThrower(world, &holder.transform()).sceneObject())};
  return switcher;
}

// The count is per pool, so the default of 20 makes 40 holes in all.
void buildCombatPools(World& world, int holesEach) {
  buildBulletHolePool(world, kDefaultHolePool, holesEach, bulletHoleDecalMaterial());
  buildBulletHolePool(world, kMetalHolePool, holesEach, metalMaterial());
}

}  // namespace rw::content
