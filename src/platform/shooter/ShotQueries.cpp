#include "platform/shooter/ShotQueries.h"

#include "platform/core/World.h"

namespace rw {

// TODO(glue): answer through the level's physics once its scene components land.
std::optional<ShotHit> ShotQueries::raycast(World&, const Vec3&, const Vec3&, float, std::uint32_t) {
  return std::nullopt;
}

std::vector<ShotHit> ShotQueries::raycastAll(World&, const Vec3&, const Vec3&, float, std::uint32_t) { return {}; }

std::optional<ShotHit> ShotQueries::sphereCast(World&, const Vec3&, float, const Vec3&, float, std::uint32_t) {
  return std::nullopt;
}

std::vector<Collider*> ShotQueries::overlapSphere(World&, const Vec3&, float, std::uint32_t) { return {}; }

}  // namespace rw
