/*
 * Builds the pairing of a surface with its bullet hole pool, either from the header's defaults or
 * from four arguments taken by value and moved into place.
 */
#include "combat/SmartBulletHoleGroup.h"

#include <utility>

#include "combat/BulletHolePool.h"

namespace rw {

SmartBulletHoleGroup::SmartBulletHoleGroup() = default;

SmartBulletHoleGroup::SmartBulletHoleGroup(std::string groupTag, Material groupMaterial,
                                           PhysicMaterialRef groupPhysicMaterial, Ref<BulletHolePool> pool)
    : tag(std::move(groupTag)),
      material(std::move(groupMaterial)),
      physicMaterial(std::move(groupPhysicMaterial)),
      bulletHole(std::move(pool)) {}

}  // namespace rw
