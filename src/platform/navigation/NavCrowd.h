#pragma once
// The level's zombies as Detour crowd agents, stepped on the fixed physics
// step. New paths go through a first-in first-out queue with a cap per
// update. A moving target does not re-plan the horde: far agents tolerate
// drift in proportion to their distance, and a path's end slides along the
// ground after the target; only a target gone behind a wall costs a new
// path. So a horde chasing a running player costs about the same every step.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavTypes.h"

class dtCrowd;

namespace rw {

enum class NavAvoidanceQuality { Low, Medium, Good, High };

// Where an agent stands with its current target.
enum class NavMoveState {
  None,     // no target, or stopped
  Queued,   // waiting in the move-request queue
  Planning, // the crowd is still searching its path
  Moving,   // following a path
  Failed,   // the target is off the mesh or no path leads there
};

struct NavCrowdSettings {
  int capacity = 512;                  // agents; fixed for the crowd's life
  float maxAgentRadius = 0.6f;         // larger agents still move, but see fewer neighbours
  int maxMoveRequestsPerUpdate = 16;   // new paths handed to the crowd per update
  float replanDistance = 0.3f;         // target drift every agent tolerates before its path follows
  float replanDistanceFraction = 0.1f; // more tolerated drift per unit of distance to the target
  float followDistance = 4.0f;         // agents this near follow every drift of the target
  bool avoidance = true;               // velocity-obstacle avoidance and separation
  NavAvoidanceQuality avoidanceQuality = NavAvoidanceQuality::Medium;
};

class NavCrowd {
 public:
  explicit NavCrowd(std::shared_ptr<const NavMesh> mesh, const NavCrowdSettings& settings = {});
  ~NavCrowd();
  NavCrowd(const NavCrowd&) = delete;
  NavCrowd& operator=(const NavCrowd&) = delete;

  // Places an agent at the mesh point nearest its position. Returns an
  // invalid id when the crowd is full or the position is off the mesh.
  NavAgentId addAgent(const NavAgentParams& params);
  void removeAgent(NavAgentId id);
  bool contains(NavAgentId id) const;

  // Asks the agent to walk to `target`. Returns false for an unknown agent.
  bool setTarget(NavAgentId id, const glm::vec3& target);
  // Forgets the target; the agent slows to a halt.
  void clearTarget(NavAgentId id);
  // A stopped agent holds its position (others cannot shove it) and plans
  // nothing; it keeps its target and walks on once released.
  void setStopped(NavAgentId id, bool stopped);
  bool stopped(NavAgentId id) const;
  // Puts the agent at the mesh point nearest `position`, at rest.
  bool warp(NavAgentId id, const glm::vec3& position);
  void setSpeed(NavAgentId id, float speed);

  glm::vec3 position(NavAgentId id) const;
  glm::vec3 velocity(NavAgentId id) const;
  glm::vec3 target(NavAgentId id) const;
  NavMoveState moveState(NavAgentId id) const;

  // One fixed step: hand out queued requests, move every agent.
  void update(float dt);

  void setAvoidance(bool on);
  bool avoidance() const { return settings_.avoidance; }

  int agentCount() const { return agentCount_; }
  int capacity() const { return settings_.capacity; }
  int queuedRequests() const { return static_cast<int>(queued_); }
  const NavCrowdSettings& settings() const { return settings_; }

 private:
  struct Slot {
    std::uint32_t generation = 0;
    bool used = false;
    bool stopped = false;
    bool hasTarget = false;
    bool queued = false;
    bool requested = false;  // the crowd has had a request; its path ends at `requestedTarget`
    bool failed = false;     // that request found no mesh under the target
    glm::vec3 target{0.0f};
    glm::vec3 requestedTarget{0.0f};
    glm::vec3 heldPosition{0.0f};
    unsigned int heldPoly = 0;
  };
  struct Request {
    std::uint32_t index;
    std::uint32_t generation;
  };
  struct CrowdDeleter {
    void operator()(dtCrowd* crowd) const;
  };

  Slot* find(NavAgentId id);
  const Slot* find(NavAgentId id) const;
  void enqueue(std::uint32_t index);
  bool issueRequest(std::uint32_t index);
  // Slides the path's end to `target`; false when the slide was blocked.
  bool followTarget(std::uint32_t index, const glm::vec3& target);
  void hold(std::uint32_t index);
  void pinStoppedAgents();
  unsigned char updateFlags() const;

  std::shared_ptr<const NavMesh> mesh_;
  NavCrowdSettings settings_;
  std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
  std::vector<Slot> slots_;
  std::deque<Request> requests_;
  std::size_t queued_ = 0;
  int agentCount_ = 0;
};

}  // namespace rw
