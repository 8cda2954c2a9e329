/*
 * Builds the zombie's skeleton from one table of rest offsets and describes the body parts that
 * ride on it. Bone offsets and part offsets go through the same scaling, so a part keeps its place
 * along its limb on a body of other proportions. The tables and the reference skeleton are
 * function statics, made on first use and then shared, so references and pointers to them stay
 * good while the program runs. Both tables name parents by string and list a parent before its
 * children.
 */
#include "content/art/ZombieRig.h"

#include <memory>

namespace rw::content {

using namespace bones;

// Row order is also bone index order in the built skeleton. A row must come after its parent's,
// because the parent is looked up among the bones already added.
const std::vector<BoneRow>& zombieBoneTable() {
  // Hips at 0.95 m, shoulders at 1.40, hips joints at 0.88, ankles at 0.08.
  static const std::vector<BoneRow> rows = {
      {kHips, nullptr, {0, 0.95f, 0}},
      {kChest, kHips, {0, 0.15f, 0}},
      {kNeck, kChest, {0, 0.34f, 0}},
      {kHead, kNeck, {0, 0.08f, 0}},
      {kLeftUpperArm, kChest, {-0.25f, 0.30f, 0}},
      {kLeftForearm, kLeftUpperArm, {0, -0.30f, 0}},
      {kLeftHand, kLeftForearm, {0, -0.27f, 0}},
      {kRightUpperArm, kChest, {0.25f, 0.30f, 0}},
      {kRightForearm, kRightUpperArm, {0, -0.30f, 0}},
      {kRightHand, kRightForearm, {0, -0.27f, 0}},
      {kLeftThigh, kHips, {-0.10f, -0.07f, 0}},
      {kLeftShin, kLeftThigh, {0, -0.40f, 0}},
      {kLeftFoot, kLeftShin, {0, -0.40f, 0}},
      {kRightThigh, kHips, {0.10f, -0.07f, 0}},
      {kRightShin, kRightThigh, {0, -0.40f, 0}},
      {kRightFoot, kRightShin, {0, -0.40f, 0}},
  };
  return rows;
}

namespace {

// Height stretches y alone and build stretches x and z: with height 1.1 and build 1.2, the left
// shoulder's offset (-0.25, 0.30, 0) becomes (-0.30, 0.33, 0).
Vec3 scaled(const Vec3& v, const Proportions& p) { return {v.x * p.build, v.y * p.height, v.z * p.build}; }

}  // namespace

SkeletonHandle zombieSkeleton(const Proportions& proportions) {
  std::vector<Bone> list;
  for (const BoneRow& row : zombieBoneTable()) {
    // The hips, with no parent, keep -1 and become the root; so would a row whose parent's name
    // isn't found yet.
    int parent = -1;
    if (row.parent)
      for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].name == row.parent) parent = static_cast<int>(i);
    list.push_back({row.name, parent, scaled(row.position, proportions), math::identity()});
  }
  return std::make_shared<const Skeleton>(std::move(list));
}

const SkeletonHandle& referenceZombieSkeleton() {
  static const SkeletonHandle skeleton = zombieSkeleton();
  return skeleton;
}

const std::vector<ZombiePart>& zombieParts() {
  // Joint limits in degrees. A cone's axis runs down the limb; swing1 is
  // the sideways swing, swing2 the swing forward and back, twist the turn
  // about the limb. Elbows bend forward, knees back, a little past straight.
  const JointLimits spine{20, 30, 15, 0, 0};
  const JointLimits neck{30, 40, 45, 0, 0};
  const JointLimits shoulder{80, 110, 30, 0, 0};
  const JointLimits hip{40, 80, 20, 0, 0};
  // A hinge's range is in the last two numbers and a cone's in the first three; -5 is the little
  // give past straight, 140 the full bend.
  const JointLimits elbow{0, 0, 0, -5, 140};
  const JointLimits knee{0, 0, 0, -5, 135};
  const Vec3 down{0, -1, 0}, ahead{0, 0, 1};
  auto cone = [&](const char* parent, const char* atBone, Vec3 axis, const JointLimits& limits) {
    return PartJoint{parent, atBone, JointKind::ConeTwist, axis, ahead, limits};
  };
  // A hinge's angle counts from the limb hanging straight; elbows bend
  // about -x (the forearm comes forward), knees about +x (the shin goes back).
  auto hinge = [&](const char* parent, const char* atBone, Vec3 axis, const JointLimits& limits) {
    return PartJoint{parent, atBone, JointKind::Hinge, axis, down, limits};
  };
  auto box = [](Vec3 edges) { return ShapeSize{PartShape::Box, edges}; };
  // The centre shifts a shape from the part's middle. An arm's part sits 0.15 below the shoulder
  // and its zone another 0.15 lower, so the 0.6 zone centres at 0.30, about halfway down the 0.57
  // to the hand.
  auto capsule = [](float radius, float height, Vec3 centre = Vec3(0)) {
    return ShapeSize{PartShape::Capsule, {radius, height, 0}, centre};
  };
  // Fills the zone field of parts that carry no hit zone.
  const ShapeSize none{PartShape::Sphere, {0.01f, 0, 0}};
  static const std::vector<ZombiePart> parts = {
      {"Chest", kChest, {0, 0.17f, 0}, true, box({0.4f, 0.3f, 0.24f}), box({0.4f, 0.3f, 0.24f}), {}},
      {"Hips", kHips, {0, 0, 0}, true, box({0.36f, 0.2f, 0.22f}), box({0.34f, 0.2f, 0.22f}),
       cone("Chest", kChest, down, spine)},
      {"Head", kHead, {0, 0.10f, 0}, true, {PartShape::Sphere, {0.14f, 0, 0}}, {PartShape::Sphere, {0.13f, 0, 0}},
       cone("Chest", kNeck, {0, 1, 0}, neck)},
      // An arm's hit zone covers the whole arm from its upper half.
      {"LeftArm", kLeftUpperArm, {0, -0.15f, 0}, true, capsule(0.07f, 0.6f, {0, -0.15f, 0}), capsule(0.065f, 0.34f),
       cone("Chest", kLeftUpperArm, down, shoulder)},
      {"RightArm", kRightUpperArm, {0, -0.15f, 0}, true, capsule(0.07f, 0.6f, {0, -0.15f, 0}), capsule(0.065f, 0.34f),
       cone("Chest", kRightUpperArm, down, shoulder)},
      {"LeftForearm", kLeftForearm, {0, -0.135f, 0}, false, none, capsule(0.055f, 0.32f),
       hinge("LeftArm", kLeftForearm, {-1, 0, 0}, elbow)},
      {"RightForearm", kRightForearm, {0, -0.135f, 0}, false, none, capsule(0.055f, 0.32f),
       hinge("RightArm", kRightForearm, {-1, 0, 0}, elbow)},
      // So does a leg's, from the thigh.
      {"LeftLeg", kLeftThigh, {0, -0.20f, 0}, true, capsule(0.08f, 0.8f, {0, -0.2f, 0}), capsule(0.075f, 0.44f),
       cone("Hips", kLeftThigh, down, hip)},
      {"RightLeg", kRightThigh, {0, -0.20f, 0}, true, capsule(0.08f, 0.8f, {0, -0.2f, 0}), capsule(0.075f, 0.44f),
       cone("Hips", kRightThigh, down, hip)},
      {"LeftShin", kLeftShin, {0, -0.22f, 0}, false, none, capsule(0.065f, 0.44f),
       hinge("LeftLeg", kLeftShin, {1, 0, 0}, knee)},
      {"RightShin", kRightShin, {0, -0.22f, 0}, false, none, capsule(0.065f, 0.44f),
       hinge("RightLeg", kRightShin, {1, 0, 0}, knee)},
  };
  return parts;
}

// Matches the exact name and gives null when no part has it, so callers must check.
const ZombiePart* findZombiePart(std::string_view name) {
  for (const ZombiePart& p : zombieParts())
    if (p.name == name) return &p;
  return nullptr;
}

// The left arm's offset of -0.15 becomes -0.165 at height 1.1, still half of the 0.33 upper arm.
// Collider sizes are not scaled here.
BoneTransform partOffset(const ZombiePart& part, const Proportions& proportions) {
  return {scaled(part.offset, proportions), math::identity()};
}

Vec3 restPosition(const Skeleton& skeleton, int bone) {
  Vec3 p(0);
  // Each step carries the point from a bone's frame into its parent's, turning before shifting.
  // For the reference left foot, y runs -0.40, -0.80, -0.87, then 0.08 at the hips. A negative
  // index gives the origin.
  for (int b = bone; b >= 0; b = skeleton.bone(b).parent) p = skeleton.bone(b).rotation * p + skeleton.bone(b).position;
  return p;
}

}  // namespace rw::content
