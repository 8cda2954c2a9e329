#include "combat/SmartBulletHoleGroup.h"

#include <utility>

#include "combat/BulletHolePool.h"

namespace rw {

SmartBulletHoleGroup::SmartBulletHoleGroup() = default;

SmartBulletHoleGroup::SmartBulletHoleGroup(std::string tag, Material material, PhysicMaterialRef physicMaterial,
                                           Ref<BulletHolePool> bulletHole)
    : tag(std::move(tag)),
      material(std::move(material)),
      physicMaterial(std::move(physicMaterial)),
      bulletHole(std::move(bulletHole)) {}

}  // namespace rw
