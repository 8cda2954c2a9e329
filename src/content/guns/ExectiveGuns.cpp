/*
 * Turns catalogue rows into weapon objects under the player's camera. Each row's build pointer
 * leads to one of the four gun builders here, which unpacks the firing figures it expects, has
 * gunBase make the common object, model, muzzle and speaker, and then adds its own sounds,
 * materials and effects. Rows with a shop listing go into the switcher by place; the rest are
 * built inactive beside it. buildExectiveHands runs both passes and hands the joined list to the
 * view model, which is why that is built last.
 */
#include "content/guns/ExectiveGuns.h"

#include <string>
#include <variant>

#include "combat/FlamThrower.h"
#include "combat/Weapon.h"
#include "combat/WeaponSystem.h"
#include "content/combat/CombatEffects.h"
#include "combat/HeldGunLook.h"
#include "content/combat/CombatMaterials.h"
#include "content/combat/ProjectileTemplates.h"
#include "content/guns/GunCatalogue.h"
#include "content/guns/HeldGuns.h"
#include "content/sound/SceneSounds.h"
#include "content/sound/SoundLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/render/ParticleEffect.h"

namespace rw::content {

namespace {

// A gun object with its model object (which recoil pushes back, and the
// hands follow) and a muzzle half a unit ahead, where shots and beams start.
Weapon& gunBase(const GunMount& mount, const GunRow& gun) {
  World& world = mount.world;
  const std::string name = gun.objectName;
  SceneObject& o = world.createObject(name, mount.parent);
  SceneObject& model = world.createObject(name + "Model", &o.transform());
  SceneObject& muzzle = world.createObject("Muzzle", &o.transform());
  muzzle.transform().setLocalPosition({0, 0, 0.5f});
  sound::makePlayerSpeaker(o.addComponent<AudioSource>());
  Weapon& w = o.addComponent<Weapon>();
  w.weaponModel = Ref<SceneObject>(model);
  // One muzzle transform serves rays, effects and projectiles alike, so moving it through any of
  // these references moves all three.
  w.raycastStartSpot = Ref<Transform>(muzzle.transform());
  w.muzzleEffectsPosition = Ref<Transform>(muzzle.transform());
  w.projectileSpawnSpot = Ref<Transform>(muzzle.transform());
  // A flash in the row's tracer colour is the starting point; the beam builders replace or clear
  // it.
  w.muzzleEffects = {muzzleFlashTemplate(gun.model().tracerColor)};
  w.hitEffects.clear();  // what a round does to a surface is the level's (ShotImpacts)
  w.crosshairTexture = "crosshair";
  return w;
}

// Copies a ray-cast row onto a new weapon. std::get throws std::bad_variant_access if the row
// holds another kind of firing, and as it runs before gunBase, such a row leaves no half-built
// object behind.
Weapon& rayGun(const GunMount& mount, const GunRow& gun) {
  const RayFiring& f = std::get<RayFiring>(gun.firing);
  Weapon& w = gunBase(mount, gun);
  w.type = WeaponType::Raycast;
  w.auto_ = f.semiAutomatic ? Auto::Semi : Auto::Full;
  w.power = f.power;
  w.forceMultiplier = f.forceMultiplier;
  w.rateOfFire = f.rateOfFire;
  w.range = f.range;
  w.ammoCapacity = f.ammoCapacity;
  w.reloadTime = f.reloadTime;
  w.accuracy = f.accuracy;
  w.accuracyDropPerShot = f.accuracyDropPerShot;
  w.accuracyRecoverRate = f.accuracyRecoverRate;
  w.burstRate = f.burstRate;
  // The two components are a minimum and a maximum, not axes: the rail gun's kickBack {0.06, 0.08}
  // gives a push between 0.06 and 0.08.
  w.recoilKickBackMin = f.kickBack.x;
  w.recoilKickBackMax = f.kickBack.y;
  w.recoilRotationMin = f.kickRotation.x;
  w.recoilRotationMax = f.kickRotation.y;
  w.recoilRecoveryRate = f.recoilRecoveryRate;
  return w;
}

// The common part of the beam gun and the flame thrower, which are one weapon type with different
// figures. The row must hold BeamFiring, or std::get throws before any object is made.
Weapon& beamGun(const GunMount& mount, const GunRow& gun) {
  const BeamFiring& f = std::get<BeamFiring>(gun.firing);
  Weapon& w = gunBase(mount, gun);
  w.type = WeaponType::Beam;
  w.beamColor = f.beamColor;
  w.reflect = f.reflections > 0;
  // With no reflections in the row, maxReflections keeps the weapon's own default: BeamGun's 5
  // switches reflect on and allows five bounces, FlamGun's 0 leaves it off.
  if (w.reflect) w.maxReflections = f.reflections;
  w.maxBeamHeat = f.maxBeamHeat;
  w.beamPower = f.beamPower;
  w.range = f.range;
  w.startBeamWidth = f.startBeamWidth;
  w.endBeamWidth = f.endBeamWidth;
  return w;
}

}  // namespace

SceneObject& buildRailGun(const GunMount& mount, const GunRow& gun) {
  Weapon& w = rayGun(mount, gun);
  w.fireSound = sound::clip("RailShot");
  w.reloadSound = sound::clip("RailReload");
  w.dryFireSound = sound::clip("DryFire");
  // Metal rings differently; flesh never keeps a hole.
  w.bulletHoleGroups = {SmartBulletHoleGroup("Metal", nullptr, nullptr, {})};
  // Each list of holes has a list of pool names beside it, with the name at the same index; a new
  // group needs its pool name added at the matching place.
  w.bulletHolePoolNames = {kMetalHolePool};
  w.defaultBulletHoles = {Ref<BulletHolePool>()};
  w.defaultBulletHolePoolNames = {kDefaultHolePool};
  w.bulletHoleExceptions = {SmartBulletHoleGroup("Flesh", nullptr, nullptr, {}),
                            SmartBulletHoleGroup("Enemy", nullptr, nullptr, {})};
  // Each shot throws its spent slug case out of the breech.
  w.spitShells = true;
  w.shell = casingTemplate(HeldGunLook::Casing::Rifle);
  w.shellSpitForce = 0.02f;
  w.shellForceRandom = 0.012f;
  w.shellTorqueRandom = 0.00002f;
  return w.sceneObject();
}

SceneObject& buildBeamGun(const GunMount& mount, const GunRow& gun) {
  Weapon& w = beamGun(mount, gun);
  w.beamMaterial = laserBeamMaterial();
  w.reflectionMaterial = mirrorMaterial();
  w.muzzleEffects = {beamGlowTemplate({1, 0.25f, 0.12f, 1})};  // at the emitter and every bend
  w.fireSound = sound::clip("BeamHum");
  return w.sceneObject();
}

// Starts from beamGun, not buildBeamGun, so no mirror material is set; its row has 0 reflections
// and needs none.
SceneObject& buildFlameThrower(const GunMount& mount, const GunRow& gun) {
  Weapon& w = beamGun(mount, gun);
  w.beamTypeName = "flame_beam";
  w.beamMaterial = flameMaterial();
  w.fireSound = sound::clip("FlameRoar");
  w.muzzleEffects.clear();  // the flame itself is the muzzle effect
  // The flame: a roaring cone of fire thrown from the nozzle, thinning to
  // smoke. The hands move it to the nozzle they hold while it burns.
  SceneObject& flame = mount.world.createObject("Flame", &w.transform());
  flame.transform().setLocalPosition({0, 0, 0.6f});
  ParticleEffect& fire = flame.addComponent<ParticleEffect>();
  fire.loop = true;
  fire.emitOnPlay = 0;
  fire.rate = 90;
  fire.maxParticles = 160;
  fire.direction = {0, 0, 1};
  fire.spread = 7;
  fire.speedMin = 7;
  fire.speedMax = 10;
  fire.drag = 1.6f;
  fire.gravity = -0.08f;
  fire.lifeMin = 0.45f;
  fire.lifeMax = 0.75f;
  // A particle grows about elevenfold, from 0.12 to 1.3, while its alpha falls from 0.8 to 0, so
  // it fades away instead of vanishing at full size.
  fire.startSize = 0.12f;
  fire.endSize = 1.3f;
  fire.startColor = {0.9f, 0.5f, 0.18f, 0.8f};
  fire.endColor = Color{0.5f, 0.08f, 0.02f, 0};
  fire.additive = true;
  // The effect loops, so it must start inactive or it would burn from the moment the gun is built;
  // FlamThrower gets the reference to it below.
  flame.setActive(false);
  w.sceneObject().addComponent<FlamThrower>().FlamParticle = Ref<SceneObject>(flame);
  return w.sceneObject();
}

SceneObject& buildLauncher(const GunMount& mount, const GunRow& gun) {
  const ProjectileFiring& f = std::get<ProjectileFiring>(gun.firing);
  Weapon& w = gunBase(mount, gun);
  w.type = WeaponType::Projectile;
  w.auto_ = Auto::Semi;
  w.rateOfFire = f.rateOfFire;
  w.ammoCapacity = f.ammoCapacity;
  w.reloadTime = f.reloadTime;
  // The bomblet's template is made first because the rocket's template takes it as an argument.
  // With the catalogue's figures the rocket deals 160 on a direct hit and each bomblet 45.
  w.projectile = splittingRocketTemplate(f.rocketDamage, f.bomblets, seekingBombletTemplate(f.bombletDamage, f.seekRate));
  w.fireSound = sound::clip("RocketLaunch");
  w.reloadSound = sound::clip("RocketReload");
  w.dryFireSound = sound::clip("DryFire");
  // The rocket leaves from a muzzle clear of the player's body.
  if (Transform* muzzle = w.projectileSpawnSpot.get()) muzzle->setLocalPosition({0, 0, 0.9f});
  return w.sceneObject();
}

WeaponSystem& buildExectiveWeapons(World& world, Transform* parent) {
  World::BuildScope scope(world);
  SceneObject& holder = world.createObject("WeaponSystem", parent);
  holder.transform().setLocalPosition({0.25f, -0.2f, 0.4f});
  WeaponSystem& switcher = holder.addComponent<WeaponSystem>();
  const GunMount mount{world, &holder.transform()};
  for (const GunRow* gun : familySet(GunFamily::Exective)) {
    // A skipped gun adds no entry, so one placed before a sold gun would shift the later ones down
    // and break the match between index and slot. An empty place does add a null, which keeps that
    // match.
    if (gun && !gun->shop) continue;  // carried beside the switcher; such guns take the last places
    switcher.weapons.emplace_back(gun ? &gun->build(mount, *gun) : nullptr);
  }
  return switcher;
}

// Takes exactly the rows that buildExectiveWeapons skips, so the two together build each gun of
// the family once. Null places are dropped, since nothing looks these guns up by slot.
std::vector<HeldGunEntry> buildCarriedGuns(World& world, Transform* parent) {
  World::BuildScope scope(world);
  SceneObject& holder = world.createObject("CarriedGuns", parent);
  holder.transform().setLocalPosition({0.25f, -0.2f, 0.4f});  // where the switcher holds its guns
  const GunMount mount{world, &holder.transform()};
  std::vector<HeldGunEntry> carried;
  for (const GunRow* gun : familySet(GunFamily::Exective)) {
    if (!gun || gun->shop) continue;
    SceneObject& built = gun->build(mount, *gun);
    built.setActive(false);
    carried.push_back({&built, gun});
  }
  return carried;
}

ExectiveHands buildExectiveHands(World& world, Transform& camera, CameraRig& rig, Transform& body,
                                 FrameworkWeapon* grenades) {
  WeaponSystem& switcher = buildExectiveWeapons(world, &camera);
  const auto guns = familySet(GunFamily::Exective);
  std::vector<HeldGunEntry> held;
  // Stopping at the shorter list leaves out the unsold guns at the end: the family has four places
  // and the switcher three, so 0 to 2 are paired here and the launcher joins from the carried
  // list.
  for (std::size_t place = 0; place < guns.size() && place < switcher.weapons.size(); ++place)
    held.push_back({switcher.weapons[place].get(), guns[place]});
  const std::vector<HeldGunEntry> carried = buildCarriedGuns(world, &camera);
  held.insert(held.end(), carried.begin(), carried.end());
  buildViewModel({world, camera, &rig, &body, nullptr, grenades}, held);
  // The result holds a reference and plain pointers to objects in the world; it owns none of them.
  ExectiveHands hands{switcher, {}};
  for (const HeldGunEntry& entry : carried) hands.carried.push_back(entry.gun);
  return hands;
}

}  // namespace rw::content
