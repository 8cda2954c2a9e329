#pragma once
// The zombie's skeleton and the table of its body parts. The skeleton is a
// standing human: pelvis, chest, neck, head, upper and lower arms, hands,
// thighs, shins and feet, in a relaxed rest pose (arms hanging) with every
// bone's rest turn at zero, its frame lined up with the body's (x to the
// zombie's right, y up, z ahead). A body of another height or build is the
// same bones, placed further apart.
//
// The parts are the pieces physics sees: the living zombie's hit zones and
// the ragdoll's bodies, each riding one bone at the middle of its segment
// (where a body's mass sits) and named as the game names them.
#include <string_view>
#include <vector>

#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonPose.h"
#include "platform/physics/JointTypes.h"

namespace rw::content {

namespace bones {
inline constexpr const char* kHips = "Hips";
inline constexpr const char* kChest = "Chest";
inline constexpr const char* kNeck = "Neck";
inline constexpr const char* kHead = "Head";
inline constexpr const char* kLeftUpperArm = "LeftUpperArm";
inline constexpr const char* kLeftForearm = "LeftForearm";
inline constexpr const char* kLeftHand = "LeftHand";
inline constexpr const char* kRightUpperArm = "RightUpperArm";
inline constexpr const char* kRightForearm = "RightForearm";
inline constexpr const char* kRightHand = "RightHand";
inline constexpr const char* kLeftThigh = "LeftThigh";
inline constexpr const char* kLeftShin = "LeftShin";
inline constexpr const char* kLeftFoot = "LeftFoot";
inline constexpr const char* kRightThigh = "RightThigh";
inline constexpr const char* kRightShin = "RightShin";
inline constexpr const char* kRightFoot = "RightFoot";
}  // namespace bones

// Height and build of one body, 1 being the reference zombie (1.78 m).
struct Proportions {
  float height = 1;
  float build = 1;
};

// Rest places of the reference body, each bone relative to its parent.
struct BoneRow {
  const char* name;
  const char* parent;
  Vec3 position;
};
const std::vector<BoneRow>& zombieBoneTable();

SkeletonHandle zombieSkeleton(const Proportions& proportions = {});
// The reference skeleton's, made once.
const SkeletonHandle& referenceZombieSkeleton();

enum class PartShape { Box, Sphere, Capsule };

struct ShapeSize {
  PartShape kind;
  Vec3 size;  // box: edges; sphere: radius in x; capsule: radius, height
  Vec3 centre{0};
};

// How a ragdoll body hangs from the part nearer the chest.
struct PartJoint {
  const char* parent = nullptr;  // none for the root
  const char* atBone = nullptr;  // the joint sits where this bone starts
  JointKind kind = JointKind::ConeTwist;
  Vec3 axis{0, -1, 0};           // cone: along the limb away from the joint; hinge: what it turns about
  Vec3 secondaryAxis{0, 0, 1};   // cone: swing1 turns about it (sideways); hinge: its angle's zero
  JointLimits limits;
};

struct ZombiePart {
  const char* name;  // the object's name, shared by the zombie and its ragdoll
  const char* bone;
  Vec3 offset;       // the part's middle in the bone's frame, on the reference body
  bool hitZone;      // the living zombie carries a hit zone here
  ShapeSize zone;    // the hit zone's collider, its centre in the part's frame
  ShapeSize body;    // the ragdoll body's collider
  PartJoint joint;
};

// Every part, the chest first (the ragdoll's root), parents before children.
const std::vector<ZombiePart>& zombieParts();
const ZombiePart* findZombiePart(std::string_view name);

// Where a part sits in its bone's frame on a body of these proportions.
BoneTransform partOffset(const ZombiePart& part, const Proportions& proportions);
// A bone's rest place in the model frame.
Vec3 restPosition(const Skeleton& skeleton, int bone);

}  // namespace rw::content
