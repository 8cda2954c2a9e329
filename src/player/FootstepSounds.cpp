/*
 * Adds up the distance walked on the ground and plays a step for each full stride, while time in
 * the air decides whether a landing is heard. The surface is looked up only when a step is due.
 */
#include "player/FootstepSounds.h"

#include <glm/geometric.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace rw {

void FootstepSounds::start() {
  if (!controller) controller = Ref<CharacterController>(sceneObject().getComponent<CharacterController>());
  if (!feet) feet = Ref<AudioSource>(sceneObject().getComponent<AudioSource>());
  last_ = transform().position();
}

const AudioClip& FootstepSounds::stepUnderfoot() {
  // The ray starts 0.3 above the object's position and is 0.8 long, so it finds ground down to 0.5
  // below it.
  const Vec3 from = transform().position() + Vec3(0, 0.3f, 0);
  if (const auto hit = Physics::raycast(world(), from, {0, -1, 0}, 0.8f); hit && hit->collider) {
    const std::string& tag = hit->collider->sceneObject().tag();
    for (const Surface& s : surfaces)
      if (s.tag == tag) return s.step;
  }
  return defaultStep;
}

void FootstepSounds::update() {
  CharacterController* cc = controller.get();
  AudioSource* speaker = feet.get();
  const Vec3 now = transform().position();
  const Vec3 moved = now - last_;
  // Updated before the early returns, so distance covered in the air is not counted as walking on
  // landing.
  last_ = now;
  if (!cc || !speaker) return;
  if (!cc->isGrounded()) {
    airborne_ += world().time().deltaTime();
    return;
  }
  if (airborne_ >= landingAfterSeconds && landing) speaker->playOneShot(landing);
  // With a stride of 1.8 this sets 0.9, leaving half a stride to the next step.
  if (airborne_ > 0) walked_ = strideLength * 0.5f;  // the first step comes sooner after a landing
  airborne_ = 0;
  walked_ += glm::length(Vec3(moved.x, 0, moved.z));
  if (walked_ < strideLength) return;
  walked_ = 0;
  ++steps_;
  if (const AudioClip& step = stepUnderfoot()) speaker->playOneShot(step);
}

}  // namespace rw
