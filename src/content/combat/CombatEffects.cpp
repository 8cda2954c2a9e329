#include "content/combat/CombatEffects.h"

#include "content/combat/BulletHolePools.h"
#include "content/combat/CombatMaterials.h"
#include "platform/core/World.h"
#include "platform/render/ParticleEffect.h"

namespace rw::content {

namespace {

SceneObject& effect(World& world, const std::string& name, float duration, Color color) {
  SceneObject& o = world.createObject(name);
  ParticleEffect& p = o.addComponent<ParticleEffect>();
  p.duration = duration;
  p.startColor = color;
  world.destroyAfter(o, duration);
  return o;
}

}  // namespace

void buildCombatPools(World& world, int holesEach) {
  buildBulletHolePool(world, kDefaultHolePool, holesEach, bulletHoleDecalMaterial());
  buildBulletHolePool(world, kMetalHolePool, holesEach, metalMaterial());
}

SpawnTemplate muzzleFlashTemplate() {
  return SpawnTemplate("MuzzleFlash", [](World& w) -> SceneObject& {
    return effect(w, "MuzzleFlash", 0.05f, {1, 0.9f, 0.6f, 1});
  });
}

SpawnTemplate sparksTemplate() {
  return SpawnTemplate("Sparks", [](World& w) -> SceneObject& { return effect(w, "Sparks", 0.3f, Color::yellow()); });
}

}  // namespace rw::content
