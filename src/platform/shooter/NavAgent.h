#pragma once
// A zombie's navigation agent as the brain and combat see it: a destination,
// a speed and the stop flag. A stopped agent holds its place and keeps its
// destination for later. Each fixed step the agent hands its destination,
// speed and stop flag to the level's navigation crowd and puts its object
// where the crowd has it (a kinematic body follows its transform); on a
// level without a navmesh it walks straight at its destination.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/navigation/NavTypes.h"

namespace rw {

class Navigation;

class NavAgent final : public Component {
 public:
  float speed = 3.5f;
  Vec3 destination{0, 0, 0};
  bool hasDestination = false;
  bool isStopped = false;

  void setDestination(const Vec3& target) {
    destination = target;
    hasDestination = true;
  }
  void stop() { isStopped = true; }
  void resume() { isStopped = false; }

  // --- walking (NavAgent.cpp)
  float radius = 0.4f;
  float height = 1.8f;
  float acceleration = 8.0f;
  bool walkStraightWithoutNavmesh = true;

  void clearDestination() { hasDestination = false; }
  // Placed on the level's navigation crowd.
  bool onNavigation() const { return id_.valid(); }
  // Velocity of the latest fixed step.
  Vec3 velocity() const { return velocity_; }

  void onDisable() override;
  void fixedUpdate() override;

 private:
  Navigation* liveNavigation() const;
  void place(Navigation& navigation);
  void follow(Navigation& navigation);
  void walkStraight(float dt);

  const Navigation* placedOn_ = nullptr;  // the navigation `id_` belongs to
  NavAgentId id_;
  Vec3 placedAt_{0, 0, 0};   // where the agent last put its object
  double nextPlacement_ = 0;  // game time of the next try after a failed placement
  bool sentStopped_ = false;
  bool sentDestination_ = false;
  Vec3 sentTarget_{0, 0, 0};
  float sentSpeed_ = -1;
  Vec3 velocity_{0, 0, 0};
};

}  // namespace rw
