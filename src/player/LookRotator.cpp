/*
 * Turns the climber about the vertical towards the ladder's heading, at a limited speed.
 */
#include "player/LookRotator.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "platform/core/World.h"

namespace rw {

void LookRotator::update() {
  // A direction with no horizontal part has no heading to turn to.
  if (!climbing || (ladderForward.x == 0 && ladderForward.z == 0)) return;
  Transform& turned = body ? *body : transform();
  const float dt = world().time().deltaTime();
  const Vec3 facing = turned.forward();
  const float now = glm::degrees(std::atan2(facing.x, facing.z));
  const float wanted = glm::degrees(std::atan2(ladderForward.x, ladderForward.z));
  const float step = ladderTurnSpeed * dt;
  // At 240 degrees a second, a 0.02 second frame turns at most 4.8 degrees.
  const float turn = std::clamp(math::deltaAngle(now, wanted), -step, step);
  if (turn != 0) turned.rotate(math::kUp, turn, Space::World);
}

}  // namespace rw
