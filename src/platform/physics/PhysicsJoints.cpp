#include "platform/physics/PhysicsJoints.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsScene.h"

namespace rw {

namespace {

btScalar radians(float degrees) { return glm::radians(degrees); }

// A limb's joint gives a little before it stops: a hard stop jitters a
// body that lies on its limit.
constexpr btScalar kSoftness = 0.9f;
constexpr btScalar kBias = 0.3f;
constexpr btScalar kRelaxation = 1.0f;

}  // namespace

PhysicsJoints::~PhysicsJoints() {
  for (std::uint32_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].alive) scene_.world().removeConstraint(slots_[i].constraint.get());
}

PhysicsJoints::Slot* PhysicsJoints::slot(JointId id) {
  if (!id || id.index >= slots_.size()) return nullptr;
  Slot& s = slots_[id.index];
  return s.alive && s.generation == id.generation ? &s : nullptr;
}

const PhysicsJoints::Slot* PhysicsJoints::slot(JointId id) const { return const_cast<PhysicsJoints*>(this)->slot(id); }

JointId PhysicsJoints::create(const JointDesc& desc) {
  BodySlot* parent = scene_.body(desc.parent);
  BodySlot* child = scene_.body(desc.child);
  if (!parent || !child || parent == child) return JointId{};
  std::unique_ptr<btTypedConstraint> constraint;
  const btTransform inParent = toBt(desc.frameInParent);
  const btTransform inChild = toBt(desc.frameInChild);
  if (desc.kind == JointKind::Hinge) {
    auto hinge = std::make_unique<btHingeConstraint>(*parent->rigid, *child->rigid, inParent, inChild);
    // Bullet counts a hinge's angle as the parent's turn against the child:
    // the limits and the reading are turned round to the child's turn.
    hinge->setLimit(-radians(desc.limits.high), -radians(desc.limits.low), kSoftness, kBias, kRelaxation);
    constraint = std::move(hinge);
  } else {
    auto cone = std::make_unique<btConeTwistConstraint>(*parent->rigid, *child->rigid, inParent, inChild);
    cone->setLimit(radians(desc.limits.swing1), radians(desc.limits.swing2), radians(desc.limits.twist), kSoftness,
                   kBias, kRelaxation);
    constraint = std::move(cone);
  }
  // Bodies held by a joint never collide with each other: a limb's shape
  // meets its neighbour's at the joint.
  scene_.world().addConstraint(constraint.get(), true);
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& s = slots_[index];
  s.generation += 1;
  s.alive = true;
  s.desc = desc;
  s.constraint = std::move(constraint);
  parent->rigid->activate(true);
  child->rigid->activate(true);
  return JointId{index, s.generation};
}

void PhysicsJoints::release(Slot& s, std::uint32_t index) {
  scene_.world().removeConstraint(s.constraint.get());
  // The bodies it held may move freely now.
  if (BodySlot* b = scene_.body(s.desc.parent); b && b->type == BodyType::Dynamic) b->rigid->activate(true);
  if (BodySlot* b = scene_.body(s.desc.child); b && b->type == BodyType::Dynamic) b->rigid->activate(true);
  s.constraint.reset();
  s.alive = false;
  free_.push_back(index);
}

void PhysicsJoints::destroy(JointId id) {
  if (Slot* s = slot(id)) release(*s, id.index);
}

void PhysicsJoints::dropJointsOf(BodyId body) {
  for (std::uint32_t i = 0; i < slots_.size(); ++i) {
    Slot& s = slots_[i];
    if (s.alive && (s.desc.parent == body || s.desc.child == body)) release(s, i);
  }
}

const JointDesc* PhysicsJoints::desc(JointId id) const {
  const Slot* s = slot(id);
  return s ? &s->desc : nullptr;
}

JointReading PhysicsJoints::reading(JointId id) const {
  JointReading out;
  const Slot* s = slot(id);
  if (!s) return out;
  const btRigidBody& a = s->constraint->getRigidBodyA();
  const btRigidBody& b = s->constraint->getRigidBodyB();
  if (s->desc.kind == JointKind::Hinge) {
    auto& hinge = static_cast<btHingeConstraint&>(*s->constraint);
    out.hinge = -glm::degrees(static_cast<float>(hinge.getHingeAngle(a.getWorldTransform(), b.getWorldTransform())));
    return out;
  }
  // The child's frame seen from the parent's, split into a twist about x
  // and the swing that carries x where it points.
  const btQuaternion qa = (a.getWorldTransform() * toBt(s->desc.frameInParent)).getRotation();
  const btQuaternion qb = (b.getWorldTransform() * toBt(s->desc.frameInChild)).getRotation();
  const glm::quat q = glm::normalize(toGlm(qa.inverse() * qb));
  float twist = 2.0f * std::atan2(q.x, q.w);
  if (twist > glm::pi<float>()) twist -= 2.0f * glm::pi<float>();
  if (twist < -glm::pi<float>()) twist += 2.0f * glm::pi<float>();
  const glm::vec3 along = q * glm::vec3(1, 0, 0);
  const float swing = std::acos(std::clamp(along.x, -1.0f, 1.0f));
  const glm::vec2 axis(-along.z, along.y);  // the swing's axis in the frame's y-z plane
  const float length = glm::length(axis);
  out.twist = glm::degrees(twist);
  if (length > 1e-6f) {
    out.swing2 = glm::degrees(swing * axis.x / length);
    out.swing1 = glm::degrees(swing * axis.y / length);
  }
  return out;
}

}  // namespace rw
