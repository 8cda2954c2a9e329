/*
 * Builds vertex and index lists for the basic shapes and for custom triangles. The make functions
 * assemble a local Mesh from quads, surfaces of revolution and discs, then pass it through finish,
 * which computes bounds and freezes it behind a shared const pointer. The public getters keep
 * those handles in function statics, so a shape is built on first use and later callers share it.
 * fromTriangles stands apart: it caches nothing and returns a Mesh by value.
 */
#include "platform/render/ShapeMeshes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace rw {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// 15 degrees a slice; a ring holds 25 vertices, because the first is repeated at the seam.
constexpr int kSlices = 24;

// The corners must run counter-clockwise seen from the side the normal points to, because the two
// triangles a-b-c and a-c-d take their winding from that order. The normal is stored as given and
// not checked against them.
void addQuad(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal) {
  const auto base = std::uint32_t(m.vertices.size());
  const Vec2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  int i = 0;
  for (const Vec3& p : {a, b, c, d}) m.vertices.push_back({p, normal, uv[i++], Color::white()});
  for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + k);
}

// A surface of revolution about Y, given as a profile of (radius, y, normal
// in the radius-y plane) rings from bottom to top.
struct Ring {
  float radius, y, normalRadius, normalY;
};

// Needs at least two rings, as the v coordinate divides by their count less one. Vertices are
// appended ring by ring, so vertex s of ring i sits at base + i * (slices + 1) + s.
void addRevolution(Mesh& m, const std::vector<Ring>& rings, int slices) {
  const auto base = std::uint32_t(m.vertices.size());
  for (std::size_t i = 0; i < rings.size(); ++i) {
    const Ring& r = rings[i];
    // Runs to slices inclusive: the last vertex repeats the first position with u = 1 instead of
    // 0, so the texture does not run backwards across the last slice.
    for (int s = 0; s <= slices; ++s) {
      const float a = 2 * kPi * float(s) / float(slices);
      const float cx = std::sin(a), cz = std::cos(a);
      // The tiny offset keeps normalize from dividing by zero if a ring's normal is zero.
      const Vec3 n = glm::normalize(Vec3(r.normalRadius * cx, r.normalY, r.normalRadius * cz) + Vec3(1e-9f));
      const Vec2 uv(float(s) / float(slices), float(i) / float(rings.size() - 1));
      m.vertices.push_back({{r.radius * cx, r.y, r.radius * cz}, n, uv, Color::white()});
    }
  }
  const auto row = std::uint32_t(slices + 1);
  for (std::uint32_t i = 0; i + 1 < rings.size(); ++i) {
    for (std::uint32_t s = 0; s < std::uint32_t(slices); ++s) {
      const std::uint32_t a = base + i * row + s, b = a + 1, c = a + row, d = c + 1;
      // Seen from outside, a (lower, angle s) -> b (lower, s+1) -> d (upper,
      // s+1) turns counter-clockwise, since the angle grows from +Z to +X.
      m.indices.insert(m.indices.end(), {a, b, d, a, d, c});
    }
  }
}

// A fan around its own centre vertex. It shares no vertices with the side of a cylinder, so the
// rim keeps a hard edge with separate normals.
void addDisc(Mesh& m, float y, float radius, bool up, int slices) {
  const auto centre = std::uint32_t(m.vertices.size());
  const Vec3 n(0, up ? 1.0f : -1.0f, 0);
  m.vertices.push_back({{0, y, 0}, n, {0.5f, 0.5f}, Color::white()});
  for (int s = 0; s <= slices; ++s) {
    const float a = 2 * kPi * float(s) / float(slices);
    const Vec3 p(radius * std::sin(a), y, radius * std::cos(a));
    // Planar coordinates: they stay within 0..1 for a radius up to 0.5.
    m.vertices.push_back({p, n, {0.5f + p.x, 0.5f + p.z}, Color::white()});
  }
  for (std::uint32_t s = 0; s < std::uint32_t(slices); ++s) {
    const std::uint32_t a = centre + 1 + s, b = a + 1;
    // Angles grow from +Z to +X, which is counter-clockwise from above, so the lower disc swaps a
    // and b to face down.
    if (up)
      m.indices.insert(m.indices.end(), {centre, a, b});
    else
      m.indices.insert(m.indices.end(), {centre, b, a});
  }
}

MeshHandle finish(Mesh&& m) {
  m.recomputeBounds();
  return std::make_shared<const Mesh>(std::move(m));
}

MeshHandle makeBox() {
  Mesh m("Box");
  const float h = 0.5f;
  addQuad(m, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}, {1, 0, 0});
  addQuad(m, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}, {-1, 0, 0});
  addQuad(m, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}, {0, 1, 0});
  addQuad(m, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {0, -1, 0});
  addQuad(m, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}, {0, 0, 1});
  addQuad(m, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, {0, 0, -1});
  return finish(std::move(m));
}

MeshHandle makePlane() {
  Mesh m("Plane");
  const float h = 0.5f;
  addQuad(m, {-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}, {0, 1, 0});
  return finish(std::move(m));
}

MeshHandle makeSphere() {
  Mesh m("Sphere");
  const int stacks = 16;
  std::vector<Ring> rings;
  for (int i = 0; i <= stacks; ++i) {
    const float phi = -kPi / 2 + kPi * float(i) / float(stacks);
    // For a sphere about the origin the normal is the position direction, so the same cosine and
    // sine serve both, scaled by 0.5 for the position.
    rings.push_back({0.5f * std::cos(phi), 0.5f * std::sin(phi), std::cos(phi), std::sin(phi)});
  }
  addRevolution(m, rings, kSlices);
  return finish(std::move(m));
}

MeshHandle makeCylinder() {
  Mesh m("Cylinder");
  addRevolution(m, {{0.5f, -0.5f, 1, 0}, {0.5f, 0.5f, 1, 0}}, kSlices);
  addDisc(m, 0.5f, 0.5f, true, kSlices);
  addDisc(m, -0.5f, 0.5f, false, kSlices);
  return finish(std::move(m));
}

MeshHandle makeCapsule(float height) {
  const int capStacks = 8;
  const float r = 0.5f;
  // Height 2 gives half = 0.5: the caps then span y from -1 to -0.5 and from 0.5 to 1. Heights
  // below 1 are raised to 1, where half is 0.
  const float half = std::max(height, 1.0f) * 0.5f - r;  // half the straight part
  std::vector<Ring> rings;
  for (int i = 0; i <= capStacks; ++i) {
    const float phi = -kPi / 2 + (kPi / 2) * float(i) / float(capStacks);
    rings.push_back({r * std::cos(phi), -half + r * std::sin(phi), std::cos(phi), std::sin(phi)});
  }
  // Starts again at the equator. The last ring of the lower cap and the first of this one have the
  // same radius, and the band between them is the straight side.
  for (int i = 0; i <= capStacks; ++i) {
    const float phi = (kPi / 2) * float(i) / float(capStacks);
    rings.push_back({r * std::cos(phi), half + r * std::sin(phi), std::cos(phi), std::sin(phi)});
  }
  Mesh m("Capsule");
  addRevolution(m, rings, kSlices);
  return finish(std::move(m));
}

}  // namespace

MeshHandle ShapeMeshes::box() {
  static const MeshHandle mesh = makeBox();
  return mesh;
}

MeshHandle ShapeMeshes::plane() {
  static const MeshHandle mesh = makePlane();
  return mesh;
}

MeshHandle ShapeMeshes::sphere() {
  static const MeshHandle mesh = makeSphere();
  return mesh;
}

MeshHandle ShapeMeshes::cylinder() {
  static const MeshHandle mesh = makeCylinder();
  return mesh;
}

MeshHandle ShapeMeshes::capsule(int steps) {
  static std::map<int, MeshHandle> made;
  // operator[] inserts a null handle for a new step count, which the next line takes as not built
  // yet.
  MeshHandle& mesh = made[steps];
  if (!mesh) mesh = makeCapsule(float(steps) * kCapsuleStep);
  return mesh;
}

int ShapeMeshes::capsuleSteps(const Vec3& size) {
  // The floor avoids dividing by zero for a flat shape. Size (1, 2, 0.5) is 1 across, giving 2 / 1
  // / 0.1 = 20 steps, a mesh 2 tall; the lower limit of 10 is the sphere.
  const float across = std::max({size.x, size.z, 1e-4f});
  return std::clamp(int(std::lround(size.y / across / kCapsuleStep)), 10, 400);
}

Mesh ShapeMeshes::fromTriangles(const MeshData& data, std::string name) {
  Mesh m(std::move(name));
  const std::size_t n = data.vertices.size();
  // One or two indices left over at the end are ignored.
  for (std::size_t t = 0; t + 2 < data.indices.size(); t += 3) {
    const unsigned i0 = data.indices[t], i1 = data.indices[t + 1], i2 = data.indices[t + 2];
    if (i0 >= n || i1 >= n || i2 >= n) continue;
    const Vec3 a = data.vertices[i0], b = data.vertices[i1], c = data.vertices[i2];
    Vec3 normal = glm::cross(b - a, c - a);
    // The cross product's length is twice the triangle's area, so a collapsed triangle has almost
    // none; it is kept, with an upward normal instead of a division by zero.
    const float len = glm::length(normal);
    normal = len > 1e-12f ? normal / len : Vec3(0, 1, 0);
    const auto base = std::uint32_t(m.vertices.size());
    for (const Vec3& p : {a, b, c}) m.vertices.push_back({p, normal, {p.x, p.z}, Color::white()});
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
  }
  m.recomputeBounds();
  return m;
}

}  // namespace rw
