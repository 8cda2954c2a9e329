#pragma once
// One kind of surface and the pool that marks it: a weapon matches a hit
// against the tag, the render material or the physic material of its groups.
#include <string>

#include "platform/core/Ref.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/Material.h"

namespace rw {

class BulletHolePool;

struct SmartBulletHoleGroup {
  std::string tag = "Everything";
  Material material;
  PhysicMaterialRef physicMaterial;
  Ref<BulletHolePool> bulletHole;

  SmartBulletHoleGroup();
  SmartBulletHoleGroup(std::string groupTag, Material groupMaterial, PhysicMaterialRef groupPhysicMaterial,
                       Ref<BulletHolePool> pool);
};

}  // namespace rw
