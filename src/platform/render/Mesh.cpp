/*
 * Gives each constructed mesh its id and works out its bounding box.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <atomic>

namespace rw {
namespace {
std::uint64_t nextAssetId() {
  // Atomic, so meshes constructed on several threads still get different ids.
  static std::atomic<std::uint64_t> next{1};
  return next++;
}
}  // namespace

Mesh::Mesh(std::string n) : name(std::move(n)), id_(nextAssetId()) {}

void Mesh::recomputeBounds() {
  if (vertices.empty()) {
    boundsMin = boundsMax = Vec3(0);
    return;
  }
  // Starts from a real vertex; starting from zero would stretch the box to the origin.
  boundsMin = boundsMax = vertices.front().position;
  for (const MeshVertex& v : vertices) {
    boundsMin = glm::min(boundsMin, v.position);
    boundsMax = glm::max(boundsMax, v.position);
  }
}

}  // namespace rw
