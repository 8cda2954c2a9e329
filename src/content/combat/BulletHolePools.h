#pragma once
// Bullet holes: one hole (a decal just above the surface it marks) and the
// pools that guns place them from, each with a replacement template.
#include <string>

#include "platform/render/Material.h"
#include "platform/scene/SpawnTemplate.h"

namespace rw {
class BulletHolePool;
class World;
}  // namespace rw

namespace rw::content {

// How far the decal floats above the surface, well inside the hole's probe,
// and how wide its mark is (the hole with its ring of soot).
inline constexpr float kDecalLift = 0.004f;
inline constexpr float kHoleSize = 0.11f;

SpawnTemplate bulletHoleTemplate(Material decal, bool pooled = true);
// A pool object named `name` holding `holes` holes made beforehand (parked
// under the pool until their first use) and the hole template as its
// replacement.
BulletHolePool& buildBulletHolePool(World& world, const std::string& name, int holes, Material decal);

}  // namespace rw::content
