/*
 * Turns input into one character controller move per update. Stance is settled first, then the
 * wished direction and speed, then either the ladder branch, which returns early, or walking with
 * jump and gravity. The vertical speed carries over between updates, and setStance() is where
 * controller and capsule change size together.
 */
#include "platform/shooter/PlayerMover.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/input/TouchInput.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"

namespace rw {

void PlayerMover::awake() {
  if (!capsule) capsule = Ref<CapsuleCollider>(sceneObject().getComponent<CapsuleCollider>());
}

float PlayerMover::capsuleHeight() const {
  const CapsuleCollider* c = capsule.get();
  return c ? c->height() : 2.0f;
}

namespace {
// Held against the ground so that every move touches it.
constexpr float kGroundHold = -2;
}  // namespace

bool PlayerMover::grounded() const { return controller && controller->isGrounded(); }

void PlayerMover::start() {
  if (!controller) controller = Ref<CharacterController>(sceneObject().getComponent<CharacterController>());
  // Needs the controller found above; it applies the height that fits the initial `crouched` flag.
  setStance(crouched);
}

void PlayerMover::update() {
  CharacterController* cc = controller.get();
  if (!cc) return;
  TouchInput& input = TouchInput::of(world());
  const float dt = world().time().deltaTime();

  if (input.getButtonDown("Crouch") && (!crouched || roomToStand())) setStance(!crouched);

  const Transform& steer = view ? *view : transform();
  Vec3 forward = steer.forward();
  // Flattened and normalised again, so looking up or down does not slow the walk; a view pointing
  // straight up or down falls back to a fixed direction.
  forward.y = 0;
  forward = glm::length(forward) > 1e-5f ? glm::normalize(forward) : math::kForward;
  // A quarter turn about the vertical: forward (0, 0, 1) gives right (1, 0, 0).
  const Vec3 right(forward.z, 0, -forward.x);
  Vec3 wish = input.getAxis("Horizontal") * right + input.getAxis("Vertical") * forward;
  if (glm::length(wish) > 1) wish = glm::normalize(wish);  // diagonals are no faster
  wish *= crouched ? crouchSpeed : input.getButton("Run") ? runSpeed : walkSpeed;

  if (onLadder_ && !cc->isGrounded()) {
    const Vec3 toLine = ladderPoint_ - transform().position();
    // Within 0.05 of the line the pull stops, otherwise the player would jitter from side to side
    // across it.
    const Vec3 pull = glm::length(toLine) > 0.05f ? glm::normalize(toLine) : Vec3(0);
    const float v = input.getAxis("Vertical");
    const Vec3 along = std::abs(v) > 1e-5f ? ladderDirection_ * (v > 0 ? 1.0f : -1.0f) : Vec3(0);
    // Gravity starts from zero again when the ladder is left in the air.
    verticalSpeed_ = 0;
    cc->move((along + pull) * climbSpeed * dt);
    return;
  }
  if (cc->isGrounded()) {
    // Reset on each grounded update, so fall speed does not build up while standing.
    verticalSpeed_ = kGroundHold;
    if (input.getButtonDown("Jump")) {
      if (crouched && roomToStand()) setStance(false);
      verticalSpeed_ = jumpSpeed;
    }
  } else {
    verticalSpeed_ -= gravity * dt;
  }
  const unsigned flags = cc->move(Vec3(wish.x, verticalSpeed_, wish.z) * dt);
  // Without this the player would hang under the ceiling until gravity had used up the jump speed.
  if ((flags & kCollidedAbove) && verticalSpeed_ > 0) verticalSpeed_ = 0;  // head against a ceiling
}

void PlayerMover::holdLadder(const Vec3& direction, const Vec3& pointAtHeight) {
  onLadder_ = true;
  ladderDirection_ = glm::length(direction) > 1e-5f ? glm::normalize(direction) : math::kUp;
  ladderPoint_ = pointAtHeight;
}

void PlayerMover::setStance(bool crouch) {
  crouched = crouch;
  CharacterController* cc = controller.get();
  if (!cc) return;
  const float height = crouch ? crouchingHeight : standingHeight;
  cc->setHeight(height);
  // The centre sits at half the height, 1 for a height of 2 and 0.6 for 1.2, so the feet stay at
  // the object's origin in both stances.
  cc->setCenter({0, height * 0.5f, 0});
  if (CapsuleCollider* c = capsule.get()) {
    // Copied back from the controller rather than from `height`, so the capsule matches what the
    // controller really holds.
    c->setHeight(cc->height());
    c->setCenter(cc->center());
  }
}

bool PlayerMover::roomToStand() const {
  const CharacterController* cc = controller.get();
  if (!cc) return true;
  const Vec3 feet = transform().position();
  // There is room when a ray from the feet straight up, `standingHeight` long, hits nothing in the
  // controller's collision mask.
  return !cc->collision()->raycast(feet, math::kUp, standingHeight, cc->collisionMask);
}

}  // namespace rw
