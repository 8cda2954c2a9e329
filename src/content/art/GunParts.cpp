/*
 * Builds gun parts from flat, coloured faces. The shapes work out corner points and pass them,
 * directly or through a simpler shape, to face(), which turns them outwards, varies their shade
 * and hands them to the mesh that build() finishes. The shades come from one running generator, so
 * the order of calls is part of the result: a shape added in the middle reshades those after it.
 */
#include "content/art/GunParts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rw::content {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The list must not be empty, as the sum is divided by its size.
Vec3 centroid(const std::vector<Vec3>& points) {
  Vec3 sum(0);
  for (const Vec3& p : points) sum += p;
  return sum / float(points.size());
}

// Two unit vectors across `axis`, the first as near to up as it can be.
void across(const Vec3& axis, Vec3& u, Vec3& v) {
  // An axis near the vertical leaves almost nothing of up once its own part is taken away, so
  // forward stands in.
  const Vec3 ref = std::abs(axis.y) > 0.95f ? math::kForward : math::kUp;
  u = glm::normalize(ref - axis * glm::dot(ref, axis));
  v = glm::cross(u, axis);
}

}  // namespace

Color shade(const Color& c, float k) {
  return {std::clamp(c.r * k, 0.0f, 1.0f), std::clamp(c.g * k, 0.0f, 1.0f), std::clamp(c.b * k, 0.0f, 1.0f), c.a};
}

// The + 1 starts seed 0 at 1; xorshift cannot leave a state of 0.
PartMesh::PartMesh(std::string name, std::uint32_t seed) : mesh_(std::move(name)), state_(seed * 2654435761u + 1u) {}

float PartMesh::nextGrain() {
  // xorshift: the same seed paints the same wear, on every machine.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return float(state_ & 0xFFFF) / 65535.0f;
}

// `inside` is a point behind the face, so callers may list corners in either direction. Outlines
// that are not four-cornered are cut as a fan from the first corner, which suits convex shapes. A
// face without area is dropped before it draws a grain value.
void PartMesh::face(std::vector<Vec3> corners, const Vec3& inside, const Color& color) {
  if (corners.size() < 3) return;
  const Vec3 middle = centroid(corners);
  // The winding alone says which way a face looks: turn it to look outwards.
  Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
  // A first corner on a straight edge gives no normal; find a corner that does.
  for (std::size_t i = 1; glm::length(normal) < 1e-12f && i + 2 < corners.size(); ++i)
    normal = glm::cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]);
  if (glm::length(normal) < 1e-12f) return;
  if (glm::dot(normal, middle - inside) < 0) std::reverse(corners.begin(), corners.end());
  // One draw for the whole face: a grain of 0.1 scales the colour by 0.9 to 1.
  const Color c = shade(color, 1.0f - grain * nextGrain());
  if (corners.size() == 4)
    mesh_.quad(corners[0], corners[1], corners[2], corners[3], c);
  else
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) mesh_.triangle(corners[0], corners[i], corners[i + 1], c);
  ++faces_;
}

PartMesh& PartMesh::box(const Vec3& centre, const Vec3& size, const Color& color, const Quat& rotation) {
  const Vec3 h = size * 0.5f;
  auto corner = [&](float x, float y, float z) { return centre + rotation * Vec3(x * h.x, y * h.y, z * h.z); };
  const float s[2] = {-1, 1};
  for (float side : s) {
    face({corner(side, -1, -1), corner(side, 1, -1), corner(side, 1, 1), corner(side, -1, 1)}, centre, color);
    face({corner(-1, side, -1), corner(1, side, -1), corner(1, side, 1), corner(-1, side, 1)}, centre, color);
    face({corner(-1, -1, side), corner(1, -1, side), corner(1, 1, side), corner(-1, 1, side)}, centre, color);
  }
  return *this;
}

PartMesh& PartMesh::tube(const Vec3& back, const Vec3& front, float backRadius, float frontRadius, int sides,
                         const Color& color) {
  const Vec3 along = front - back;
  if (glm::length(along) < 1e-6f || sides < 3) return *this;
  Vec3 u, v;
  across(glm::normalize(along), u, v);
  std::vector<Vec3> rear, fore;
  for (int i = 0; i < sides; ++i) {
    // The half step turns a flat side, not an edge, towards u: with 8 sides the first corners are
    // at 22.5 and 67.5 degrees.
    const float a = 2 * kPi * (float(i) + 0.5f) / float(sides);
    const Vec3 out = u * std::cos(a) + v * std::sin(a);
    rear.push_back(back + out * backRadius);
    fore.push_back(front + out * frontRadius);
  }
  const Vec3 middle = (back + front) * 0.5f;
  for (int i = 0; i < sides; ++i) {
    const int j = (i + 1) % sides;
    face({rear[std::size_t(i)], rear[std::size_t(j)], fore[std::size_t(j)], fore[std::size_t(i)]}, middle, color);
  }
  // An end of radius 0 has no area, so face() leaves out its cap.
  face(rear, middle, color);
  face(fore, middle, color);
  return *this;
}

PartMesh& PartMesh::profile(const std::vector<Vec2>& zy, float width, const Color& color, float x) {
  if (zy.size() < 3) return *this;
  const float h = width * 0.5f;
  std::vector<Vec3> left, right;
  for (const Vec2& p : zy) {
    // A point's first number becomes z and its second y.
    left.push_back({x - h, p.y, p.x});
    right.push_back({x + h, p.y, p.x});
  }
  const Vec3 middle = (centroid(left) + centroid(right)) * 0.5f;
  for (std::size_t i = 0; i < zy.size(); ++i) {
    const std::size_t j = (i + 1) % zy.size();
    face({left[i], left[j], right[j], right[i]}, middle, color);
  }
  face(left, middle, color);
  face(right, middle, color);
  return *this;
}

// Splits a bent strip into four-cornered pieces, since one outline round a whole bend would not be
// convex. Fewer than two spans draw nothing.
PartMesh& PartMesh::band(const std::vector<std::pair<Vec2, Vec2>>& spans, float width, const Color& color, float x) {
  for (std::size_t i = 0; i + 1 < spans.size(); ++i)
    profile({spans[i].first, spans[i + 1].first, spans[i + 1].second, spans[i].second}, width, color, x);
  return *this;
}

PartMesh& PartMesh::ring(const Vec3& centre, const Vec3& axis, float radius, float thickness, float depth, int sides,
                         const Color& color) {
  Vec3 u, v;
  const Vec3 n = glm::normalize(axis);
  across(n, u, v);
  // The side of a polygon drawn round the circle, plus half the thickness so neighbours overlap at
  // the corners: radius 0.036, 8 sides and thickness 0.01 give 0.0298 + 0.005.
  const float segment = 2 * radius * std::tan(kPi / float(sides)) + thickness * 0.5f;
  for (int i = 0; i < sides; ++i) {
    const float a = 2 * kPi * float(i) / float(sides);
    const Vec3 out = u * std::cos(a) + v * std::sin(a);
    const Vec3 tangent = glm::cross(n, out);
    // Taking tangent as n cross out makes the columns a right-handed frame; quat_cast needs a pure
    // rotation.
    const glm::mat3 frame(out, tangent, n);  // columns: thickness, length, depth
    box(centre + out * radius, {thickness, segment, depth}, color, glm::quat_cast(frame));
  }
  return *this;
}

MeshHandle PartMesh::build() { return mesh_.build(); }

}  // namespace rw::content
