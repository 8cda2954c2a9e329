/*
 * Grows a triangle mesh face by face and hands it over as a shared, constant one. Tubes become
 * quads and caps, and these become triangles with three vertices of their own, which keeps the
 * shading flat and lets paint() walk the vertices in threes. One random state feeds jitter, holes
 * and grain, so the order of calls is part of the result: an extra call can change the look of
 * what is made after it.
 */
#include "content/art/LowPolyBuilder.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace rw::content {

// Xorshift never leaves zero, so the lowest bit is forced on; seeds 4 and 5 therefore give the
// same sequence.
LowPolyBuilder::LowPolyBuilder(std::string name, std::uint32_t seed) : mesh_(std::move(name)), state_(seed | 1u) {}

float LowPolyBuilder::nextGrain() {
  // xorshift: the same seed gives the same grime.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

Color LowPolyBuilder::grained(const Color& c) {
  const float k = 1.0f - grain * nextGrain();
  return {c.r * k, c.g * k, c.b * k, c.a};
}

void LowPolyBuilder::triangle(const Vec3& a, const Vec3& b, const Vec3& c, const Color& color) {
  const Vec3 n = glm::cross(b - a, c - a);
  const float length = glm::length(n);
  // Drops slivers whose normal has next to no length, which would otherwise divide by nearly zero.
  if (length < 1e-9f) return;
  const Vec3 normal = n / length;
  const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
  for (const Vec3& p : {a, b, c}) mesh_.vertices.push_back({p, normal, Vec2(p.x, p.y), color});
  mesh_.indices.insert(mesh_.indices.end(), {base, base + 1, base + 2});
}

void LowPolyBuilder::quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Color& color) {
  // One draw for both halves, so the split from a to c does not show as two shades.
  const Color shade = grained(color);
  triangle(a, b, c, shade);
  triangle(a, c, d, shade);
}

std::vector<Vec3> LowPolyBuilder::ringPoints(const Ring& ring, int sides) {
  std::vector<Vec3> points;
  for (int i = 0; i < sides; ++i) {
    // Counter-clockwise seen from +y, starting at +x.
    const float a = 2.0f * glm::pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
    // A ring without jitter draws no number, leaving the sequence where it was.
    const float shift = ring.jitter != 0 ? ring.jitter * (nextGrain() * 2.0f - 1.0f) : 0.0f;
    points.push_back(ring.centre + Vec3(std::cos(a) * ring.radiusX, shift, -std::sin(a) * ring.radiusZ));
  }
  return points;
}

void LowPolyBuilder::tube(const std::vector<Ring>& rings, int sides, const std::vector<Color>& colours, bool capStart,
                          bool capEnd, float skip) {
  if (rings.size() < 2 || sides < 3 || colours.empty()) return;
  std::vector<std::vector<Vec3>> points;
  for (const Ring& r : rings) points.push_back(ringPoints(r, sides));
  // With three rings and three colours, the two bands take colours 0 and 1 and the end cap takes
  // 2.
  auto colourOf = [&](std::size_t i) { return colours[std::min(i, colours.size() - 1)]; };
  // Rings may run down the tube (a limb hanging from its joint) or up; the
  // faces wind outward either way.
  const bool down = rings.back().centre.y < rings.front().centre.y;
  for (std::size_t r = 0; r + 1 < points.size(); ++r) {
    // Sorting each pair into lower and upper keeps the winding outward; only the heights of the
    // first and last ring decide it.
    const std::vector<Vec3>& lo = down ? points[r + 1] : points[r];
    const std::vector<Vec3>& hi = down ? points[r] : points[r + 1];
    for (int i = 0; i < sides; ++i) {
      const int j = (i + 1) % sides;
      if (skip > 0 && nextGrain() < skip) continue;
      quad(lo[static_cast<std::size_t>(i)], lo[static_cast<std::size_t>(j)], hi[static_cast<std::size_t>(j)],
           hi[static_cast<std::size_t>(i)], colourOf(r));
    }
  }
  auto cap = [&](const std::vector<Vec3>& ring, const Vec3& centre, bool facingUp, const Color& colour) {
    const Color shade = grained(colour);
    for (int i = 0; i < sides; ++i) {
      const int j = (i + 1) % sides;
      if (facingUp) {
        triangle(centre, ring[static_cast<std::size_t>(i)], ring[static_cast<std::size_t>(j)], shade);
      } else {
        triangle(centre, ring[static_cast<std::size_t>(j)], ring[static_cast<std::size_t>(i)], shade);
      }
    }
  };
  const bool startIsTop = down;
  if (capStart) cap(points.front(), rings.front().centre, startIsTop, colourOf(0));
  if (capEnd) cap(points.back(), rings.back().centre, !startIsTop, colourOf(rings.size() - 1));
}

void LowPolyBuilder::paint(const Vec3& centre, float radius, const Color& color) {
  // Faces are flat: their three points share one colour, so a face is
  // recoloured whole.
  for (std::size_t i = 0; i + 2 < mesh_.vertices.size(); i += 3) {
    const Vec3 middle = (mesh_.vertices[i].position + mesh_.vertices[i + 1].position + mesh_.vertices[i + 2].position) / 3.0f;
    if (glm::distance(middle, centre) > radius) continue;
    const Color shade = grained(color);
    for (std::size_t k = 0; k < 3; ++k) mesh_.vertices[i + k].color = shade;
  }
}

void LowPolyBuilder::translate(const Vec3& offset) {
  // Normals hold under a shift, and texture coordinates keep their values from before it.
  for (MeshVertex& v : mesh_.vertices) v.position += offset;
}

MeshHandle LowPolyBuilder::build() {
  // Bounds come after the last edit; the move then empties the builder.
  mesh_.recomputeBounds();
  return std::make_shared<const Mesh>(std::move(mesh_));
}

}  // namespace rw::content
