/*
 * Makes the short-lived effects of gunfire and blasts, as templates that build a fresh object at
 * each spawn. Most are put together from the same three helpers: one makes an object with a set
 * lifetime, one adds a burst of particles, one adds a flash of light. An object must outlast its
 * longest particle, so the lifetime passed first and the sprays' longest lives have to be changed
 * together. Case meshes and their material are made once and shared.
 */
#include "content/combat/CombatEffects.h"

#include "combat/Explosion.h"
#include "content/art/GunParts.h"
#include "content/combat/BulletHolePools.h"
#include "content/combat/CombatMaterials.h"
#include "content/sound/SoundLibrary.h"
#include "effects/ClinkOnLanding.h"
#include "effects/GroundMark.h"
#include "effects/LightBurst.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"

namespace rw::content {

namespace {

// One effect object that goes by itself after `seconds`.
SceneObject& effectObject(World& world, const char* name, float seconds) {
  SceneObject& o = world.createObject(name);
  // Removal is booked at creation and takes the whole object, so any particle still alive then is
  // cut off. Keep `seconds` above the longest lifeMax of the sprays added.
  world.destroyAfter(o, seconds);
  return o;
}

// The shape of one spray of particles; the rest of the effect's fields keep
// their defaults.
struct Spray {
  // Callers fill these by name, and C++ wants such names in declaration order, so moving a field
  // breaks the calls below. The count is both the number thrown at once and the cap on live
  // particles.
  int count;
  float spread;
  float speedMin, speedMax;
  float lifeMin, lifeMax;
  float startSize, endSize;
  Color start, end;
  // Positive values pull the particles down; the smokes use small negative ones to rise.
  float gravity = 0;
  float drag = 0.5f;
  bool additive = false;
};

// Adds one more particle effect to the object, so an effect can be layered from several calls. The
// reference it returns lets a caller change what a Spray doesn't hold, such as direction or a
// steady rate.
ParticleEffect& spray(SceneObject& o, const Spray& s) {
  ParticleEffect& p = o.addComponent<ParticleEffect>();
  p.duration = s.lifeMax;
  // No steady stream: the whole count leaves at once when the effect plays.
  p.rate = 0;
  p.emitOnPlay = s.count;
  p.maxParticles = s.count;
  p.spread = s.spread;
  p.speedMin = s.speedMin;
  p.speedMax = s.speedMax;
  p.lifeMin = s.lifeMin;
  p.lifeMax = s.lifeMax;
  p.startSize = s.startSize;
  p.endSize = s.endSize;
  p.startColor = s.start;
  p.endColor = s.end;
  p.gravity = s.gravity;
  p.drag = s.drag;
  p.additive = s.additive;
  return p;
}

LightBurst& burst(SceneObject& o, Color color, float intensity, float range, float seconds) {
  LightBurst& l = o.addComponent<LightBurst>();
  l.color = color;
  l.intensity = intensity;
  l.range = range;
  l.seconds = seconds;
  return l;
}

// Spent cases fly on the layer rays pass through, and never knock the
// player or a zombie about.
constexpr int kCasingLayer = kIgnoreRaycastLayer;
// The first entry is the cases' own layer, so they pass through one another as well.
constexpr int kCasingIgnores[] = {kIgnoreRaycastLayer, 8, 11, 13, 20};  // cases, projectiles, player, zombies, lean

// All three meshes are made on the first call, whatever kind is asked for, and later cases share
// them.
MeshHandle casingMesh(HeldGunLook::Casing kind) {
  using Casing = HeldGunLook::Casing;
  auto make = [](const char* name, float radius, float length, Color body, Color base) {
    PartMesh m(name, 701);
    m.grain = 0.08f;
    // The case lies along z, centred on the origin, with a rim 0.002 long and 5% wider than the
    // body at its back end. For the pistol's 0.019 length, the rim runs from -0.0095 to -0.0075
    // and the body on to 0.0095, narrowing to 92%.
    m.tube({0, 0, -length * 0.5f}, {0, 0, -length * 0.5f + 0.002f}, radius * 1.05f, radius * 1.05f, 6, base);
    m.tube({0, 0, -length * 0.5f + 0.002f}, {0, 0, length * 0.5f}, radius, radius * 0.92f, 6, body);
    return m.build();
  };
  static const MeshHandle pistol = make("PistolCase", 0.0048f, 0.019f, {0.72f, 0.56f, 0.26f, 1}, {0.6f, 0.46f, 0.2f, 1});
  static const MeshHandle rifle = make("RifleCase", 0.0052f, 0.045f, {0.72f, 0.56f, 0.26f, 1}, {0.6f, 0.46f, 0.2f, 1});
  // Here the coloured part is the body, and the base takes the metal colour the other two have on
  // theirs.
  static const MeshHandle shell = make("ShotgunShell", 0.0105f, 0.066f, {0.55f, 0.08f, 0.05f, 1}, {0.72f, 0.56f, 0.26f, 1});
  // Any kind other than pistol or shotgun gets the rifle case.
  return kind == Casing::Pistol ? pistol : kind == Casing::Shotgun ? shell : rifle;
}

// White, so that the colours given to the mesh's tubes show as they are; one material serves all
// kinds.
Material casingMaterial() {
  static const Material m = [] {
    Material c = makeMaterial("Casing", Color::white());
    c->metallic = 0.5f;
    c->roughness = 0.35f;
    return c;
  }();
  return m;
}

}  // namespace

// Both pools get the same number of holes and differ in name and decal.
void buildCombatPools(World& world, int holesEach) {
  buildBulletHolePool(world, kDefaultHolePool, holesEach, bulletHoleDecalMaterial());
  buildBulletHolePool(world, kMetalHolePool, holesEach, metalHoleDecalMaterial());
}

// The fire is gone within 0.06 s and the light is set to 0.07, while the smoke lasts up to 0.8,
// which is why the object stays 0.9. The colour is captured by value, since the template is used
// after this call has returned.
SpawnTemplate muzzleFlashTemplate(Color light) {
  return SpawnTemplate("MuzzleFlash", [light](World& w) -> SceneObject& {
    SceneObject& o = effectObject(w, "MuzzleFlash", 0.9f);
    // The fire cools as it fades: green drops to 0.6 and blue to 0.3 of the light's, so the
    // default (1, 0.72, 0.38) ends near (1, 0.43, 0.11) with no opacity.
    ParticleEffect& fire = spray(o, {.count = 7, .spread = 18, .speedMin = 0.5f, .speedMax = 2.5f, .lifeMin = 0.03f,
                                     .lifeMax = 0.06f, .startSize = 0.09f, .endSize = 0.2f,
                                     .start = shade(light, 1.2f), .end = Color{light.r, light.g * 0.6f, light.b * 0.3f, 0},
                                     .drag = 8, .additive = true});
    fire.direction = {0, 0, 1};
    ParticleEffect& smoke = spray(o, {.count = 3, .spread = 25, .speedMin = 0.3f, .speedMax = 0.7f, .lifeMin = 0.5f,
                                      .lifeMax = 0.8f, .startSize = 0.04f, .endSize = 0.22f,
                                      .start = {0.55f, 0.55f, 0.55f, 0.35f}, .end = Color{0.6f, 0.6f, 0.6f, 0},
                                      .gravity = -0.03f, .drag = 2});
    // Tilted up a little from the muzzle's forward, so the smoke drifts clear of the line of fire.
    smoke.direction = {0, 0.3f, 1};
    burst(o, light, 5, 7, 0.07f);
    return o;
  });
}

// Brief enough to be spawned again and again along a beam: two particles of at most 0.1 s on an
// object that lasts 0.15. Fading to the same colour at zero alpha keeps the hue to the end.
SpawnTemplate beamGlowTemplate(Color color) {
  return SpawnTemplate("BeamGlow", [color](World& w) -> SceneObject& {
    SceneObject& o = effectObject(w, "BeamGlow", 0.15f);
    spray(o, {.count = 2, .spread = 90, .speedMin = 0.1f, .speedMax = 0.4f, .lifeMin = 0.05f, .lifeMax = 0.1f,
              .startSize = 0.1f, .endSize = 0.04f, .start = color, .end = Color{color.r, color.g, color.b, 0},
              .additive = true});
    burst(o, color, 1.5f, 4, 0.05f);
    return o;
  });
}

// Sets no direction, so the sparks leave along the effect's default one, as do the other surface
// hits and the blood.
SpawnTemplate sparksTemplate() {
  return SpawnTemplate("Sparks", [](World& w) -> SceneObject& {
    SceneObject& o = effectObject(w, "Sparks", 0.6f);
    spray(o, {.count = 12, .spread = 55, .speedMin = 2.5f, .speedMax = 6, .lifeMin = 0.15f, .lifeMax = 0.4f,
              .startSize = 0.025f, .endSize = 0.008f, .start = {1, 0.85f, 0.45f, 1}, .end = Color{1, 0.4f, 0.1f, 0},
              .gravity = 0.7f, .drag = 1.5f, .additive = true});
    burst(o, {1, 0.75f, 0.4f, 1}, 1.5f, 2.5f, 0.05f);
    return o;
  });
}

SpawnTemplate dustTemplate() {
  return SpawnTemplate("Dust", [](World& w) -> SceneObject& {
    SceneObject& o = effectObject(w, "Dust", 1.6f);
    // The cloud: slow, swelling from 0.06 to 0.35 and fading out. Its 1.4 s sets the object's 1.6.
    spray(o, {.count = 6, .spread = 35, .speedMin = 0.4f, .speedMax = 1.4f, .lifeMin = 0.7f, .lifeMax = 1.4f,
              .startSize = 0.06f, .endSize = 0.35f, .start = {0.55f, 0.52f, 0.47f, 0.6f},
              .end = Color{0.5f, 0.48f, 0.45f, 0}, .gravity = 0.02f, .drag = 2.5f});
    // The grit: small, fast and under much stronger gravity, and opaque to the end because it
    // falls away instead of fading.
    spray(o, {.count = 6, .spread = 50, .speedMin = 1.5f, .speedMax = 3.5f, .lifeMin = 0.3f, .lifeMax = 0.6f,
              .startSize = 0.018f, .endSize = 0.014f, .start = {0.4f, 0.38f, 0.35f, 1}, .end = Color{0.4f, 0.38f, 0.35f, 1},
              .gravity = 1, .drag = 0.3f});
    return o;
  });
}

SpawnTemplate splintersTemplate() {
  return SpawnTemplate("Splinters", [](World& w) -> SceneObject& {
    SceneObject& o = effectObject(w, "Splinters", 1.2f);
    // Solid chips that drop, followed by a paler puff that spreads and fades; the puff, at up to
    // 0.9 s, lives longest.
    spray(o, {.count = 8, .spread = 45, .speedMin = 1.5f, .speedMax = 3.5f, .lifeMin = 0.4f, .lifeMax = 0.8f,
              .startSize = 0.025f, .endSize = 0.02f, .start = {0.45f, 0.3f, 0.16f, 1}, .end = Color{0.4f, 0.26f, 0.14f, 1},
              .gravity = 1, .drag = 0.4f});
    spray(o, {.count = 4, .spread = 30, .speedMin = 0.3f, .speedMax = 0.9f, .lifeMin = 0.5f, .lifeMax = 0.9f,
              .startSize = 0.05f, .endSize = 0.2f, .start = {0.5f, 0.42f, 0.32f, 0.45f},
              .end = Color{0.5f, 0.42f, 0.32f, 0}, .drag = 2.5f});
    return o;
  });
}

SpawnTemplate dirtTemplate() {
  return SpawnTemplate("Dirt", [](World& w) -> SceneObject& {
    SceneObject& o = effectObject(w, "Dirt", 1.4f);
    // Clods thrown up in a narrower, faster spray than the puff of soil that hangs behind them for
    // up to 1.2 s.
    spray(o, {.count = 10, .spread = 25, .speedMin = 1.5f, .speedMax = 4, .lifeMin = 0.35f, .lifeMax = 0.7f,
              .startSize = 0.03f, .endSize = 0.025f, .start = {0.28f, 0.22f, 0.15f, 1}, .end = Color{0.28f, 0.22f, 0.15f, 1},
              .gravity = 1.1f, .drag = 0.4f});
    spray(o, {.count = 5, .spread = 30, .speedMin = 0.3f, .speedMax = 1, .lifeMin = 0.6f, .lifeMax = 1.2f,
              .startSize = 0.08f, .endSize = 0.4f, .start = {0.38f, 0.32f, 0.24f, 0.5f},
              .end = Color{0.38f, 0.32f, 0.24f, 0}, .drag = 2.5f});
    return o;
  });
}

SpawnTemplate bloodSprayTemplate() {
  return SpawnTemplate("BloodSpray", [](World& w) -> SceneObject& {
    SceneObject& o = effectObject(w, "BloodSpray", 1.2f);
    // Heavy drops that fall and darken but stay mostly opaque; the mist below carries the fade to
    // nothing.
    spray(o, {.count = 18, .spread = 28, .speedMin = 1.2f, .speedMax = 3.8f, .lifeMin = 0.3f, .lifeMax = 0.7f,
              .startSize = 0.05f, .endSize = 0.03f, .start = {0.6f, 0.03f, 0.03f, 1}, .end = Color{0.4f, 0.01f, 0.01f, 0.8f},
              .gravity = 1, .drag = 0.6f});
    spray(o, {.count = 5, .spread = 40, .speedMin = 0.2f, .speedMax = 0.7f, .lifeMin = 0.3f, .lifeMax = 0.6f,
              .startSize = 0.1f, .endSize = 0.35f, .start = {0.55f, 0.03f, 0.03f, 0.6f},
              .end = Color{0.4f, 0.02f, 0.02f, 0}, .drag = 3});
    return o;
  });
}

SpawnTemplate bloodGushTemplate() {
  return SpawnTemplate("BloodGush", [](World& w) -> SceneObject& {
    SceneObject& o = effectObject(w, "BloodGush", 1.6f);
    ParticleEffect& jet = spray(o, {.count = 30, .spread = 25, .speedMin = 1.5f, .speedMax = 4, .lifeMin = 0.4f,
                                    .lifeMax = 0.9f, .startSize = 0.06f, .endSize = 0.04f,
                                    .start = {0.6f, 0.03f, 0.03f, 1}, .end = Color{0.4f, 0.01f, 0.01f, 0.8f},
                                    .gravity = 1, .drag = 0.5f});
    // Turns the single burst into a burst and a stream: 30 drops at once, then 40 a second for 0.5
    // s, about 20 more. That makes 50, under the raised cap of 60; the cap of 30 set by spray
    // would hold the stream back. The last drops start at 0.5 s and live up to 0.9, so they end by
    // 1.4, inside the object's 1.6.
    jet.rate = 40;  // it keeps pumping a moment
    jet.duration = 0.5f;
    jet.maxParticles = 60;
    spray(o, {.count = 8, .spread = 60, .speedMin = 0.3f, .speedMax = 1, .lifeMin = 0.5f, .lifeMax = 0.9f,
              .startSize = 0.12f, .endSize = 0.45f, .start = {0.55f, 0.03f, 0.03f, 0.6f},
              .end = Color{0.4f, 0.02f, 0.02f, 0}, .drag = 3});
    return o;
  });
}

SpawnTemplate casingTemplate(HeldGunLook::Casing kind) {
  return SpawnTemplate("Casing", [kind](World& w) -> SceneObject& {
    SceneObject& o = effectObject(w, "Casing", 5);
    o.setLayer(kCasingLayer);
    // Layer rules belong to a world, which is first at hand here, so they are set again with each
    // case; repeating them changes nothing.
    for (int other : kCasingIgnores) Physics::ignoreLayerCollision(w, kCasingLayer, other);
    MeshRenderer& r = o.addComponent<MeshRenderer>();
    r.asset = casingMesh(kind);
    r.setMaterial(casingMaterial());
    r.castShadows = false;
    // The mesh must be set before its bounds are read. Its tubes are built around the origin, so
    // the box needs a size but no offset.
    const Vec3 size = r.asset->boundsMax - r.asset->boundsMin;
    o.addComponent<BoxCollider>().setSize(size);
    Rigidbody& body = o.addComponent<Rigidbody>();
    body.setMass(kind == HeldGunLook::Casing::Shotgun ? 0.02f : 0.01f);
    o.addComponent<ClinkOnLanding>().clip = sound::clip("ShellDrop");
    return o;
  });
}

// Adds to an object the caller owns and books no removal. The layers are fireball, smoke, debris
// and sparks, and the smoke's 3.5 s is the longest life, inside kExplosionSeconds.
void dressExplosion(SceneObject& o, float radius) {
  spray(o, {.count = 30, .spread = 180, .speedMin = 2, .speedMax = 6, .lifeMin = 0.35f, .lifeMax = 0.7f,
            .startSize = 0.9f, .endSize = 2.6f, .start = {1, 0.8f, 0.45f, 1}, .end = Color{0.85f, 0.25f, 0.05f, 0},
            .drag = 3.5f, .additive = true});
  spray(o, {.count = 16, .spread = 70, .speedMin = 0.8f, .speedMax = 2.2f, .lifeMin = 2, .lifeMax = 3.5f,
            .startSize = 0.8f, .endSize = 3.6f, .start = {0.14f, 0.13f, 0.12f, 0.85f},
            .end = Color{0.22f, 0.21f, 0.2f, 0}, .gravity = -0.06f, .drag = 1.2f});
  spray(o, {.count = 22, .spread = 75, .speedMin = 4, .speedMax = 9, .lifeMin = 1, .lifeMax = 1.7f,
            .startSize = 0.07f, .endSize = 0.05f, .start = {0.12f, 0.1f, 0.09f, 1}, .end = Color{0.1f, 0.09f, 0.08f, 1},
            .gravity = 1, .drag = 0.2f});
  spray(o, {.count = 30, .spread = 90, .speedMin = 6, .speedMax = 12, .lifeMin = 0.3f, .lifeMax = 0.8f,
            .startSize = 0.04f, .endSize = 0.01f, .start = {1, 0.85f, 0.45f, 1}, .end = Color{1, 0.4f, 0.1f, 0},
            .gravity = 0.6f, .drag = 0.8f, .additive = true});
  // The light and the scorch follow the radius while the particles keep their sizes: a radius of 8
  // gives a light range of 14.4 and a scorch of 3.6.
  burst(o, {1, 0.62f, 0.3f, 1}, 14, radius * 1.8f, 0.5f);
  GroundMark& scorch = o.addComponent<GroundMark>();  // the scorch it leaves
  scorch.material = scorchDecalMaterial();
  scorch.size = radius * 0.45f;
}

SpawnTemplate explosionEffectTemplate(float radius) {
  return SpawnTemplate("ExplosionEffect", [radius](World& w) -> SceneObject& {
    // dressExplosion leaves the lifetime to its caller, so it is set here.
    SceneObject& o = effectObject(w, "ExplosionEffect", kExplosionSeconds);
    dressExplosion(o, radius);
    // It shakes the cameras it reaches, and hurts and pushes nothing: the
    // blast that goes with it does that.
    Explosion& shake = o.addComponent<Explosion>();
    shake.causeDamage = false;
    shake.explosionForce = 0;
    shake.explosionRadius = radius;
    return o;
  });
}

}  // namespace rw::content
