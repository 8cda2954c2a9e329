/*
 * Passes each navigation call on to one of two members: questions about the ground (nearestPoint,
 * findPath, reachable, randomPoint) go to the mesh, and calls about agents go to the crowd, which
 * is built on the same mesh. No other state is kept here, so results and failures are those of the
 * member called.
 */
#include "platform/navigation/DetourNavigation.h"

namespace rw {

// The crowd is given mesh_ and not the parameter, which the move has already emptied. The mesh
// must not be null, as the queries follow the pointer without a check.
DetourNavigation::DetourNavigation(std::shared_ptr<const NavMesh> mesh, const NavCrowdSettings& crowdSettings)
    : mesh_(std::move(mesh)), crowd_(mesh_, crowdSettings) {}

std::optional<glm::vec3> DetourNavigation::nearestPoint(const glm::vec3& point, const glm::vec3& halfExtent) const {
  return mesh_->nearestPoint(point, halfExtent);
}

NavPath DetourNavigation::findPath(const glm::vec3& from, const glm::vec3& to) const { return mesh_->findPath(from, to); }

bool DetourNavigation::reachable(const glm::vec3& from, const glm::vec3& to) const { return mesh_->reachable(from, to); }

std::optional<glm::vec3> DetourNavigation::randomPoint(const std::function<float()>& random) const {
  return mesh_->randomPoint(random);
}

// Ids come from the crowd, so one belongs to the DetourNavigation that handed it out.
NavAgentId DetourNavigation::addAgent(const NavAgentParams& params) { return crowd_.addAgent(params); }
void DetourNavigation::removeAgent(NavAgentId id) { crowd_.removeAgent(id); }
bool DetourNavigation::contains(NavAgentId id) const { return crowd_.contains(id); }
bool DetourNavigation::setTarget(NavAgentId id, const glm::vec3& target) { return crowd_.setTarget(id, target); }
void DetourNavigation::clearTarget(NavAgentId id) { crowd_.clearTarget(id); }
void DetourNavigation::setStopped(NavAgentId id, bool stopped) { crowd_.setStopped(id, stopped); }
bool DetourNavigation::stopped(NavAgentId id) const { return crowd_.stopped(id); }
bool DetourNavigation::warp(NavAgentId id, const glm::vec3& position) { return crowd_.warp(id, position); }
void DetourNavigation::setSpeed(NavAgentId id, float speed) { crowd_.setSpeed(id, speed); }
glm::vec3 DetourNavigation::position(NavAgentId id) const { return crowd_.position(id); }
glm::vec3 DetourNavigation::velocity(NavAgentId id) const { return crowd_.velocity(id); }
int DetourNavigation::agentCount() const { return crowd_.agentCount(); }
void DetourNavigation::update(float dt) { crowd_.update(dt); }
void DetourNavigation::setAvoidance(bool on) { crowd_.setAvoidance(on); }

}  // namespace rw
