/*
 * Assembles a mesh piece by piece, with boxes and prisms reduced to quads and triangles. Each of
 * those appends its own vertices rather than sharing them, which keeps edges hard and lets every
 * face carry its own normal and colour. build() ends the chain by working out the bounds and
 * moving the mesh into a shared handle.
 */
#include "platform/render/MeshBuilder.h"

#include <cmath>
#include <numbers>

namespace rw {

MeshBuilder& MeshBuilder::triangle(const Vec3& a, const Vec3& b, const Vec3& c, const Color& color) {
  Vec3 n = glm::cross(b - a, c - a);
  const float len = glm::length(n);
  // Points in a line or on one spot give no normal, so up is used instead of dividing by zero.
  n = len > 1e-12f ? n / len : Vec3(0, 1, 0);
  const auto base = std::uint32_t(mesh_.vertices.size());
  mesh_.vertices.push_back({a, n, {0, 0}, color});
  mesh_.vertices.push_back({b, n, {1, 0}, color});
  mesh_.vertices.push_back({c, n, {1, 1}, color});
  mesh_.indices.insert(mesh_.indices.end(), {base, base + 1, base + 2});
  return *this;
}

MeshBuilder& MeshBuilder::quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Color& color) {
  // Sums the normals of both triangles, weighted by area. If one collapses, as when a prism's
  // topRadius is 0 and c equals d, the other still gives the direction.
  Vec3 n = glm::cross(b - a, c - a) + glm::cross(c - a, d - a);
  const float len = glm::length(n);
  n = len > 1e-12f ? n / len : Vec3(0, 1, 0);
  const auto base = std::uint32_t(mesh_.vertices.size());
  // Texture coordinates run in mesh units, so a 2 by 3 quad ends at (2, 3) and a tiling texture
  // keeps its scale on faces of different sizes.
  const float w = glm::length(b - a), h = glm::length(d - a);
  mesh_.vertices.push_back({a, n, {0, 0}, color});
  mesh_.vertices.push_back({b, n, {w, 0}, color});
  mesh_.vertices.push_back({c, n, {w, h}, color});
  mesh_.vertices.push_back({d, n, {0, h}, color});
  mesh_.indices.insert(mesh_.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  return *this;
}

MeshBuilder& MeshBuilder::taperedBox(const Vec3& centre, const Vec3& size, Vec2 top, const Color& color,
                                     const Quat& rotation) {
  const Vec3 h = size * 0.5f;
  // Maps a corner given as signs to its place; only the top is scaled. With size (2, 4, 2) and top
  // (0.5, 0.5), the bottom reaches 1 from the centre in x and the top 0.5. Rotation comes before
  // the move, so the box turns about its centre.
  auto at = [&](float x, float y, float z) {
    const float sx = y > 0 ? top.x : 1, sz = y > 0 ? top.y : 1;
    return centre + rotation * Vec3(x * h.x * sx, y * h.y, z * h.z * sz);
  };
  // Corners: bottom (y -1) and top (y +1), counter-clockwise seen from outside.
  const Vec3 b0 = at(-1, -1, -1), b1 = at(1, -1, -1), b2 = at(1, -1, 1), b3 = at(-1, -1, 1);
  const Vec3 t0 = at(-1, 1, -1), t1 = at(1, 1, -1), t2 = at(1, 1, 1), t3 = at(-1, 1, 1);
  quad(b0, b1, b2, b3, color);  // bottom, facing -Y
  quad(t0, t3, t2, t1, color);  // top
  // Sides start at a bottom corner, so their texture's u runs along the
  // ground and v up the side: bricks and planks lie level.
  quad(b1, b0, t0, t1, color);  // -Z
  quad(b2, b1, t1, t2, color);  // +X
  quad(b3, b2, t2, t3, color);  // +Z
  quad(b0, b3, t3, t0, color);  // -X
  return *this;
}

MeshBuilder& MeshBuilder::box(const Vec3& centre, const Vec3& size, const Color& color, const Quat& rotation) {
  return taperedBox(centre, size, {1, 1}, color, rotation);
}

MeshBuilder& MeshBuilder::prism(const Vec3& centre, float radius, float topRadius, float height, int sides,
                                const Color& color, const Quat& rotation) {
  sides = std::max(sides, 3);
  const float half = height * 0.5f;
  auto ring = [&](int i, float r, float y) {
    // Corner 0 lies on +Z and the angle runs towards +X. Four sides therefore put the corners on
    // the axes, not the faces.
    const float a = 2 * std::numbers::pi_v<float> * float(i) / float(sides);
    return centre + rotation * Vec3(r * std::sin(a), y, r * std::cos(a));
  };
  const Vec3 top = centre + rotation * Vec3(0, half, 0), bottom = centre + rotation * Vec3(0, -half, 0);
  for (int i = 0; i < sides; ++i) {
    const Vec3 a = ring(i, radius, -half), b = ring(i + 1, radius, -half);
    const Vec3 c = ring(i + 1, topRadius, half), d = ring(i, topRadius, half);
    quad(a, b, c, d, color);
    // The rim is taken in opposite orders for the two caps, so the top faces up and the bottom
    // down.
    triangle(top, d, c, color);
    triangle(bottom, b, a, color);
  }
  return *this;
}

// Call once, last: the mesh is moved out together with its id, and batches key on that id.
MeshHandle MeshBuilder::build() {
  mesh_.recomputeBounds();
  return std::make_shared<const Mesh>(std::move(mesh_));
}

}  // namespace rw
