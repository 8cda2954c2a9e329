/*
 * Small inline helpers that carry vectors, rotations and poses across the Bullet boundary, and
 * combine poses on the glm side.
 */
#pragma once
// Conversions between the game's glm values and Bullet's.
#include <LinearMath/btTransform.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/physics/PhysicsTypes.h"

namespace rw {

inline btVector3 toBt(const glm::vec3& v) { return btVector3(v.x, v.y, v.z); }
// Bullet's constructor takes w last while glm's takes it first; mixing the orders would silently
// yield a different rotation.
inline btQuaternion toBt(const glm::quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline btTransform toBt(const Pose& pose) { return btTransform(toBt(pose.rotation), toBt(pose.position)); }

inline glm::vec3 toGlm(const btVector3& v) { return glm::vec3(v.x(), v.y(), v.z()); }
inline glm::quat toGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }
inline Pose toPose(const btTransform& t) { return Pose{toGlm(t.getOrigin()), toGlm(t.getRotation())}; }

// The pose of a child placed at `local` inside `parent`.
inline Pose compose(const Pose& parent, const Pose& local) {
  return Pose{parent.position + parent.rotation * local.position, parent.rotation * local.rotation};
}

inline bool isIdentity(const Pose& pose) {
  // The comparison is exact: a rotation of (-1, 0, 0, 0) turns nothing either, yet is not reported
  // as identity.
  return pose.position == glm::vec3(0.0f) && pose.rotation == glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

}  // namespace rw
