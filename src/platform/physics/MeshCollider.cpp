/*
 * Hands out a shared triangle mesh as a scaled shape, refreshing the collider when another is set.
 */
#include "platform/physics/MeshCollider.h"

namespace rw {

void MeshCollider::setSharedMesh(std::shared_ptr<const TriangleMesh> mesh) {
  if (mesh_ == mesh) return;
  mesh_ = std::move(mesh);
  refresh();
}

ColliderShape MeshCollider::shapeFor(const Vec3& scale) const { return MeshShape{mesh_, scale}; }

}  // namespace rw
