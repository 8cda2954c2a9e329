/*
 * Sets, blends and composes poses. A pose usually starts with setToRest, takes other poses through
 * blendTowards in its parents' frames, goes through toModel into the character's frame, and ends
 * in toMatrices.
 */
#include "platform/anim/SkeletonPose.h"

#include <algorithm>

namespace rw {

Quat nlerp(const Quat& a, const Quat& b, float t) {
  // A quaternion and its negative are the same turn; flipping b when the dot product is negative
  // avoids the long way round.
  const float sign = glm::dot(a, b) < 0 ? -1.0f : 1.0f;
  const Quat q(a.w + (sign * b.w - a.w) * t, a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t,
               a.z + (sign * b.z - a.z) * t);
  return glm::normalize(q);
}

void SkeletonPose::setToRest(const Skeleton& rig) {
  // Only the address is kept, so the rig must outlive any use of this pointer.
  skeleton = &rig;
  bones.resize(static_cast<std::size_t>(rig.boneCount()));
  for (int b = 0; b < rig.boneCount(); ++b) {
    const Bone& bone = rig.bone(b);
    bones[static_cast<std::size_t>(b)] = {bone.position, bone.rotation};
  }
}

void SkeletonPose::blendTowards(const SkeletonPose& other, float weight, const std::vector<float>* mask) {
  if (weight <= 0) return;
  const std::size_t n = std::min(bones.size(), other.bones.size());
  for (std::size_t b = 0; b < n; ++b) {
    // Bones past the end of the mask count as 0 and stay put. A weight of 0.5 with a mask value of
    // 0.5 moves a bone a quarter of the way.
    const float w = mask ? weight * (b < mask->size() ? (*mask)[b] : 0.0f) : weight;
    if (w <= 0) continue;
    BoneTransform& mine = bones[b];
    const BoneTransform& theirs = other.bones[b];
    // Full weight copies exactly, and a weight above 1 cannot overshoot.
    if (w >= 1) {
      mine = theirs;
      continue;
    }
    mine.position += (theirs.position - mine.position) * w;
    mine.rotation = nlerp(mine.rotation, theirs.rotation, w);
  }
}

void SkeletonPose::toModel(const Skeleton& rig, std::vector<BoneTransform>& model) const {
  model.resize(bones.size());
  for (std::size_t b = 0; b < bones.size(); ++b) {
    // Bones beyond the rig's list are treated as roots.
    const int parent = b < rig.bones().size() ? rig.bones()[b].parent : -1;
    if (parent < 0) {
      model[b] = bones[b];
      continue;
    }
    const BoneTransform& up = model[static_cast<std::size_t>(parent)];
    model[b].position = up.position + up.rotation * bones[b].position;
    model[b].rotation = up.rotation * bones[b].rotation;
  }
}

void toMatrices(const std::vector<BoneTransform>& model, std::vector<glm::mat4>& matrices) {
  matrices.resize(model.size());
  for (std::size_t b = 0; b < model.size(); ++b) {
    glm::mat4 m = glm::mat4_cast(model[b].rotation);
    // glm matrices are stored by column, so index 3 is the translation.
    m[3] = glm::vec4(model[b].position, 1.0f);
    matrices[b] = m;
  }
}

}  // namespace rw
