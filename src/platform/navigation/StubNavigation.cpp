/*
 * Replaces a navmesh with arithmetic on a box: points are clamped into it, paths are straight
 * lines, and agents sit in reusable slots that update moves toward their targets. Calls that take
 * an agent id go through find, which turns away ids whose slot is free or has another generation.
 * Such an id changes nothing and reads as false or zero.
 */
#include "platform/navigation/StubNavigation.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace rw {
StubNavigation::StubNavigation(const glm::vec3& boundsMin, const glm::vec3& boundsMax)
    : min_(glm::min(boundsMin, boundsMax)), max_(glm::max(boundsMin, boundsMax)) {}

glm::vec3 StubNavigation::clamp(const glm::vec3& point) const { return glm::clamp(point, min_, max_); }

std::optional<glm::vec3> StubNavigation::nearestPoint(const glm::vec3& point, const glm::vec3& halfExtent) const {
  const glm::vec3 inside = clamp(point);
  // How far clamping moved the point on each axis. With the box ending at x = 1000, a point at
  // 1003 is found with a half extent of 3 and not with 2.
  const glm::vec3 off = glm::abs(inside - point);
  if (off.x > halfExtent.x || off.y > halfExtent.y || off.z > halfExtent.z) return std::nullopt;
  return inside;
}

NavPath StubNavigation::findPath(const glm::vec3& from, const glm::vec3& to) const {
  NavPath path;
  path.corners = {clamp(from), clamp(to)};
  path.complete = true;
  return path;
}

bool StubNavigation::reachable(const glm::vec3& from, const glm::vec3& to) const {
  // Clamping changes only points outside the box, so equality means both ends are inside. findPath
  // does not ask this: it clamps outside ends and still reports a complete path.
  return clamp(from) == from && clamp(to) == to;
}

std::optional<glm::vec3> StubNavigation::randomPoint(const std::function<float()>& random) const {
  // Two statements fix the order of the draws, so a seeded source gives the same point again.
  const float x = unitInterval(random);
  const float z = unitInterval(random);
  return glm::vec3(min_.x + x * (max_.x - min_.x), min_.y, min_.z + z * (max_.z - min_.z));
}

StubNavigation::Agent* StubNavigation::find(NavAgentId id) {
  if (id.index >= agents_.size()) return nullptr;
  Agent& agent = agents_[id.index];
  return agent.used && agent.generation == id.generation ? &agent : nullptr;
}

const StubNavigation::Agent* StubNavigation::find(NavAgentId id) const {
  return const_cast<StubNavigation*>(this)->find(id);
}

NavAgentId StubNavigation::addAgent(const NavAgentParams& params) {
  auto free = std::find_if(agents_.begin(), agents_.end(), [](const Agent& a) { return !a.used; });
  if (free == agents_.end()) free = agents_.insert(agents_.end(), Agent{});
  const std::uint32_t generation = free->generation;
  *free = Agent{};
  free->generation = generation;
  free->used = true;
  free->speed = std::max(params.speed, 0.0f);
  free->position = clamp(params.position);
  ++agentCount_;
  return {static_cast<std::uint32_t>(free - agents_.begin()), generation};
}

void StubNavigation::removeAgent(NavAgentId id) {
  Agent* agent = find(id);
  if (!agent) return;
  // Removing the agent with index 2 and generation 0 leaves slot 2 at generation 1, so find
  // refuses the old id even once the slot is used again.
  const std::uint32_t next = agent->generation + 1;
  *agent = Agent{};
  agent->generation = next;
  --agentCount_;
}

bool StubNavigation::contains(NavAgentId id) const { return find(id) != nullptr; }

bool StubNavigation::setTarget(NavAgentId id, const glm::vec3& target) {
  Agent* agent = find(id);
  if (!agent) return false;
  agent->target = clamp(target);
  agent->hasTarget = true;
  return true;
}

void StubNavigation::clearTarget(NavAgentId id) {
  if (Agent* agent = find(id)) {
    agent->hasTarget = false;
    // update skips agents without a target and would leave the last velocity standing.
    agent->velocity = glm::vec3(0.0f);
  }
}

void StubNavigation::setStopped(NavAgentId id, bool stopped) {
  if (Agent* agent = find(id)) {
    agent->stopped = stopped;
    if (stopped) agent->velocity = glm::vec3(0.0f);
  }
}

bool StubNavigation::stopped(NavAgentId id) const {
  const Agent* agent = find(id);
  return agent && agent->stopped;
}

bool StubNavigation::warp(NavAgentId id, const glm::vec3& position) {
  Agent* agent = find(id);
  if (!agent) return false;
  agent->position = clamp(position);
  agent->velocity = glm::vec3(0.0f);
  return true;
}

void StubNavigation::setSpeed(NavAgentId id, float speed) {
  if (Agent* agent = find(id)) agent->speed = std::max(speed, 0.0f);
}

glm::vec3 StubNavigation::position(NavAgentId id) const {
  const Agent* agent = find(id);
  return agent ? agent->position : glm::vec3(0.0f);
}

glm::vec3 StubNavigation::velocity(NavAgentId id) const {
  const Agent* agent = find(id);
  return agent ? agent->velocity : glm::vec3(0.0f);
}

void StubNavigation::update(float dt) {
  // Refuses NaN as well; dt is a divisor below.
  if (!(dt > 0.0f)) return;
  for (Agent& agent : agents_) {
    if (!agent.used || agent.stopped || !agent.hasTarget) continue;
    const glm::vec3 toTarget = agent.target - agent.position;
    const float distance = glm::length(toTarget);
    const float stride = agent.speed * dt;
    // A distance of zero lands here even at speed 0, so the division by distance below is never by
    // zero. At speed 3.5 and a dt of 0.02 the stride is 0.07.
    if (distance <= stride) {
      // Arrive exactly rather than overshoot and turn back next step.
      agent.velocity = toTarget / dt;  // zero once there
      agent.position = agent.target;
      continue;
    }
    agent.velocity = toTarget / distance * agent.speed;
    agent.position += agent.velocity * dt;
  }
}

}  // namespace rw
