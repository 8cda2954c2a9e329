/*
 * Sets a 2D body's velocity from the signs of the movement axes each frame, and asks the world to
 * quit on Escape even when there is no body.
 */
#include "player/Movement_2D_Demo.h"

#include "platform/core/World.h"
#include "platform/input/TouchInput.h"
#include "platform/physics/Rigidbody2D.h"

namespace rw {

void Movement_2D_Demo::update() {
  TouchInput& input = TouchInput::of(world());
  if (input.getKeyDown("Escape")) world().requestQuit();
  Rigidbody2D* body = sceneObject().getComponent<Rigidbody2D>();
  if (!body) return;
  const float v = input.getAxis("Vertical");
  const float h = input.getAxis("Horizontal");
  const float step = movementSpeed * world().time().deltaTime();
  Vec2 velocity(0, 0);
  // Only the sign matters: at speed 400 and a 0.02 second frame, a push gives 8.
  if (h > 0) velocity = Vec2(step, 0);
  if (h < 0) velocity = Vec2(-step, 0);
  if (v > 0) velocity = Vec2(velocity.x, step);
  if (v < 0) velocity = Vec2(velocity.x, -step);
  body->setVelocity(velocity);
}

}  // namespace rw
