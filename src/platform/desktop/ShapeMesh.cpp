/*
 * Builds the vertex positions, normals and triangle indices of simple solids on the CPU. The
 * public builders each start from an empty mesh and return it by value, so no state is shared
 * between calls. The box and plane go through a quad helper, the round shapes through a surface of
 * revolution, with discs closing the cylinder. These helpers append, and take the current vertex
 * count as their index base first, so several can fill one mesh in turn.
 */
#include "platform/desktop/ShapeMesh.h"

#include <cmath>
#include <numbers>

namespace rw {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Corners must run counter-clockwise as seen from the side the normal points to; the normal is
// stored as given, not worked out from them.
void addQuad(ShapeMesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal) {
  const unsigned base = unsigned(m.positions.size());
  for (const Vec3& p : {a, b, c, d}) {
    m.positions.push_back(p);
    m.normals.push_back(normal);
  }
  // Two triangles share the a-c diagonal: with base 4 the indices are 4, 5, 6 and 4, 6, 7.
  for (unsigned i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

// A surface of revolution about Y, given as a profile of (radius, y, normal
// in the radius-y plane) rings from bottom to top.
struct Ring {
  float radius, y, normalRadius, normalY;
};

// Rings must come bottom to top, or the faces turn inwards, and slices must be above 0 because it
// divides the angle.
void addRevolution(ShapeMesh& m, const std::vector<Ring>& rings, int slices) {
  const unsigned base = unsigned(m.positions.size());
  for (const Ring& r : rings) {
    // The last column repeats the first one's place, so the final slice needs no wrap-around: 24
    // slices give 25 vertices a ring.
    for (int s = 0; s <= slices; ++s) {
      const float a = 2 * kPi * float(s) / float(slices);
      const float cx = std::sin(a), cz = std::cos(a);
      m.positions.push_back({r.radius * cx, r.y, r.radius * cz});
      // The tiny offset keeps normalize from dividing by zero if a ring's normal is zero.
      m.normals.push_back(glm::normalize(Vec3(r.normalRadius * cx, r.normalY, r.normalRadius * cz) + Vec3(1e-9f)));
    }
  }
  const unsigned row = unsigned(slices + 1);
  // Written as i + 1 < size so that an empty profile doesn't wrap the unsigned count.
  for (unsigned i = 0; i + 1 < rings.size(); ++i) {
    for (unsigned s = 0; s < unsigned(slices); ++s) {
      const unsigned a = base + i * row + s, b = a + 1, c = a + row, d = c + 1;
      // Seen from outside, a (lower, angle s) -> b (lower, s+1) -> d (upper,
      // s+1) turns counter-clockwise, since the angle grows from +Z to +X.
      m.indices.insert(m.indices.end(), {a, b, d, a, d, c});
    }
  }
}

void addDisc(ShapeMesh& m, float y, float radius, bool up, int slices) {
  const unsigned centre = unsigned(m.positions.size());
  const Vec3 n(0, up ? 1.0f : -1.0f, 0);
  m.positions.push_back({0, y, 0});
  m.normals.push_back(n);
  for (int s = 0; s <= slices; ++s) {
    const float a = 2 * kPi * float(s) / float(slices);
    m.positions.push_back({radius * std::sin(a), y, radius * std::cos(a)});
    m.normals.push_back(n);
  }
  for (unsigned s = 0; s < unsigned(slices); ++s) {
    const unsigned a = centre + 1 + s, b = a + 1;
    // Angles grow from +Z to +X, which is counter-clockwise from above, so a disc facing down
    // swaps its last two corners.
    if (up)
      m.indices.insert(m.indices.end(), {centre, a, b});
    else
      m.indices.insert(m.indices.end(), {centre, b, a});
  }
}

}  // namespace

ShapeMesh ShapeMesh::box() {
  ShapeMesh m;
  const float h = 0.5f;
  addQuad(m, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}, {1, 0, 0});
  addQuad(m, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}, {-1, 0, 0});
  addQuad(m, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}, {0, 1, 0});
  addQuad(m, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {0, -1, 0});
  addQuad(m, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}, {0, 0, 1});
  addQuad(m, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, {0, 0, -1});
  return m;
}

ShapeMesh ShapeMesh::plane() {
  ShapeMesh m;
  const float h = 0.5f;
  addQuad(m, {-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}, {0, 1, 0});
  return m;
}

// The end rings shrink to the poles, where one triangle of each quad has practically no area.
ShapeMesh ShapeMesh::sphere(int slices, int stacks) {
  ShapeMesh m;
  std::vector<Ring> rings;
  for (int i = 0; i <= stacks; ++i) {
    const float phi = -kPi / 2 + kPi * float(i) / float(stacks);
    rings.push_back({0.5f * std::cos(phi), 0.5f * std::sin(phi), std::cos(phi), std::sin(phi)});
  }
  addRevolution(m, rings, slices);
  return m;
}

ShapeMesh ShapeMesh::cylinder(int slices) {
  ShapeMesh m;
  // The side and the discs keep separate rim vertices, so the edge shades sharply.
  addRevolution(m, {{0.5f, -0.5f, 1, 0}, {0.5f, 0.5f, 1, 0}}, slices);
  addDisc(m, 0.5f, 0.5f, true, slices);
  addDisc(m, -0.5f, 0.5f, false, slices);
  return m;
}

ShapeMesh ShapeMesh::capsule(float height, int slices, int capStacks) {
  const float r = 0.5f;
  // Height 2 gives 0.5, so the caps end at y = -1 and 1; height 1 or less gives 0.
  const float half = std::max(height, 1.0f) * 0.5f - r;  // half the straight part
  std::vector<Ring> rings;
  for (int i = 0; i <= capStacks; ++i) {
    const float phi = -kPi / 2 + (kPi / 2) * float(i) / float(capStacks);
    rings.push_back({r * std::cos(phi), -half + r * std::sin(phi), std::cos(phi), std::sin(phi)});
  }
  // Repeats the equator ring at +half; the band between the two equators is the straight side.
  for (int i = 0; i <= capStacks; ++i) {
    const float phi = (kPi / 2) * float(i) / float(capStacks);
    rings.push_back({r * std::cos(phi), half + r * std::sin(phi), std::cos(phi), std::sin(phi)});
  }
  ShapeMesh m;
  addRevolution(m, rings, slices);
  return m;
}

ShapeMesh ShapeMesh::fromTriangles(const MeshData& data) {
  ShapeMesh m;
  const std::size_t n = data.vertices.size();
  // One or two leftover indices at the end are ignored.
  for (std::size_t t = 0; t + 2 < data.indices.size(); t += 3) {
    const unsigned i0 = data.indices[t], i1 = data.indices[t + 1], i2 = data.indices[t + 2];
    if (i0 >= n || i1 >= n || i2 >= n) continue;
    const Vec3 a = data.vertices[i0], b = data.vertices[i1], c = data.vertices[i2];
    Vec3 normal = glm::cross(b - a, c - a);
    const float len = glm::length(normal);
    // A triangle with almost no area has no usable direction, so it gets an upward normal instead
    // of a division by zero.
    normal = len > 1e-12f ? normal / len : Vec3(0, 1, 0);
    const unsigned base = unsigned(m.positions.size());
    for (const Vec3& p : {a, b, c}) {
      m.positions.push_back(p);
      m.normals.push_back(normal);
    }
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
  }
  return m;
}

}  // namespace rw
