/*
 * Wraps a Box2D world behind handles made of a slot index and a generation, and turns sensor
 * contacts into a sorted event list. Bodies and colliders sit in two slot arrays with free lists;
 * a body slot lists its colliders and a collider slot names its body, so adding and removing must
 * keep both sides in step. During a step Box2D calls the listener, which passes sensor pairs to
 * record(), and step() then sorts what was gathered. The events stay readable until the next
 * step() clears them.
 */
#include "platform/physics/PhysicsWorld2D.h"

#include <algorithm>

#include <box2d/box2d.h>
#include <glm/trigonometric.hpp>

namespace rw {

// Box2D calls this from inside Step, but also from DestroyFixture and DestroyBody when they tear
// down a touching contact. The world's stepping_ flag tells the two cases apart.
class PhysicsWorld2D::Listener : public b2ContactListener {
 public:
  explicit Listener(PhysicsWorld2D& world) : world_(world) {}
  void BeginContact(b2Contact* contact) override { report(Trigger2DEventType::Enter, contact); }
  void EndContact(b2Contact* contact) override { report(Trigger2DEventType::Exit, contact); }

 private:
  void report(Trigger2DEventType type, b2Contact* contact) {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    // Contacts ended by a removal outside the step are not events.
    if (!world_.stepping_ || !(a->IsSensor() || b->IsSensor())) return;
    world_.record(type, a, b);
  }
  PhysicsWorld2D& world_;
};

namespace {

b2BodyType toBox2D(BodyType type) {
  switch (type) {
    case BodyType::Static:
      return b2_staticBody;
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

// A reused slot comes back with its old contents, generation included, so the caller must raise
// the generation and reset the rest. Growing the array can move it, so take slot references after
// this call.
template <class Slot>
std::uint32_t takeSlot(std::vector<Slot>& slots, std::vector<std::uint32_t>& freeList) {
  if (!freeList.empty()) {
    const std::uint32_t index = freeList.back();
    freeList.pop_back();
    return index;
  }
  slots.emplace_back();
  return static_cast<std::uint32_t>(slots.size() - 1);
}

}  // namespace

PhysicsWorld2D::PhysicsWorld2D(const glm::vec2& gravity)
    : world_(std::make_unique<b2World>(b2Vec2(gravity.x, gravity.y))), listener_(std::make_unique<Listener>(*this)) {
  world_->SetContactListener(listener_.get());
}

// listener_ is declared after world_ and so is destroyed first; detaching it keeps the world from
// holding a dangling pointer.
PhysicsWorld2D::~PhysicsWorld2D() { world_->SetContactListener(nullptr); }

// Null for a default id, an index out of range or a stale generation. The other body methods rely
// on this to ignore dead handles or answer with zeros.
b2Body* PhysicsWorld2D::bodyOf(Body2DId id) const {
  if (!id || id.index >= bodies_.size() || bodies_[id.index].generation != id.generation) return nullptr;
  return bodies_[id.index].body;
}

Body2DId PhysicsWorld2D::createBody(const Body2DDesc& desc) {
  const std::uint32_t index = takeSlot(bodies_, freeBodies_);
  BodySlot& slot = bodies_[index];
  // The first body in a slot gets generation 1, its destruction makes that 2, and the next body
  // there gets 3. Live slots are therefore odd, and 0 stays free to mean no body.
  slot.generation += 1;
  b2BodyDef def;
  def.type = toBox2D(desc.type);
  def.position.Set(desc.position.x, desc.position.y);
  def.angle = glm::radians(desc.angleDegrees);
  def.gravityScale = desc.gravityScale;
  def.userData.pointer = desc.owner;
  slot.body = world_->CreateBody(&def);
  slot.colliders.clear();
  return Body2DId{index, slot.generation};
}

void PhysicsWorld2D::destroyBody(Body2DId id) {
  b2Body* body = bodyOf(id);
  if (!body) return;
  BodySlot& slot = bodies_[id.index];
  // DestroyBody frees the fixtures itself, so only the collider slots need releasing here;
  // otherwise their ids would still pass isValid() with dangling fixture pointers.
  for (const Collider2DId c : slot.colliders) freeCollider(c);
  slot.colliders.clear();
  world_->DestroyBody(body);
  slot.body = nullptr;
  slot.generation += 1;  // old handles read as invalid at once
  freeBodies_.push_back(id.index);
}

bool PhysicsWorld2D::isValid(Body2DId body) const { return bodyOf(body) != nullptr; }

glm::vec2 PhysicsWorld2D::position(Body2DId id) const {
  const b2Body* body = bodyOf(id);
  return body ? glm::vec2(body->GetPosition().x, body->GetPosition().y) : glm::vec2(0.0f);
}

// Box2D does not wrap the angle: a body that starts at 0 and turns one and a quarter times reads
// 450, not 90.
float PhysicsWorld2D::angleDegrees(Body2DId id) const {
  const b2Body* body = bodyOf(id);
  return body ? glm::degrees(body->GetAngle()) : 0.0f;
}

void PhysicsWorld2D::setTransform(Body2DId id, const glm::vec2& position, float angleDegrees) {
  if (b2Body* body = bodyOf(id)) body->SetTransform(b2Vec2(position.x, position.y), glm::radians(angleDegrees));
}

glm::vec2 PhysicsWorld2D::velocity(Body2DId id) const {
  const b2Body* body = bodyOf(id);
  return body ? glm::vec2(body->GetLinearVelocity().x, body->GetLinearVelocity().y) : glm::vec2(0.0f);
}

void PhysicsWorld2D::setVelocity(Body2DId id, const glm::vec2& velocity) {
  if (b2Body* body = bodyOf(id)) body->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

Collider2DId PhysicsWorld2D::addCollider(const Collider2DDesc& desc) {
  b2Body* body = bodyOf(desc.body);
  if (!body) return Collider2DId{};
  b2PolygonShape box;
  b2CircleShape circle;
  b2FixtureDef def;
  if (const auto* boxShape = std::get_if<BoxShape2D>(&desc.shape)) {
    // Half extents are floored at 0.001, so a zero or negative size still gives a polygon with
    // area.
    box.SetAsBox(std::max(boxShape->halfExtents.x, 1e-3f), std::max(boxShape->halfExtents.y, 1e-3f),
                 b2Vec2(desc.offset.x, desc.offset.y), 0.0f);
    def.shape = &box;
  } else {
    circle.m_radius = std::max(std::get<CircleShape2D>(desc.shape).radius, 1e-3f);
    circle.m_p.Set(desc.offset.x, desc.offset.y);
    def.shape = &circle;
  }
  def.isSensor = desc.isTrigger;
  def.density = desc.density;
  def.friction = desc.friction;
  def.restitution = desc.bounciness;
  const std::uint32_t index = takeSlot(colliders_, freeColliders_);
  ColliderSlot& slot = colliders_[index];
  slot.generation += 1;
  // The tag is the slot index plus one, so slot 0 is stored as 1 and a tag of 0 can mean no
  // collider. colliderOf() undoes this.
  def.userData.pointer = static_cast<std::uintptr_t>(index) + 1;
  // CreateFixture clones the shape, which is why box and circle can be locals.
  slot.fixture = body->CreateFixture(&def);
  slot.owner = desc.owner;
  slot.body = desc.body;
  const Collider2DId id{index, slot.generation};
  bodies_[desc.body.index].colliders.push_back(id);
  return id;
}

// Bookkeeping only: the caller destroys the fixture, directly or with its body, and takes the id
// off the body's list.
void PhysicsWorld2D::freeCollider(Collider2DId id) {
  ColliderSlot& slot = colliders_[id.index];
  slot.fixture = nullptr;
  slot.generation += 1;
  freeColliders_.push_back(id.index);
}

void PhysicsWorld2D::removeCollider(Collider2DId id) {
  if (!isValid(id)) return;
  ColliderSlot& slot = colliders_[id.index];
  // The body slot is live here without a check, because destroyBody() frees every collider on its
  // list.
  BodySlot& owner = bodies_[slot.body.index];
  owner.body->DestroyFixture(slot.fixture);
  std::erase(owner.colliders, id);
  freeCollider(id);
}

bool PhysicsWorld2D::isValid(Collider2DId id) const {
  return id && id.index < colliders_.size() && colliders_[id.index].generation == id.generation &&
         colliders_[id.index].fixture != nullptr;
}

std::uint64_t PhysicsWorld2D::colliderOwner(Collider2DId id) const { return isValid(id) ? colliders_[id.index].owner : 0; }

Collider2DId PhysicsWorld2D::colliderOf(const b2Fixture* fixture) const {
  const std::uintptr_t tag = const_cast<b2Fixture*>(fixture)->GetUserData().pointer;
  if (tag == 0) return Collider2DId{};
  const auto index = static_cast<std::uint32_t>(tag - 1);
  return Collider2DId{index, colliders_[index].generation};
}

void PhysicsWorld2D::record(Trigger2DEventType type, const b2Fixture* a, const b2Fixture* b) {
  Collider2DId ca = colliderOf(a);
  Collider2DId cb = colliderOf(b);
  if (!ca || !cb) return;
  std::uint64_t oa = colliders_[ca.index].owner;
  std::uint64_t ob = colliders_[cb.index].owner;
  // Box2D's order of the two fixtures carries no meaning, so the pair is put in (owner, id) order:
  // owners 9 and 4 are stored as 4 and 9, with the collider ids swapped along.
  if (ob < oa || (ob == oa && cb < ca)) {
    std::swap(ca, cb);
    std::swap(oa, ob);
  }
  events_.push_back(Trigger2DEvent{type, ca, cb, oa, ob});
}

void PhysicsWorld2D::step(float dt) {
  events_.clear();
  // Written as a negation so that NaN is refused along with zero and negative steps. The list is
  // already cleared by then, so a refused step leaves no events.
  if (!(dt > 0.0f)) return;
  stepping_ = true;
  // 8 velocity and 3 position iterations.
  world_->Step(dt, 8, 3);
  stepping_ = false;
  // Callback order depends on Box2D's internal contact list; sorting by owners and then ids makes
  // the result independent of it.
  std::stable_sort(events_.begin(), events_.end(), [](const Trigger2DEvent& x, const Trigger2DEvent& y) {
    if (x.ownerA != y.ownerA) return x.ownerA < y.ownerA;
    if (x.ownerB != y.ownerB) return x.ownerB < y.ownerB;
    if (x.colliderA != y.colliderA) return x.colliderA < y.colliderA;
    if (x.colliderB != y.colliderB) return x.colliderB < y.colliderB;
    return x.type < y.type;
  });
}

}  // namespace rw
