#pragma once
// A level's static walkable and blocking geometry as a triangle soup, the input
// of the navmesh build. Helpers add floors and boxes with outward-facing
// triangles, which is what the builder needs to tell floors from walls.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace rw {

// A way between two places the ground does not join (a ladder up to a
// roof, a ledge to climb): agents take it as one step of their path. Each
// end must lie on walkable ground, within `radius` of it across and a
// step's height up or down.
struct NavLink {
  glm::vec3 from{0.0f};
  glm::vec3 to{0.0f};
  float radius = 0.6f;
  bool bothWays = true;
};

struct NavGeometry {
  std::vector<glm::vec3> vertices;
  std::vector<std::uint32_t> indices;  // three per triangle
  std::vector<NavLink> links;

  std::size_t triangleCount() const { return indices.size() / 3; }

  // An upward-facing rectangle at height y spanning [minX,maxX] x [minZ,maxZ].
  void addFloor(float minX, float minZ, float maxX, float maxZ, float y);
  // A closed axis-aligned box, every face pointing away from its centre.
  void addBox(const glm::vec3& min, const glm::vec3& max);
  // One triangle, wound so its normal points along `outward`.
  void addTriangleFacing(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& outward);
};

}  // namespace rw
