#pragma once
// Small value types shared by the navmesh, the crowd and the Navigation
// interface, so callers can hold them without pulling in Detour.
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

namespace rw {

// A crowd agent's handle. The generation makes a handle to a removed agent
// read as gone even after its slot has been given to a new agent.
struct NavAgentId {
  static constexpr std::uint32_t kNone = 0xffffffffu;
  std::uint32_t index = kNone;
  std::uint32_t generation = 0;

  bool valid() const { return index != kNone; }
  friend bool operator==(const NavAgentId&, const NavAgentId&) = default;
};

struct NavAgentParams {
  glm::vec3 position{0.0f};
  float radius = 0.4f;
  float height = 1.8f;
  float speed = 3.5f;          // units per second
  float acceleration = 8.0f;   // units per second squared
};

// The corners of a straight path from start to end. `complete` is false when
// the end could not be reached and the corners stop at the nearest point.
struct NavPath {
  std::vector<glm::vec3> corners;
  bool complete = false;

  float length() const;
};

// A draw of a caller's random source kept inside [0, 1): a source that
// strays must not index past an area table or leave a box.
float unitInterval(const std::function<float()>& random);

}  // namespace rw
