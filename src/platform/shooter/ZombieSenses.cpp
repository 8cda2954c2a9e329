#include "platform/shooter/ZombieSenses.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/shooter/NoiseEvents.h"
#include "platform/shooter/ZombieBrain.h"

namespace rw {

namespace {

// A ray that ends just short of a target's surface still counts as reaching it.
constexpr float kRayOvershoot = 0.1f;

}  // namespace

void ZombieSenses::onEnable() {
  brain_ = Ref<ZombieBrain>(sceneObject().getComponent<ZombieBrain>());
  body_ = Ref<Rigidbody>(sceneObject().getComponent<Rigidbody>());
  lastNoise_ = NoiseEvents::of(world()).latestSerial();
}

ZombieBrain* ZombieSenses::brain() const {
  if (!brain_) brain_ = Ref<ZombieBrain>(sceneObject().getComponent<ZombieBrain>());
  return brain_.get();
}

Vec3 ZombieSenses::eyes() const {
  const ZombieBrain* b = brain();
  return transform().position() + math::kUp * (b ? b->eyeHeight : 0.0f);
}

bool ZombieSenses::inView(const Vec3& point) const {
  const Vec3 from = eyes();
  if (glm::distance(from, point) > sightRange) return false;
  Vec3 to = point - from;
  to.y = 0;
  Vec3 forward = transform().forward();
  forward.y = 0;
  const float toLength = glm::length(to);
  const float forwardLength = glm::length(forward);
  // Straight above or below the eyes: in view of a zombie that looks up.
  if (toLength < 1e-4f || forwardLength < 1e-4f) return true;
  const float cosine = glm::dot(to, forward) / (toLength * forwardLength);
  return cosine >= std::cos(glm::radians(fieldOfView * 0.5f));
}

bool ZombieSenses::lineOfSight(const Transform& target, const Vec3& point) const { return clearRay(target, point, false); }

bool ZombieSenses::clearShot(const Transform& target, const Vec3& point) const { return clearRay(target, point, true); }

bool ZombieSenses::clearRay(const Transform& target, const Vec3& point, bool zombiesBlock) const {
  const ZombieBrain* b = brain();
  const Vec3 from = eyes();
  const Vec3 to = point - from;
  const float distance = glm::length(to);
  if (distance < 1e-4f) return true;
  const std::uint32_t mask = b ? b->searchMask : kDefaultQueryMask;
  const Transform& self = transform();
  const Vec3 direction = to / distance;
  // The nearest hit decides, the ray passing over the zombie's own body
  // and, for its view, over the horde's layer (the zombie's own), however
  // many zombies stand in between. Only a hit on a part of itself off its
  // body, or on a zombie off that layer, needs the full test below.
  const std::uint32_t nearestMask = zombiesBlock ? mask : mask & ~layerBit(sceneObject().layer());
  const std::optional<PhysicsHit> nearest = Physics::raycast(world(), from, direction, distance + kRayOvershoot,
                                                             nearestMask, QueryTriggers::Ignore, body_.get());
  if (!nearest || !nearest->transform || nearest->transform->isChildOf(target) || nearest->distance > distance)
    return true;
  if (!nearest->transform->isChildOf(self) &&
      (zombiesBlock || !nearest->transform->sceneObject().getComponentInParent<ZombieBrain>()))
    return false;
  for (const PhysicsHit& hit : Physics::raycastAll(world(), from, direction, distance + kRayOvershoot, mask)) {
    if (!hit.transform || hit.transform->isChildOf(self)) continue;
    if (hit.transform->isChildOf(target)) return true;
    // The hits come nearest first; what lies beyond the point is no wall.
    if (hit.distance > distance) return true;
    if (!zombiesBlock && hit.transform->sceneObject().getComponentInParent<ZombieBrain>()) continue;
    return false;
  }
  return true;
}

std::optional<Vec3> ZombieSenses::hearNoise() {
  const std::optional<Noise> noise = NoiseEvents::of(world()).hear(transform().position(), lastNoise_, world().time().time());
  if (!noise) return std::nullopt;
  return noise->position;
}

}  // namespace rw
