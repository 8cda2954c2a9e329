#pragma once
// Static level geometry from a triangle mesh (refused on a moving body).
#include <memory>

#include "platform/physics/Collider.h"

namespace rw {

class MeshCollider final : public Collider {
 public:
  const std::shared_ptr<const TriangleMesh>& sharedMesh() const { return mesh_; }
  void setSharedMesh(std::shared_ptr<const TriangleMesh> mesh);
  ColliderShape shapeFor(const Vec3& scale) const override;

 private:
  std::shared_ptr<const TriangleMesh> mesh_;
};

}  // namespace rw
