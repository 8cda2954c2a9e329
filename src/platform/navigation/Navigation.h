#pragma once
// What a level asks of navigation: point and path queries on its walkable
// ground, and the zombies as agents stepped on the fixed physics step. The
// game holds one per level: DetourNavigation on the level's navmesh, or
// StubNavigation where a test needs no navmesh.
#include <functional>
#include <optional>

#include <glm/vec3.hpp>

#include "platform/navigation/NavTypes.h"

namespace rw {

class Navigation {
 public:
  virtual ~Navigation() = default;

  // The walkable point nearest `point` within point +- halfExtent.
  virtual std::optional<glm::vec3> nearestPoint(const glm::vec3& point, const glm::vec3& halfExtent) const = 0;
  virtual NavPath findPath(const glm::vec3& from, const glm::vec3& to) const = 0;
  // A complete path leads from `from` to within a small distance of `to`.
  virtual bool reachable(const glm::vec3& from, const glm::vec3& to) const = 0;
  // A walkable point drawn from `random` (values in [0, 1), the engine's seeded source).
  virtual std::optional<glm::vec3> randomPoint(const std::function<float()>& random) const = 0;

  // An invalid id when the agent cannot be placed.
  virtual NavAgentId addAgent(const NavAgentParams& params) = 0;
  virtual void removeAgent(NavAgentId id) = 0;
  virtual bool contains(NavAgentId id) const = 0;
  virtual bool setTarget(NavAgentId id, const glm::vec3& target) = 0;
  virtual void clearTarget(NavAgentId id) = 0;
  // A stopped agent holds its position and keeps its target for later.
  virtual void setStopped(NavAgentId id, bool stopped) = 0;
  virtual bool stopped(NavAgentId id) const = 0;
  virtual bool warp(NavAgentId id, const glm::vec3& position) = 0;
  virtual void setSpeed(NavAgentId id, float speed) = 0;
  virtual glm::vec3 position(NavAgentId id) const = 0;
  virtual glm::vec3 velocity(NavAgentId id) const = 0;
  virtual int agentCount() const = 0;

  // One fixed step.
  virtual void update(float dt) = 0;
  virtual void setAvoidance(bool on) = 0;
};

}  // namespace rw
