/*
 * Joins a shared, read-only navmesh and a crowd of agents behind the Navigation interface. Path
 * and point queries read the mesh and leave the agents alone; agents are added, given targets and
 * then stepped by update(), which the owner has to call for each time step.
 */
#pragma once
// Navigation on a level's navmesh, its agents a Detour crowd.
#include <memory>

#include "platform/navigation/NavCrowd.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/Navigation.h"

namespace rw {

class DetourNavigation final : public Navigation {
 public:
  explicit DetourNavigation(std::shared_ptr<const NavMesh> mesh, const NavCrowdSettings& crowdSettings = {});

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
  int agentCount() const override;

  void update(float dt) override;
  void setAvoidance(bool on) override;

  // The reference holds while this object or another owner keeps the mesh; it is not a share in
  // it.
  const NavMesh& mesh() const { return *mesh_; }
  NavCrowd& crowd() { return crowd_; }
  const NavCrowd& crowd() const { return crowd_; }

 private:
  // Declared before crowd_, because members are built in this order and crowd_ is constructed from
  // it.
  std::shared_ptr<const NavMesh> mesh_;
  NavCrowd crowd_;
};

}  // namespace rw
