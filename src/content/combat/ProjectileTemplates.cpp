/*
 * Builds the launcher, the rounds it fires and the explosions they leave. A shared base gives a
 * round its layer, collider, weightless body and Projectile, and each template then sets how it
 * flies and what it releases. Templates nest: the launcher holds a rocket, a cluster rocket holds
 * a bomblet and an explosion, and a bomblet holds a smaller explosion, each built only when
 * spawned.
 */
#include "content/combat/ProjectileTemplates.h"

#include <algorithm>

#include "combat/Explosion.h"
#include "combat/Projectile.h"
#include "combat/Weapon.h"
#include "content/combat/CombatEffects.h"
#include "content/combat/CombatMaterials.h"
#include "content/sound/SoundLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRendererAccess.h"

namespace rw::content {

namespace {

Projectile& projectileBase(World& world, const std::string& name, float radius) {
  // The rule belongs to the world, so it is set for whichever world the round is built in; setting
  // the same pair again changes nothing.
  Physics::ignoreLayerCollision(world, kProjectileLayer, kProjectileLayer);
  SceneObject& o = world.createObject(name);
  o.setLayer(kProjectileLayer);
  o.addComponent<SphereCollider>().setRadius(radius);
  Rigidbody& body = o.addComponent<Rigidbody>();
  // Without gravity a round keeps a straight line instead of dropping over its flight.
  body.setUseGravity(false);
  body.setMass(1);
  // The sphere mesh takes a diameter and the collider a radius: a rocket's 0.12 gives a ball 0.24
  // across, matching what it hits with.
  MeshRendererAccess::addSphere(o, radius * 2, metalMaterial());
  return o.addComponent<Projectile>();
}

}  // namespace

SpawnTemplate explosionTemplate(const BlastOptions& options) {
  // Copied into the builder because the argument may be a temporary, as the default is, and the
  // builder runs after it is gone.
  return SpawnTemplate("Explosion", [options](World& world) -> SceneObject& {
    SceneObject& o = world.createObject("Explosion");
    Explosion& e = o.addComponent<Explosion>();
    e.damage = options.damage;
    e.explosionRadius = options.radius;
    e.explosionForce = options.force;
    // Given the damage radius, so the look and the reach of the blast come from one figure.
    dressExplosion(o, options.radius);
    AudioSource& boom = o.addComponent<AudioSource>();
    boom.clip = sound::clip("Explosion");
    boom.playOnAwake = true;
    boom.spatial = true;
    // The blast is over at once; its smoke takes longer to clear.
    world.destroyAfter(o, std::max(options.stayTime, kExplosionSeconds));
    return o;
  });
}

SpawnTemplate rocketTemplate() {
  return SpawnTemplate("Rocket", [](World& world) -> SceneObject& {
    Projectile& p = projectileBase(world, "Rocket", 0.12f);
    p.damage = 100;
    p.initialForce = 1000;
    p.lifetime = 8;
    // The 100 above belongs to the rocket itself; its blast carries figures of its own, by default
    // 60 over a radius of 8.
    p.explosion = explosionTemplate();
    return p.sceneObject();
  });
}

SpawnTemplate bombletTemplate() {
  return SpawnTemplate("Bomblet", [](World& world) -> SceneObject& {
    Projectile& p = projectileBase(world, "Bomblet", 0.06f);
    p.damageType = DamageType::Explosion;
    p.initialForce = 150;
    p.lifetime = 0.8f;
    // A third of the default blast's damage over half its radius, since several of these go off
    // around one burst.
    p.explosion = explosionTemplate({.damage = 20, .radius = 4, .force = 6, .stayTime = 1});
    return p.sceneObject();
  });
}

SpawnTemplate clusterRocketTemplate(int bomblets) {
  return SpawnTemplate("ClusterRocket", [bomblets](World& world) -> SceneObject& {
    Projectile& p = projectileBase(world, "ClusterRocket", 0.14f);
    p.projectileType = ProjectileType::ClusterBomb;
    p.initialForce = 900;
    p.lifetime = 8;
    p.explosion = explosionTemplate();
    p.clusterBomb = bombletTemplate();
    p.clusterBombNum = bomblets;
    return p.sceneObject();
  });
}

SpawnTemplate seekingBombletTemplate(float damage, float seekRate) {
  return SpawnTemplate("SeekingBomblet", [damage, seekRate](World& world) -> SceneObject& {
    Projectile& p = projectileBase(world, "SeekingBomblet", 0.07f);
    p.projectileType = ProjectileType::Seeker;
    p.damage = damage;
    // No launch force: it flies at its speed wherever it turns.
    p.initialForce = 0;
    // At 16 units a second for 2.5 seconds it covers at most 40 units, less in a straight line
    // when it turns.
    p.speed = 16;
    p.seekRate = seekRate;
    p.targetListUpdateRate = 0.25f;
    p.lifetime = 2.5f;
    p.explosion = explosionTemplate({.damage = 15, .radius = 3, .force = 5, .stayTime = 1});
    return p.sceneObject();
  });
}

SpawnTemplate splittingRocketTemplate(float damage, int bomblets, SpawnTemplate bomblet) {
  return SpawnTemplate("SplittingRocket", [damage, bomblets, bomblet](World& world) -> SceneObject& {
    Projectile& p = projectileBase(world, "SplittingRocket", 0.12f);
    p.projectileType = ProjectileType::ClusterBomb;
    p.damage = damage;
    p.initialForce = 1000;
    p.lifetime = 6;
    p.explosion = explosionTemplate();
    // The caller's template is held by value inside this builder, so it lasts as long as the
    // rocket template. Any projectile template fits, seekingBombletTemplate among them.
    p.clusterBomb = bomblet;
    p.clusterBombNum = bomblets;
    return p.sceneObject();
  });
}

Weapon& buildProjectileLauncher(World& world, Transform* parent, bool cluster) {
  // Stays open to the end, so the launcher is fully set up before the scope closes.
  World::BuildScope scope(world);
  SceneObject& gun = world.createObject(cluster ? "ClusterLauncher" : "RocketLauncher", parent);
  SceneObject& model = world.createObject("LauncherModel", &gun.transform());
  MeshRendererAccess::addCylinder(model, {0.16f, 0.16f, 0.9f}, metalMaterial());
  SceneObject& muzzle = world.createObject("Muzzle", &gun.transform());
  // The model is 0.9 long and centred, so its front is at 0.45; rockets appear another 0.45 beyond
  // that.
  muzzle.transform().setLocalPosition({0, 0, 0.9f});
  Weapon& w = gun.addComponent<Weapon>();
  w.type = WeaponType::Projectile;
  w.weaponModel = Ref<SceneObject>(model);
  w.projectileSpawnSpot = Ref<Transform>(muzzle.transform());
  w.muzzleEffectsPosition = Ref<Transform>(muzzle.transform());
  // The choice between the two rockets is made once, here; the figures below are the same for both
  // launchers.
  w.projectile = cluster ? clusterRocketTemplate() : rocketTemplate();
  w.rateOfFire = 1;
  w.ammoCapacity = 4;
  w.reloadTime = 3;
  w.warmup = true;  // hold to charge the next rocket's punch
  w.multiplyPower = true;
  w.maxWarmup = 2;
  w.muzzleEffects.clear();
  w.fireSound = sound::clip("RocketLaunch");
  w.reloadSound = sound::clip("RocketReload");
  return w;
}

}  // namespace rw::content
