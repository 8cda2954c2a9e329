/*
 * Works out where a node of the scene tree sits, storing only values relative to its parent. World
 * values are computed on request by recursing up to the root, and the world setters convert back
 * through the parent before storing. Changes end in touch() or touchScale(), which take a new
 * stamp from the World's clock, so a reader can compare stamps instead of poses. Reparenting goes
 * through the same stamps.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace rw {

Vec3 Transform::position() const {
  return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

// Descendants are not written to; they find this change by walking up in poseStamp(). The upward
// walk can stop at the first parent stamped after the mark, because whatever stamped it went on to
// its parents too.
void Transform::touch() {
  changedAt_ = world_->nextPoseStamp();
  const std::uint64_t mark = world_->poseMark();
  for (Transform* t = parent_; t && t->changedBelowAt_ <= mark; t = t->parent_) t->changedBelowAt_ = changedAt_;
}

void Transform::touchScale() {
  touch();
  scaledAt_ = changedAt_;
}

std::uint64_t Transform::scaleStamp() const {
  std::uint64_t newest = scaledAt_;
  for (const Transform* t = parent_; t; t = t->parent_) newest = std::max(newest, t->scaledAt_);
  return newest;
}

std::uint64_t Transform::poseStamp() const {
  std::uint64_t newest = changedAt_;
  for (const Transform* t = parent_; t; t = t->parent_) newest = std::max(newest, t->changedAt_);
  return newest;
}

// If `ancestor` is not above this transform, the first loop runs to the root and the result equals
// poseStamp().
std::uint64_t Transform::poseStampUnder(const Transform& ancestor) const {
  std::uint64_t newest = 0;
  const Transform* t = this;
  for (; t && t != &ancestor; t = t->parent_) newest = std::max(newest, t->changedAt_);
  for (; t; t = t->parent_) newest = std::max(newest, t->scaledAt_);
  return newest;
}

void Transform::setPosition(const Vec3& p) {
  localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
  touch();
}

Quat Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(const Quat& q) {
  const Quat n = glm::normalize(q);
  localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * n) : n;
  touch();
}

// A product per axis that ignores rotation: under a parent scaled (2,1,1), a child turned 90
// degrees about z is really stretched along its own y, yet this gives (2,1,1).
Vec3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::translate(const Vec3& delta, Space space) {
  setPosition(position() + (space == Space::Self ? transformDirection(delta) : delta));
}

void Transform::rotate(const Vec3& eulerDegrees, Space space) {
  const Quat q = math::euler(eulerDegrees);
  if (space == Space::Self)
    setLocalRotation(localRotation_ * q);
  else
    setRotation(q * rotation());
}

void Transform::rotate(const Vec3& axis, float degrees, Space space) {
  const Quat q = math::angleAxis(degrees, axis);
  if (space == Space::Self)
    setLocalRotation(localRotation_ * q);
  else
    setRotation(q * rotation());
}

void Transform::lookAt(const Vec3& target, const Vec3& worldUp) {
  const Vec3 d = target - position();
  if (glm::length(d) > 1e-6f) setRotation(math::lookRotation(d, worldUp));
}

Vec3 Transform::transformPoint(const Vec3& local) const {
  const Vec3 inParent = localPosition_ + localRotation_ * (localScale_ * local);
  return parent_ ? parent_->transformPoint(inParent) : inParent;
}

// Undoes transformPoint() from the root down. With position 5, scale 2 and no rotation, 7 becomes
// (7 - 5) / 2 = 1. An axis of zero scale gives 0 instead of a division by zero.
Vec3 Transform::inverseTransformPoint(const Vec3& world) const {
  const Vec3 inParent = parent_ ? parent_->inverseTransformPoint(world) : world;
  Vec3 local = glm::inverse(localRotation_) * (inParent - localPosition_);
  for (int i = 0; i < 3; ++i) local[i] = localScale_[i] != 0 ? local[i] / localScale_[i] : 0;
  return local;
}

glm::mat4 Transform::localToWorldMatrix() const {
  glm::mat4 m = glm::mat4_cast(localRotation_);
  m[0] *= localScale_.x;
  m[1] *= localScale_.y;
  m[2] *= localScale_.z;
  m[3] = glm::vec4(localPosition_, 1);
  return parent_ ? parent_->localToWorldMatrix() * m : m;
}

void Transform::detachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  touchScale();  // while the old parents still hear of it
  parent_ = nullptr;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
  // isChildOf() also refuses a descendant as parent, since a cycle would make the walks to the
  // root endless.
  if (parent == parent_ || parent == this || (parent && parent->isChildOf(*this))) return;
  // The world pose to keep is only worked out when it is kept.
  Vec3 p(0.0f), s(1.0f);
  Quat r(1.0f, 0.0f, 0.0f, 0.0f);
  if (worldPositionStays) {
    p = position();
    r = rotation();
    s = lossyScale();
  }
  detachFromParent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    setPosition(p);
    setRotation(r);
    const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1);
    // World scale 2 under a parent of scale 4 becomes 0.5. This writes the field directly, so the
    // touchScale() below must follow; it also tells the new parents.
    for (int i = 0; i < 3; ++i) localScale_[i] = ps[i] != 0 ? s[i] / ps[i] : s[i];
  }
  touchScale();
  sceneObject().refreshActiveInHierarchy();
}

Transform* Transform::find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* c : children_) {
    // Only direct children are compared with the head. For "a/b", an "a" without a "b" does not
    // end the search: the next child named "a" is tried.
    if (c->sceneObject().name() != head) continue;
    if (slash == std::string_view::npos) return c;
    if (Transform* found = c->find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

// True for the transform itself as well.
bool Transform::isChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

}  // namespace rw
