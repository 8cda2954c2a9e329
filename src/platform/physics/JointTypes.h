#pragma once
// Plain data of the joints that hold two bodies together (a ragdoll's
// limbs): the kinds, their limits in degrees, handles and what a joint
// reads now. A joint's frame is given in each body's own frame; its zero
// angle is the pose the bodies had when it was made.
#include <cstdint>

#include "platform/physics/PhysicsTypes.h"

namespace rw {

// ConeTwist: a ball joint whose far body swings inside an elliptic cone
// about the frame's x axis and twists about it (shoulders, hips, neck).
// Hinge: turns about the frame's z axis only, between two angles (elbows,
// knees).
enum class JointKind { ConeTwist, Hinge };

struct JointLimits {
  float swing1 = 45;  // cone: about the frame's z axis, either way
  float swing2 = 45;  // cone: about the frame's y axis, either way
  float twist = 20;   // cone: about the frame's x axis, either way
  float low = 0;      // hinge
  float high = 120;   // hinge
};

struct JointId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 = no joint
  explicit operator bool() const { return generation != 0; }
  friend bool operator==(const JointId&, const JointId&) = default;
};

struct JointDesc {
  JointKind kind = JointKind::ConeTwist;
  BodyId parent;         // the body nearer the root (a ragdoll's chest side)
  BodyId child;
  Pose frameInParent;    // the joint's frame in each body's frame
  Pose frameInChild;
  JointLimits limits;
};

// Where a joint stands, in degrees: the cone's swing about its z and y
// axes and twist about x, or the hinge's angle (the child's turn about the
// axis, counted the right-handed way).
struct JointReading {
  float swing1 = 0;
  float swing2 = 0;
  float twist = 0;
  float hinge = 0;
};

}  // namespace rw
