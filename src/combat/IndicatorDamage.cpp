/*
 * Turns a HUD arrow towards whoever hurt the player. The damageArrow hook set in awake() passes
 * the attacker to indicatorArrow(), which stores it and starts the timed showArrow() routine.
 * Separately, update() works out the bearing to the stored attacker each frame and rotates the
 * arrow.
 */
#include "combat/IndicatorDamage.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/shooter/FeedbackHooks.h"
#include "platform/ui/RectTransform.h"

namespace rw {

Ref<IndicatorDamage> IndicatorDamage::GlobalRefrence;

IndicatorDamage* IndicatorDamage::instance() { return findCached(GlobalRefrence); }

void IndicatorDamage::awake() {
  // The arrow of the World the player is hurt in, by the accessor's rule.
  FeedbackHooks::of(world()).damageArrow = [&w = world()](Transform* attacker) {
    if (IndicatorDamage* arrow = findCached(GlobalRefrence, &w)) arrow->indicatorArrow(attacker);
  };
}

void IndicatorDamage::indicatorArrow(Transform* obj) {
  otherTransform = Ref<Transform>(obj);
  startRoutine(showArrow());
}

Routine IndicatorDamage::showArrow() {
  co_await waitSeconds(0);
  if (RectTransform* arrow = indicator.get()) arrow->sceneObject().setActive(true);
  co_await waitSeconds(2);
  if (RectTransform* arrow = indicator.get()) arrow->sceneObject().setActive(false);
}

void IndicatorDamage::update() {
  Transform* other = otherTransform.get();
  Transform* centre = player.get();
  if (!other || !centre) return;
  Vec3 d;
  if (useDirection) {
    d = other->forward();
  } else {
    const Vec3 towardsPlayer = centre->position() - other->position();
    const float length = glm::length(towardsPlayer);
    // An attacker at the player's own position gives a zero vector, which GetHitAngle() answers
    // with 0.
    d = length > 1e-5f ? towardsPlayer / length : Vec3(0);
  }
  angle = GetHitAngle(*centre, d);
  // The bearing grows clockwise while a turn about z grows the other way, hence the minus.
  if (RectTransform* arrow = indicator.get()) arrow->transform().setRotation(math::euler(0, 0, -angle));
}

float IndicatorDamage::GetHitAngle(const Transform& centre, const Vec3& incomingDir) const {
  // The direction runs from attacker to player, so it is reversed; height is dropped. Facing +z
  // with a hit travelling along -x, incoming is +x and the angle +90.
  const Vec3 incoming(-incomingDir.x, 0, -incomingDir.z);
  const Vec3 f = centre.forward();
  const Vec3 facing(f.x, 0, f.z);
  // An attacker on top of the player, or a player looking straight up or
  // down, has no bearing: straight ahead.
  if (glm::length(incoming) < 1e-6f || glm::length(facing) < 1e-6f) return 0;
  return math::signedAngle(facing, incoming, math::kUp);
}

}  // namespace rw
