#pragma once
// The hard-surface kit that guns, grenades and the hands holding them are
// built from: boxes, tubes and side-view outlines pushed out sideways, every
// face flat-shaded in its own colour and darkened a little by a seeded grain,
// so metal and polymer read worn rather than new.
//
// Units are metres, in the frame a gun is held in: +Z along the bore, +Y up,
// +X to the right. Every piece is convex and closed; faces are turned to face
// away from the piece's middle, so callers never think about winding. The
// faces go into a MeshBuilder.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/MeshBuilder.h"

namespace rw::content {

// A colour scaled towards black (k < 1) or lifted (k > 1), alpha kept.
Color shade(const Color& c, float k);

class PartMesh {
 public:
  PartMesh(std::string name, std::uint32_t seed);

  // Each face's colour is darkened by up to this share.
  float grain = 0.14f;

  // A box of `size` around `centre`, turned by `rotation` about its centre.
  PartMesh& box(const Vec3& centre, const Vec3& size, const Color& color, const Quat& rotation = math::identity());
  // A prism of `sides` faces from `back` to `front` (barrels, tubes, tanks,
  // fingers), `backRadius` at one end and `frontRadius` at the other; with
  // flat faces on top and at the sides when `sides` is a multiple of four.
  PartMesh& tube(const Vec3& back, const Vec3& front, float backRadius, float frontRadius, int sides,
                 const Color& color);
  // A side-view outline of (z, y) points, convex, in either order, pushed
  // out `width` across and centred on `x`: receivers, stocks, grips, blades.
  PartMesh& profile(const std::vector<Vec2>& zy, float width, const Color& color, float x = 0);
  // A bent piece seen from the side: consecutive cross-lines (z, y pairs:
  // one edge, the other edge) along its length, each span a convex piece of
  // `width` (curved magazines, hoses, stocks that bend).
  PartMesh& band(const std::vector<std::pair<Vec2, Vec2>>& spans, float width, const Color& color, float x = 0);
  // A ring of `sides` boxes around an axis: a coil, a band, a sight ring.
  PartMesh& ring(const Vec3& centre, const Vec3& axis, float radius, float thickness, float depth, int sides,
                 const Color& color);

  std::size_t faceCount() const { return faces_; }
  // The finished mesh, bounds worked out; the builder is spent.
  MeshHandle build();

 private:
  // A convex polygon, turned to face away from `inside`.
  void face(std::vector<Vec3> corners, const Vec3& inside, const Color& color);
  float nextGrain();

  MeshBuilder mesh_;
  std::uint32_t state_;
  std::size_t faces_ = 0;
};

}  // namespace rw::content
