#include "platform/physics/Joint.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace rw {

namespace {

// A frame whose `first` column is `along` and whose `second` lies as near
// `towards` as it can, square to it; the third completes a right hand.
Quat frameOf(const Vec3& along, const Vec3& towards, int first, int second) {
  const Vec3 a = glm::normalize(glm::length(along) > 1e-6f ? along : Vec3(1, 0, 0));
  Vec3 b = towards - a * glm::dot(towards, a);
  if (glm::length(b) < 1e-6f) b = std::abs(a.x) < 0.9f ? Vec3(1, 0, 0) - a * a.x : Vec3(0, 1, 0) - a * a.y;
  b = glm::normalize(b);
  glm::mat3 m(1.0f);
  m[first] = a;
  m[second] = b;
  const int third = 3 - first - second;
  // Columns x, y, z with x cross y = z.
  m[third] = third == 0 ? glm::cross(m[1], m[2]) : third == 1 ? glm::cross(m[2], m[0]) : glm::cross(m[0], m[1]);
  return glm::normalize(glm::quat_cast(m));
}

}  // namespace

void Joint::onEnable() {
  Rigidbody* own = sceneObject().getComponent<Rigidbody>();
  Rigidbody* other = connectedBody.get();
  if (!own || !other || !own->physicsId() || !other->physicsId()) return;
  JointDesc desc;
  desc.kind = kind;
  desc.child = own->physicsId();
  desc.parent = other->physicsId();
  desc.limits = limits;
  // Cone: twist about x, swing1 about z. Hinge: turns about z, counts from x.
  const Quat basis = kind == JointKind::Hinge ? frameOf(axis, secondaryAxis, 2, 0) : frameOf(axis, secondaryAxis, 0, 2);
  desc.frameInChild = Pose{anchor, basis};
  const Transform& self = transform();
  const Transform& parent = other->transform();
  const Vec3 worldAnchor = self.position() + self.rotation() * anchor;
  const Quat worldBasis = self.rotation() * basis;
  const Quat toParent = glm::inverse(parent.rotation());
  desc.frameInParent = Pose{toParent * (worldAnchor - parent.position()), glm::normalize(toParent * worldBasis)};
  id_ = Physics::of(world()).world3D().createJoint(desc);
}

void Joint::onDisable() {
  if (id_) Physics::of(world()).world3D().destroyJoint(id_);
  id_ = JointId{};
}

bool Joint::holds() const { return id_ && Physics::of(world()).world3D().isValid(id_); }

JointReading Joint::reading() const { return holds() ? Physics::of(world()).world3D().jointReading(id_) : JointReading{}; }

bool Joint::withinLimits(float slack) const {
  if (!holds()) return true;
  const JointReading r = reading();
  if (kind == JointKind::Hinge) return r.hinge >= limits.low - slack && r.hinge <= limits.high + slack;
  // The cone is an ellipse of the two swing spans.
  const float s1 = (limits.swing1 + slack), s2 = (limits.swing2 + slack);
  const float e = (r.swing1 * r.swing1) / (s1 * s1) + (r.swing2 * r.swing2) / (s2 * s2);
  return e <= 1.0f && std::abs(r.twist) <= limits.twist + slack;
}

}  // namespace rw
