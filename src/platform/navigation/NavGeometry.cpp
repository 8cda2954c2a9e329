#include "platform/navigation/NavGeometry.h"

#include <glm/geometric.hpp>

namespace rw {

void NavGeometry::addTriangleFacing(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                                    const glm::vec3& outward) {
  const auto base = static_cast<std::uint32_t>(vertices.size());
  vertices.push_back(a);
  vertices.push_back(b);
  vertices.push_back(c);
  // The builder reads a triangle's up side from cross(b - a, c - a).
  const bool flip = glm::dot(glm::cross(b - a, c - a), outward) < 0.0f;
  indices.push_back(base);
  indices.push_back(flip ? base + 2 : base + 1);
  indices.push_back(flip ? base + 1 : base + 2);
}

void NavGeometry::addFloor(float minX, float minZ, float maxX, float maxZ, float y) {
  const glm::vec3 up{0.0f, 1.0f, 0.0f};
  const glm::vec3 a{minX, y, minZ}, b{maxX, y, minZ}, c{maxX, y, maxZ}, d{minX, y, maxZ};
  addTriangleFacing(a, b, c, up);
  addTriangleFacing(a, c, d, up);
}

void NavGeometry::addBox(const glm::vec3& min, const glm::vec3& max) {
  const glm::vec3 centre = (min + max) * 0.5f;
  const glm::vec3 corner[8] = {
      {min.x, min.y, min.z}, {max.x, min.y, min.z}, {max.x, min.y, max.z}, {min.x, min.y, max.z},
      {min.x, max.y, min.z}, {max.x, max.y, min.z}, {max.x, max.y, max.z}, {min.x, max.y, max.z},
  };
  // Each face as four corner indices; its outward direction is taken from
  // the box centre so the winding never depends on the table's order.
  static constexpr int kFaces[6][4] = {
      {0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4}, {3, 2, 6, 7}, {0, 3, 7, 4}, {1, 2, 6, 5},
  };
  for (const auto& face : kFaces) {
    const glm::vec3& a = corner[face[0]];
    const glm::vec3& b = corner[face[1]];
    const glm::vec3& c = corner[face[2]];
    const glm::vec3& d = corner[face[3]];
    const glm::vec3 outward = (a + b + c + d) * 0.25f - centre;
    addTriangleFacing(a, b, c, outward);
    addTriangleFacing(a, c, d, outward);
  }
}

}  // namespace rw
