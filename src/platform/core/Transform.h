#pragma once
// Position, rotation and scale of a SceneObject, and its place in the
// hierarchy. Every SceneObject has exactly one, created with it.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace rw {

class World;

enum class Space { World, Self };

class Transform final : public Component {
 public:
  // Local (relative to the parent).
  const Vec3& localPosition() const { return localPosition_; }
  void setLocalPosition(const Vec3& p) {
    localPosition_ = p;
    touch();
  }
  const Quat& localRotation() const { return localRotation_; }
  void setLocalRotation(const Quat& q) {
    localRotation_ = glm::normalize(q);
    touch();
  }
  // Both at once, as one change (a limb placed on its bone each frame).
  void setLocalPose(const Vec3& p, const Quat& q) {
    localPosition_ = p;
    localRotation_ = glm::normalize(q);
    touch();
  }
  const Vec3& localScale() const { return localScale_; }
  void setLocalScale(const Vec3& s) {
    localScale_ = s;
    touchScale();
  }
  Vec3 localEulerAngles() const { return math::eulerAngles(localRotation_); }
  void setLocalEulerAngles(const Vec3& degrees) {
    localRotation_ = math::euler(degrees);
    touch();
  }

  // World.
  Vec3 position() const;
  void setPosition(const Vec3& p);
  Quat rotation() const;
  void setRotation(const Quat& q);
  Vec3 eulerAngles() const { return math::eulerAngles(rotation()); }
  void setEulerAngles(const Vec3& degrees) { setRotation(math::euler(degrees)); }
  Vec3 lossyScale() const;
  void setPositionAndRotation(const Vec3& p, const Quat& q) {
    setPosition(p);
    setRotation(q);
  }

  Vec3 forward() const { return rotation() * math::kForward; }
  Vec3 up() const { return rotation() * math::kUp; }
  Vec3 right() const { return rotation() * math::kRight; }
  void setForward(const Vec3& f) { setRotation(math::lookRotation(f, math::kUp)); }

  void translate(const Vec3& delta, Space space = Space::Self);
  void rotate(const Vec3& eulerDegrees, Space space = Space::Self);
  void rotate(const Vec3& axis, float degrees, Space space = Space::Self);
  void lookAt(const Vec3& target, const Vec3& worldUp = math::kUp);
  void lookAt(const Transform& target, const Vec3& worldUp = math::kUp) { lookAt(target.position(), worldUp); }

  Vec3 transformPoint(const Vec3& local) const;
  Vec3 inverseTransformPoint(const Vec3& world) const;
  Vec3 transformDirection(const Vec3& local) const { return rotation() * local; }
  Vec3 inverseTransformDirection(const Vec3& world) const { return glm::inverse(rotation()) * world; }
  glm::mat4 localToWorldMatrix() const;

  // Hierarchy.
  Transform* parent() const { return parent_; }
  // Keeps the world pose by default, as dragging in an editor would.
  void setParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform& child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
  const std::vector<Transform*>& children() const { return children_; }
  // A descendant by name; "a/b" walks a path.
  Transform* find(std::string_view path) const;
  Transform& root();
  bool isChildOf(const Transform& other) const;

  // Change stamps, on one clock per World that every change of a local
  // pose or of a parent moves on: whoever keeps the stamp it last saw knows
  // without any sums whether the pose it derived is still good.
  // The newest change of this transform or of any parent.
  std::uint64_t poseStamp() const;
  // The newest change between here and `ancestor` (itself not counted), or
  // of the scale of `ancestor` and its parents: all a pose relative to
  // `ancestor`, in its scaled frame, depends on.
  std::uint64_t poseStampUnder(const Transform& ancestor) const;
  // Newer than the World's pose mark (World::markPoses) when a transform
  // below this one changed since the mark was set; with no newer scale
  // change of this one or a parent either (scaleStamp), no pose relative
  // to this transform has changed since. A change tells its parents only
  // up to the first that already knows, so an animated skeleton pays for
  // one walk to the root a mark, not one per bone.
  std::uint64_t changedBelowAt() const { return changedBelowAt_; }
  std::uint64_t scaleStamp() const;

 private:
  friend class SceneObject;
  friend class World;
  void detachFromParent();
  void touch();
  void touchScale();
  std::uint64_t changedAt_ = 0;  // local pose or parent
  std::uint64_t scaledAt_ = 0;   // local scale or parent
  std::uint64_t changedBelowAt_ = 0;  // a descendant's change, when newer than the mark
  World* world_ = nullptr;            // its object's, for the clock
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace rw
