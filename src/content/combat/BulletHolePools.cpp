/*
 * Builds bullet holes as a parent object with a decal child, and pools that hold a stock of them.
 * The stock and the replacement template share one builder, so a hole spawned later matches those
 * made beforehand.
 */
#include "content/combat/BulletHolePools.h"

#include "combat/BulletHole.h"
#include "combat/BulletHolePool.h"
#include "platform/core/World.h"
#include "platform/render/Decal.h"

namespace rw::content {

namespace {

// The lift is on the child, so placing the hole's own transform exactly on a surface still leaves
// the decal 0.004 above it.
SceneObject& buildHole(World& world, const Material& decal, bool pooled) {
  SceneObject& hole = world.createObject("Bullet Hole");
  SceneObject& mesh = world.createObject("Decal", &hole.transform());
  mesh.transform().setLocalPosition({0, kDecalLift, 0});
  auto& mark = mesh.addComponent<Decal>();
  mark.size = {kHoleSize, kHoleSize};
  mark.setMaterial(decal);
  mark.castShadows = false;
  BulletHole& b = hole.addComponent<BulletHole>();
  b.bulletHoleMesh = Ref<SceneObject>(mesh);
  b.usePooling = pooled;
  return hole;
}

}  // namespace

SpawnTemplate bulletHoleTemplate(Material decal, bool pooled) {
  return SpawnTemplate("Bullet Hole",
                       [decal, pooled](World& world) -> SceneObject& { return buildHole(world, decal, pooled); });
}

BulletHolePool& buildBulletHolePool(World& world, const std::string& name, int holes, Material decal) {
  World::BuildScope scope(world);
  SceneObject& poolObject = world.createObject(name);
  poolObject.transform().setPosition({0, -100, 0});  // out of sight until used
  BulletHolePool& pool = poolObject.addComponent<BulletHolePool>();
  pool.replacementBulletHole = bulletHoleTemplate(decal);
  // A count of zero leaves the pool with its template alone.
  for (int i = 0; i < holes; ++i) {
    // Stocked holes are marked as pooled, as the template's are by default.
    SceneObject& hole = buildHole(world, decal, true);
    hole.transform().setParent(&poolObject.transform(), false);
    pool.bulletHoles.emplace_back(hole);
  }
  return pool;
}

}  // namespace rw::content
