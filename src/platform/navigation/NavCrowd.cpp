#include "platform/navigation/NavCrowd.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathQueue.h>

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/Log.h"

namespace rw {
namespace {

// Polygons an agent's corridor holds: the size the crowd gives every
// agent's corridor (fixed inside the crowd at 256).
constexpr int kCorridorPolys = 256;
// Drift below this is noise from a target standing still.
constexpr float kFollowEpsilon = 0.01f;
// How close the slid path end must come to the target (on the ground plane)
// for the slide to count as having followed it.
constexpr float kFollowReach = 0.05f;

float groundDistance(const float* a, const glm::vec3& b) {
  const float dx = a[0] - b.x;
  const float dz = a[2] - b.z;
  return std::sqrt(dx * dx + dz * dz);
}

void zeroMotion(dtCrowdAgent& agent) {
  dtVset(agent.vel, 0.0f, 0.0f, 0.0f);
  dtVset(agent.nvel, 0.0f, 0.0f, 0.0f);
  dtVset(agent.dvel, 0.0f, 0.0f, 0.0f);
  agent.desiredSpeed = 0.0f;
}

dtObstacleAvoidanceParams avoidanceParams(const dtObstacleAvoidanceParams& defaults, NavAvoidanceQuality quality) {
  dtObstacleAvoidanceParams p = defaults;
  p.velBias = 0.5f;
  p.adaptiveRings = 2;
  switch (quality) {
    case NavAvoidanceQuality::Low:
      p.adaptiveDivs = 5;
      p.adaptiveDepth = 1;
      break;
    case NavAvoidanceQuality::Medium:
      p.adaptiveDivs = 5;
      p.adaptiveDepth = 2;
      break;
    case NavAvoidanceQuality::Good:
      p.adaptiveDivs = 7;
      p.adaptiveDepth = 3;
      break;
    case NavAvoidanceQuality::High:
      p.adaptiveDivs = 7;
      p.adaptiveRings = 3;
      p.adaptiveDepth = 3;
      break;
  }
  return p;
}

}  // namespace

void NavCrowd::CrowdDeleter::operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }

NavCrowd::NavCrowd(std::shared_ptr<const NavMesh> mesh, const NavCrowdSettings& settings)
    : mesh_(std::move(mesh)), settings_(settings) {
  settings_.capacity = std::max(settings_.capacity, 0);
  settings_.maxMoveRequestsPerUpdate = std::max(settings_.maxMoveRequestsPerUpdate, 1);
  crowd_.reset(dtAllocCrowd());
  if (!mesh_ || !crowd_ || !crowd_->init(settings_.capacity, settings_.maxAgentRadius, &mesh_->detourMesh())) {
    Log::error("navigation: crowd could not be created");
    crowd_.reset();
    settings_.capacity = 0;
    return;
  }
  slots_.resize(settings_.capacity);
  const dtObstacleAvoidanceParams params =
      avoidanceParams(*crowd_->getObstacleAvoidanceParams(0), settings_.avoidanceQuality);
  crowd_->setObstacleAvoidanceParams(0, &params);
  dtQueryFilter* filter = crowd_->getEditableFilter(0);
  filter->setIncludeFlags(NavMesh::kWalkableFlag);
  filter->setExcludeFlags(0);
}

NavCrowd::~NavCrowd() = default;

unsigned char NavCrowd::updateFlags() const {
  unsigned char flags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  if (settings_.avoidance) flags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  return flags;
}

NavCrowd::Slot* NavCrowd::find(NavAgentId id) {
  if (id.index >= slots_.size()) return nullptr;
  Slot& slot = slots_[id.index];
  return slot.used && slot.generation == id.generation ? &slot : nullptr;
}

const NavCrowd::Slot* NavCrowd::find(NavAgentId id) const { return const_cast<NavCrowd*>(this)->find(id); }

bool NavCrowd::contains(NavAgentId id) const { return find(id) != nullptr; }

NavAgentId NavCrowd::addAgent(const NavAgentParams& params) {
  if (!crowd_) return {};
  unsigned int ref = 0;
  glm::vec3 start;
  if (!mesh_->nearestPoly(params.position, mesh_->queryExtent(), ref, start)) {
    Log::warning("navigation: agent placed off the navmesh");
    return {};
  }
  // Detour takes negative sizes and speeds as they come; clamp them here.
  dtCrowdAgentParams ap{};
  ap.radius = std::max(params.radius, 0.0f);
  ap.height = std::max(params.height, 0.01f);
  ap.maxAcceleration = std::max(params.acceleration, 0.0f);
  ap.maxSpeed = std::max(params.speed, 0.0f);
  ap.collisionQueryRange = ap.radius * 8.0f;
  ap.pathOptimizationRange = ap.radius * 30.0f;
  ap.separationWeight = 2.0f;
  ap.updateFlags = updateFlags();
  ap.obstacleAvoidanceType = 0;
  ap.queryFilterType = 0;
  const int index = crowd_->addAgent(&start.x, &ap);
  if (index < 0) {
    Log::warning("navigation: crowd is full");
    return {};
  }
  Slot& slot = slots_[index];
  const std::uint32_t generation = slot.generation;
  slot = Slot{};
  slot.generation = generation;
  slot.used = true;
  ++agentCount_;
  return {static_cast<std::uint32_t>(index), generation};
}

void NavCrowd::removeAgent(NavAgentId id) {
  Slot* slot = find(id);
  if (!slot) return;
  crowd_->removeAgent(static_cast<int>(id.index));
  if (slot->queued) --queued_;
  const std::uint32_t next = slot->generation + 1;
  *slot = Slot{};
  slot->generation = next;
  --agentCount_;
}

void NavCrowd::enqueue(std::uint32_t index) {
  Slot& slot = slots_[index];
  if (slot.queued) return;
  slot.queued = true;
  ++queued_;
  requests_.push_back({index, slot.generation});
}

bool NavCrowd::setTarget(NavAgentId id, const glm::vec3& target) {
  Slot* slot = find(id);
  if (!slot) return false;
  slot->target = target;
  slot->hasTarget = true;
  if (slot->stopped || slot->queued) return true;  // the pending request reads the latest target
  if (!slot->requested) {
    enqueue(id.index);
    return true;
  }
  const dtCrowdAgent* agent = crowd_->getAgent(static_cast<int>(id.index));
  const int state = agent->targetState;
  // A path still being searched lands first; asking again would throw away
  // its place in the crowd's path queue. The next call after it lands looks again.
  if (state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
      state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH) {
    return true;
  }
  const float drift = glm::distance(target, slot->requestedTarget);
  const float away = glm::distance(glm::vec3(agent->npos[0], agent->npos[1], agent->npos[2]), target);
  // Far agents need no exact end point yet: they tolerate more drift.
  const float tolerance = settings_.replanDistance + settings_.replanDistanceFraction * away;
  // A target nothing leads to (off the mesh, or on ground the path cannot
  // reach) is asked again only once it has really moved.
  if (slot->failed || state != DT_CROWDAGENT_TARGET_VALID || agent->partial) {
    if (drift > tolerance) enqueue(id.index);
    return true;
  }
  if (drift <= (away <= settings_.followDistance ? kFollowEpsilon : tolerance)) return true;
  // Sliding the path's end along the ground after the target is a short
  // local search; only a target gone round a wall needs a whole new path.
  if (!followTarget(id.index, target)) enqueue(id.index);
  return true;
}

bool NavCrowd::followTarget(std::uint32_t index, const glm::vec3& target) {
  dtCrowdAgent* agent = crowd_->getEditableAgent(static_cast<int>(index));
  if (agent->state != DT_CROWDAGENT_STATE_WALKING) return false;
  // Aim at the ground under the target: a player hugging a wall stands
  // beyond the mesh's edge, and the slide must not read that as blocked.
  unsigned int ref = 0;
  glm::vec3 onMesh;
  if (!mesh_->nearestPoly(target, mesh_->queryExtent(), ref, onMesh)) return false;
  dtNavMeshQuery& query = mesh_->detourQuery();
  if (!agent->corridor.moveTargetPosition(&onMesh.x, &query, &mesh_->detourFilter())) return false;
  float end[3];
  dtVcopy(end, agent->corridor.getTarget());
  // The slide keeps the old height; put the end back on the surface.
  float height = end[1];
  if (dtStatusSucceed(query.getPolyHeight(agent->corridor.getLastPoly(), end, &height)) &&
      std::fabs(height - end[1]) > 1e-3f) {
    end[1] = height;
    // The corridor copies from the array it is given: hand it a copy of its own path.
    dtPolyRef path[kCorridorPolys];
    const int count = std::min(agent->corridor.getPathCount(), kCorridorPolys);
    std::copy_n(agent->corridor.getPath(), count, path);
    agent->corridor.setCorridor(end, path, count);
  }
  dtVcopy(agent->targetPos, end);
  agent->targetRef = agent->corridor.getLastPoly();
  if (groundDistance(end, onMesh) > kFollowReach) return false;  // blocked on the way
  slots_[index].requestedTarget = target;
  return true;
}

bool NavCrowd::issueRequest(std::uint32_t index) {
  Slot& slot = slots_[index];
  slot.requested = true;
  slot.requestedTarget = slot.target;
  const int agentIndex = static_cast<int>(index);
  unsigned int endRef = 0;
  glm::vec3 end;
  if (!mesh_->nearestPoly(slot.target, mesh_->queryExtent(), endRef, end)) {
    crowd_->resetMoveTarget(agentIndex);
    slot.failed = true;
    return false;
  }
  slot.failed = false;

  // The whole path is searched here, inside this update's request budget:
  // the crowd's own path queue finishes only a few long paths per update,
  // and a horde re-planning at once would walk half-planned paths for seconds.
  dtCrowdAgent* agent = crowd_->getEditableAgent(agentIndex);
  const dtPolyRef startRef = agent->corridor.getFirstPoly();
  dtPolyRef path[kCorridorPolys];
  int count = 0;
  dtNavMeshQuery& query = mesh_->detourQuery();
  if (startRef == 0 || agent->state != DT_CROWDAGENT_STATE_WALKING ||
      dtStatusFailed(query.findPath(startRef, endRef, agent->npos, &end.x, &mesh_->detourFilter(), path, &count,
                                    kCorridorPolys)) ||
      count == 0) {
    return crowd_->requestMoveTarget(agentIndex, endRef, &end.x);  // let the crowd try from where it stands
  }
  float goal[3];
  dtVcopy(goal, &end.x);
  const bool partial = path[count - 1] != endRef;
  if (partial) query.closestPointOnPoly(path[count - 1], &end.x, goal, nullptr);
  agent->corridor.setCorridor(goal, path, count);
  agent->boundary.reset();
  agent->partial = partial;
  agent->targetRef = endRef;
  dtVcopy(agent->targetPos, goal);
  agent->targetPathqRef = DT_PATHQ_INVALID;
  agent->targetReplan = false;
  agent->targetReplanTime = 0.0f;
  agent->targetState = DT_CROWDAGENT_TARGET_VALID;
  return true;
}

void NavCrowd::clearTarget(NavAgentId id) {
  Slot* slot = find(id);
  if (!slot) return;
  slot->hasTarget = false;
  slot->requested = false;
  slot->failed = false;
  if (slot->queued) {
    slot->queued = false;
    --queued_;
  }
  crowd_->resetMoveTarget(static_cast<int>(id.index));
}

void NavCrowd::hold(std::uint32_t index) {
  Slot& slot = slots_[index];
  crowd_->resetMoveTarget(static_cast<int>(index));
  dtCrowdAgent* agent = crowd_->getEditableAgent(static_cast<int>(index));
  zeroMotion(*agent);
  slot.heldPosition = {agent->npos[0], agent->npos[1], agent->npos[2]};
  slot.heldPoly = agent->corridor.getFirstPoly();
  slot.requested = false;
  if (slot.queued) {
    slot.queued = false;
    --queued_;
  }
}

void NavCrowd::setStopped(NavAgentId id, bool stopped) {
  Slot* slot = find(id);
  if (!slot || slot->stopped == stopped) return;
  slot->stopped = stopped;
  if (stopped) {
    hold(id.index);
  } else if (slot->hasTarget) {
    enqueue(id.index);
  }
}

bool NavCrowd::stopped(NavAgentId id) const {
  const Slot* slot = find(id);
  return slot && slot->stopped;
}

bool NavCrowd::warp(NavAgentId id, const glm::vec3& position) {
  Slot* slot = find(id);
  if (!slot) return false;
  unsigned int ref = 0;
  glm::vec3 onMesh;
  if (!mesh_->nearestPoly(position, mesh_->queryExtent(), ref, onMesh)) return false;
  const int index = static_cast<int>(id.index);
  crowd_->resetMoveTarget(index);
  dtCrowdAgent* agent = crowd_->getEditableAgent(index);
  agent->corridor.reset(ref, &onMesh.x);
  agent->boundary.reset();
  dtVcopy(agent->npos, &onMesh.x);
  zeroMotion(*agent);
  agent->state = DT_CROWDAGENT_STATE_WALKING;
  slot->requested = false;
  if (slot->stopped) {
    slot->heldPosition = onMesh;
    slot->heldPoly = ref;
  } else if (slot->hasTarget) {
    enqueue(id.index);
  }
  return true;
}

void NavCrowd::setSpeed(NavAgentId id, float speed) {
  if (!find(id)) return;
  const int index = static_cast<int>(id.index);
  dtCrowdAgentParams params = crowd_->getAgent(index)->params;
  params.maxSpeed = std::max(speed, 0.0f);
  crowd_->updateAgentParameters(index, &params);
}

glm::vec3 NavCrowd::position(NavAgentId id) const {
  if (!find(id)) return glm::vec3(0.0f);
  const float* p = crowd_->getAgent(static_cast<int>(id.index))->npos;
  return {p[0], p[1], p[2]};
}

glm::vec3 NavCrowd::velocity(NavAgentId id) const {
  if (!find(id)) return glm::vec3(0.0f);
  const float* v = crowd_->getAgent(static_cast<int>(id.index))->vel;
  return {v[0], v[1], v[2]};
}

glm::vec3 NavCrowd::target(NavAgentId id) const {
  const Slot* slot = find(id);
  return slot ? slot->target : glm::vec3(0.0f);
}

NavMoveState NavCrowd::moveState(NavAgentId id) const {
  const Slot* slot = find(id);
  if (!slot || slot->stopped || !slot->hasTarget) return NavMoveState::None;
  if (slot->queued) return NavMoveState::Queued;
  if (slot->failed) return NavMoveState::Failed;
  switch (crowd_->getAgent(static_cast<int>(id.index))->targetState) {
    case DT_CROWDAGENT_TARGET_REQUESTING:
    case DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE:
    case DT_CROWDAGENT_TARGET_WAITING_FOR_PATH:
      return NavMoveState::Planning;
    case DT_CROWDAGENT_TARGET_VALID:
    case DT_CROWDAGENT_TARGET_VELOCITY:
      return NavMoveState::Moving;
    case DT_CROWDAGENT_TARGET_FAILED:
      return NavMoveState::Failed;
    default:
      return NavMoveState::None;
  }
}

void NavCrowd::update(float dt) {
  if (!crowd_ || !(dt > 0.0f)) return;
  int issued = 0;
  while (issued < settings_.maxMoveRequestsPerUpdate && !requests_.empty()) {
    const Request request = requests_.front();
    requests_.pop_front();
    Slot& slot = slots_[request.index];
    // Entries of removed, stopped or cleared agents stay behind; skip them.
    if (!slot.used || slot.generation != request.generation || !slot.queued) continue;
    slot.queued = false;
    --queued_;
    issueRequest(request.index);
    ++issued;
  }
  crowd_->update(dt, nullptr);
  pinStoppedAgents();
}

void NavCrowd::pinStoppedAgents() {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const Slot& slot = slots_[i];
    if (!slot.used || !slot.stopped || slot.heldPoly == 0) continue;
    dtCrowdAgent* agent = crowd_->getEditableAgent(static_cast<int>(i));
    // Collision resolution shoves every agent; a stopped one goes back.
    if (agent->npos[0] != slot.heldPosition.x || agent->npos[1] != slot.heldPosition.y ||
        agent->npos[2] != slot.heldPosition.z) {
      agent->corridor.reset(slot.heldPoly, &slot.heldPosition.x);
      dtVcopy(agent->npos, &slot.heldPosition.x);
    }
    zeroMotion(*agent);
  }
}

void NavCrowd::setAvoidance(bool on) {
  settings_.avoidance = on;
  if (!crowd_) return;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (!slots_[i].used) continue;
    dtCrowdAgentParams params = crowd_->getAgent(static_cast<int>(i))->params;
    params.updateFlags = updateFlags();
    crowd_->updateAgentParameters(static_cast<int>(i), &params);
  }
}

}  // namespace rw
