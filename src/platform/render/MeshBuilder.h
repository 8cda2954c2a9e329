#pragma once
// Builds a Mesh out of simple low-poly pieces, each flat-shaded with its own
// vertex colour: the way generated props, limbs and guns are put together.
// Positions are in the mesh's own units; every piece winds outwards.
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

namespace rw {

class MeshBuilder {
 public:
  explicit MeshBuilder(std::string name = "Mesh") : mesh_(std::move(name)) {}

  // A box of `size` around `centre`, turned by `rotation`.
  MeshBuilder& box(const Vec3& centre, const Vec3& size, const Color& color = Color::white(),
                   const Quat& rotation = math::identity());
  // A box whose top face is scaled by `topScale` (x, z): limbs, barrels'
  // staves, gun stocks.
  MeshBuilder& taperedBox(const Vec3& centre, const Vec3& size, Vec2 topScale, const Color& color = Color::white(),
                          const Quat& rotation = math::identity());
  // A closed prism of `sides` sides around the Y axis (a low-poly
  // cylinder), `radius` at the bottom and `topRadius` at the top.
  MeshBuilder& prism(const Vec3& centre, float radius, float topRadius, float height, int sides,
                     const Color& color = Color::white(), const Quat& rotation = math::identity());
  // One flat quad a -> b -> c -> d (counter-clockwise seen from its front).
  MeshBuilder& quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Color& color = Color::white());
  MeshBuilder& triangle(const Vec3& a, const Vec3& b, const Vec3& c, const Color& color = Color::white());

  std::size_t vertexCount() const { return mesh_.vertices.size(); }
  // The finished, shared mesh (bounds worked out).
  MeshHandle build();

 private:
  Mesh mesh_;
};

}  // namespace rw
