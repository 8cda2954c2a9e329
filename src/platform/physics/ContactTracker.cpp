/*
 * An update gathers the touching collider pairs from Bullet's manifolds and the scene's trigger
 * touches, then compares them with the pairs kept from the update before to produce enter, stay
 * and exit events. The comparison walks two sorted lists side by side, so collect has to return
 * its pairs sorted and without duplicates. Each update discards the earlier events, so they must
 * be read in between.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "platform/physics/BulletMath.h"

namespace rw {

namespace {

// Bullet keeps manifold points up to its breaking distance apart; a trigger
// counts only real overlap, a solid contact allows a hair of separation so a
// resting body does not flicker between touching and not.
constexpr float kTriggerTouch = 0.0f;
constexpr float kSolidTouch = 0.01f;

}  // namespace

std::vector<ContactTracker::Touch> ContactTracker::collect(const PhysicsScene& scene) const {
  std::vector<Touch> touches;
  const btDispatcher& dispatcher = *scene.world().getDispatcher();
  const int manifolds = dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold* manifold = const_cast<btDispatcher&>(dispatcher).getManifoldByIndexInternal(m);
    const btCollisionObject* object0 = manifold->getBody0();
    const btCollisionObject* object1 = manifold->getBody1();
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold->getContactPoint(p);
      ColliderId c0 = scene.colliderOf(object0, point.m_index0);
      ColliderId c1 = scene.colliderOf(object1, point.m_index1);
      const ColliderSlot* s0 = scene.collider(c0);
      const ColliderSlot* s1 = scene.collider(c1);
      if (!s0 || !s1 || c0 == c1) continue;
      const bool trigger = s0->isTrigger || s1->isTrigger;
      // A gap of 0.005 counts as touching between two solids, but not when either side is a
      // trigger.
      if (point.getDistance() > (trigger ? kTriggerTouch : kSolidTouch)) continue;
      // Bullet's normal points from object 1 towards object 0.
      glm::vec3 normal = toGlm(point.m_normalWorldOnB);
      // Pairs are stored lower id first: ids 7 and 3 become a = 3 and b = 7, and the normal flips
      // so that it still points from b towards a.
      if (c1 < c0) {
        std::swap(c0, c1);
        normal = -normal;
      }
      if (touches.empty() || touches.back().a != c0 || touches.back().b != c1) {
        touches.push_back(Touch{c0, c1, trigger, {}});
      }
      if (!trigger) {
        const glm::vec3 mid = 0.5f * (toGlm(point.getPositionWorldOnA()) + toGlm(point.getPositionWorldOnB()));
        touches.back().contacts.push_back(ContactPoint{mid, normal, point.getDistance()});
      }
    }
  }
  for (auto [c0, c1] : scene.triggerTouches()) {
    if (c1 < c0) std::swap(c0, c1);
    touches.push_back(Touch{c0, c1, true, {}});
  }
  // One entry per pair: a compound body can report a pair in several manifolds.
  std::stable_sort(touches.begin(), touches.end());
  // Sorting has put equal pairs side by side, so comparing with the last merged entry is enough to
  // find duplicates. Their contact points are pooled, not dropped.
  std::vector<Touch> merged;
  for (Touch& touch : touches) {
    if (!merged.empty() && merged.back().a == touch.a && merged.back().b == touch.b &&
        merged.back().trigger == touch.trigger) {
      auto& into = merged.back().contacts;
      into.insert(into.end(), touch.contacts.begin(), touch.contacts.end());
    } else {
      merged.push_back(std::move(touch));
    }
  }
  return merged;
}

void ContactTracker::emit(const PhysicsScene& scene, ContactEventType type, const Touch& touch) {
  const ColliderSlot* sa = scene.collider(touch.a);
  const ColliderSlot* sb = scene.collider(touch.b);
  ContactEvent event;
  event.type = type;
  // Side A is the lower owner, not the lower id: if a's owner is 9 and b's is 4, the sides swap.
  // Equal owners keep the id order.
  bool swap = sb->owner < sa->owner;
  event.colliderA = swap ? touch.b : touch.a;
  event.colliderB = swap ? touch.a : touch.b;
  const ColliderSlot& a = swap ? *sb : *sa;
  const ColliderSlot& b = swap ? *sa : *sb;
  event.ownerA = a.owner;
  event.ownerB = b.owner;
  event.bodyA = scene.body(a.body) ? a.body : BodyId{};
  event.bodyB = scene.body(b.body) ? b.body : BodyId{};
  if (type == ContactEventType::CollisionEnter) {
    event.contacts = touch.contacts;
    if (swap) {
      for (ContactPoint& point : event.contacts) point.normal = -point.normal;
    }
    const BodySlot* bodyA = scene.body(event.bodyA);
    const BodySlot* bodyB = scene.body(event.bodyB);
    // The velocities come from before the step because the solver may already have changed the
    // current ones. A side without a body counts as still.
    const btVector3 va = bodyA ? bodyA->velocityBeforeStep : btVector3(0, 0, 0);
    const btVector3 vb = bodyB ? bodyB->velocityBeforeStep : btVector3(0, 0, 0);
    event.relativeVelocity = toGlm(va - vb);
  }
  events_.push_back(std::move(event));
}

void ContactTracker::update(const PhysicsScene& scene) {
  events_.clear();
  std::vector<Touch> current = collect(scene);
  auto p = previous_.begin();
  auto c = current.begin();
  while (p != previous_.end() || c != current.end()) {
    // Previous {(1,2), (3,4)} against current {(3,4), (5,6)} gives an exit for (1,2), a stay for
    // (3,4) if it is a trigger, and an enter for (5,6). The trigger flag is part of the order, so
    // a pair that turns from solid to trigger gets a collision exit and then a trigger enter.
    if (c == current.end() || (p != previous_.end() && *p < *c)) {
      // Gone: an exit, unless a collider went with it (removed colliders
      // and disabled ones end their contacts silently).
      const ColliderSlot* sa = scene.collider(p->a);
      const ColliderSlot* sb = scene.collider(p->b);
      if (sa && sb && sa->inWorld && sb->inWorld) {
        emit(scene, p->trigger ? ContactEventType::TriggerExit : ContactEventType::CollisionExit, *p);
      }
      ++p;
    } else if (p == previous_.end() || *c < *p) {
      emit(scene, c->trigger ? ContactEventType::TriggerEnter : ContactEventType::CollisionEnter, *c);
      ++c;
    } else {
      if (c->trigger) emit(scene, ContactEventType::TriggerStay, *c);
      ++p;
      ++c;
    }
  }
  // The next comparison needs only the ids and the trigger flag. Clearing has to wait until the
  // loop above has copied the contacts into the enter events.
  for (Touch& touch : current) touch.contacts.clear();
  previous_ = std::move(current);
  std::stable_sort(events_.begin(), events_.end(), [](const ContactEvent& x, const ContactEvent& y) {
    if (x.ownerA != y.ownerA) return x.ownerA < y.ownerA;
    if (x.ownerB != y.ownerB) return x.ownerB < y.ownerB;
    if (x.colliderA != y.colliderA) return x.colliderA < y.colliderA;
    return x.colliderB < y.colliderB;
  });
}

}  // namespace rw
