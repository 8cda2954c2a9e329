#pragma once
// A zombie's navigation agent as the brain and combat see it: a destination,
// a speed and the stop flag. A stopped agent holds its place and keeps its
// destination for later. Moving it on the navmesh belongs to the hunting
// brain; until then the flag is what combat sets and tests read.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace rw {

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
};

}  // namespace rw
