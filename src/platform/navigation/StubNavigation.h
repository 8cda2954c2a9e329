#pragma once
// Navigation without a navmesh, for tests of the game: the ground is an
// open box of space, every point in it is reachable, and agents walk in a
// straight line to their target at their speed (no avoidance, no walls).
#include <cstdint>
#include <vector>

#include "platform/navigation/Navigation.h"

namespace rw {

class StubNavigation final : public Navigation {
 public:
  // The walkable space; points are clamped into it. Random points lie on its floor (min.y).
  explicit StubNavigation(const glm::vec3& boundsMin = glm::vec3(-1000.0f), const glm::vec3& boundsMax = glm::vec3(1000.0f));

  std::optional<glm::vec3> nearestPoint(const glm::vec3& point, const glm::vec3& halfExtent) const override;
  NavPath findPath(const glm::vec3& from, const glm::vec3& to) const override;
  bool reachable(const glm::vec3& from, const glm::vec3& to) const override;
  std::optional<glm::vec3> randomPoint(const std::function<float()>& random) const override;

  NavAgentId addAgent(const NavAgentParams& params) override;
  void removeAgent(NavAgentId id) override;
  bool contains(NavAgentId id) const override;
  bool setTarget(NavAgentId id, const glm::vec3& target) override;
  void clearTarget(NavAgentId id) override;
  void setStopped(NavAgentId id, bool stopped) override;
  bool stopped(NavAgentId id) const override;
  bool warp(NavAgentId id, const glm::vec3& position) override;
  void setSpeed(NavAgentId id, float speed) override;
  glm::vec3 position(NavAgentId id) const override;
  glm::vec3 velocity(NavAgentId id) const override;
  int agentCount() const override { return agentCount_; }

  void update(float dt) override;
  void setAvoidance(bool) override {}

 private:
  struct Agent {
    std::uint32_t generation = 0;
    bool used = false;
    bool stopped = false;
    bool hasTarget = false;
    float speed = 0.0f;
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec3 target{0.0f};
  };

  glm::vec3 clamp(const glm::vec3& point) const;
  Agent* find(NavAgentId id);
  const Agent* find(NavAgentId id) const;

  glm::vec3 min_;
  glm::vec3 max_;
  std::vector<Agent> agents_;
  int agentCount_ = 0;
};

}  // namespace rw
