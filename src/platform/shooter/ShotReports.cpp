/*
 * Records a shot before its damage is dealt, then judges the kill and tells the listeners
 * afterwards. aimed() notes whether the victim still had hit points; the caller deals the damage
 * and hands the same report to report(), which checks those hit points again. Were aimed() called
 * after the damage, a killing shot would look like one on a zombie already down.
 */
#include "platform/shooter/ShotReports.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/shooter/DamageReceiver.h"
#include "platform/shooter/HitZone.h"
#include "platform/shooter/ZombieBrain.h"

namespace rw {

ShotReports& ShotReports::of(World& world) { return world.getOrProvide<ShotReports>(); }

void ShotReports::listen(Component& owner, Listener listener) {
  listeners_.push_back({Ref<Component>(owner), std::move(listener)});
}

ShotReport ShotReport::aimed(const SceneObject& gun, const Vec3& origin, const Vec3& direction, float range,
                             const PhysicsHit* hit) {
  ShotReport shot;
  shot.gun = &gun;
  shot.origin = origin;
  shot.direction = direction;
  shot.end = origin + direction * range;
  if (!hit || !hit->collider) return shot;
  shot.hit = true;
  shot.end = shot.point = hit->point;
  shot.normal = hit->normal;
  shot.collider = Ref<Collider>(hit->collider);
  SceneObject& struck = hit->collider->sceneObject();
  DamageReceiver* victim = nullptr;
  // A hit zone leads to its zombie through its brain link, so a zone without a brain gives a limb
  // but no victim. Other colliders look up their parents.
  if (HitZone* zone = struck.getComponent<HitZone>()) {
    shot.limb = Ref<Transform>(zone->transform());
    shot.head = zone->isHead();
    if (ZombieBrain* brain = zone->brain.get()) victim = brain->sceneObject().getComponent<DamageReceiver>();
  } else {
    victim = struck.getComponentInParent<DamageReceiver>();
  }
  shot.zombie = victim != nullptr;
  shot.victim = Ref<DamageReceiver>(victim);
  shot.victimStanding = victim && victim->currentHitPoints() > 0;
  return shot;
}

void ShotReports::report(ShotReport shot) {
  ++reported_;
  // A zombie that went with the hit was brought down by it.
  shot.killed = shot.victimStanding && (!shot.victim || shot.victim->currentHitPoints() <= 0);
  // Dropping dead owners before the count is taken keeps the indexes below valid.
  std::erase_if(listeners_, [](const Entry& e) { return !e.owner; });
  // A listener may add another; hear the report with those there now.
  const std::size_t count = listeners_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A listener called earlier in this pass may have destroyed this owner.
    if (!listeners_[i].owner) continue;
    const Listener hear = listeners_[i].listener;  // the list may grow while it hears
    hear(shot);
  }
}

}  // namespace rw
