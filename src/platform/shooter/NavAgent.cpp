#include "platform/shooter/NavAgent.h"

#include <glm/geometric.hpp>

#include "platform/core/World.h"
#include "platform/navigation/LevelNavigation.h"
#include "platform/navigation/Navigation.h"

namespace rw {

namespace {

// A failed placement (off the navmesh) is tried again after this long, so a
// zombie dropped outside the arena does not fill the log every step.
constexpr double kPlacementRetrySeconds = 1.0;
// Game code moved the object farther than this from where the agent put
// it: the agent is put there too.
constexpr float kTeleportDistance = 0.05f;

}  // namespace

Navigation* NavAgent::liveNavigation() const { return LevelNavigation::of(world()).navigation(); }

void NavAgent::onDisable() {
  if (placedOn_ && id_.valid())
    if (Navigation* navigation = liveNavigation(); navigation == placedOn_) navigation->removeAgent(id_);
  id_ = {};
  placedOn_ = nullptr;
  velocity_ = Vec3(0.0f);
}

void NavAgent::fixedUpdate() {
  Navigation* navigation = liveNavigation();
  // The level's navigation was rebuilt or dropped: the old handle means nothing.
  if (navigation != placedOn_ || (navigation && !navigation->contains(id_))) {
    id_ = {};
    placedOn_ = nullptr;
  }
  if (!navigation) {
    if (walkStraightWithoutNavmesh) {
      walkStraight(world().time().fixedDeltaTime());
    } else {
      velocity_ = Vec3(0.0f);
    }
    return;
  }
  if (!id_.valid()) place(*navigation);
  if (id_.valid()) follow(*navigation);
}

void NavAgent::place(Navigation& navigation) {
  const double now = world().time().time();
  if (now < nextPlacement_) return;
  NavAgentParams params;
  params.position = transform().position();
  params.radius = radius;
  params.height = height;
  params.speed = speed;
  params.acceleration = acceleration;
  id_ = navigation.addAgent(params);
  if (!id_.valid()) {
    nextPlacement_ = now + kPlacementRetrySeconds;
    return;
  }
  placedOn_ = &navigation;
  sentStopped_ = false;
  sentDestination_ = false;
  sentSpeed_ = speed;
  placedAt_ = navigation.position(id_);
  transform().setPosition(placedAt_);
}

void NavAgent::follow(Navigation& navigation) {
  // Moved by game code since the last step (a spawner, a teleport): the
  // crowd agent goes there as well.
  const Vec3 here = transform().position();
  if (glm::distance(here, placedAt_) > kTeleportDistance && navigation.warp(id_, here)) {
    sentDestination_ = false;
    placedAt_ = navigation.position(id_);
  }
  if (isStopped != sentStopped_) {
    navigation.setStopped(id_, isStopped);
    sentStopped_ = isStopped;
  }
  if (speed != sentSpeed_) {
    navigation.setSpeed(id_, speed);
    sentSpeed_ = speed;
  }
  if (hasDestination) {
    if (!sentDestination_ || destination != sentTarget_) {
      navigation.setTarget(id_, destination);
      sentTarget_ = destination;
      sentDestination_ = true;
    }
  } else if (sentDestination_) {
    navigation.clearTarget(id_);
    sentDestination_ = false;
  }
  // A stopped agent leaves its object alone: a dead zombie's body belongs
  // to its death from then on.
  if (isStopped) {
    velocity_ = Vec3(0.0f);
    return;
  }
  // Where the crowd's last step left the agent.
  velocity_ = navigation.velocity(id_);
  placedAt_ = navigation.position(id_);
  transform().setPosition(placedAt_);
}

void NavAgent::walkStraight(float dt) {
  velocity_ = Vec3(0.0f);
  if (isStopped || !hasDestination || !(dt > 0)) return;
  const Vec3 here = transform().position();
  Vec3 to = destination - here;
  to.y = 0;
  const float distance = glm::length(to);
  if (distance < 1e-4f) return;
  const float step = std::min(distance, std::max(speed, 0.0f) * dt);
  const Vec3 move = to * (step / distance);
  transform().setPosition(here + move);
  velocity_ = move / dt;
}

}  // namespace rw
