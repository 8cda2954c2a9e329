#pragma once
// One pose of a skeleton: each bone's place and turn in its parent's frame.
// Clips write into a pose, layers blend poses, and the model pose (each bone
// in the character's own frame) is composed from it in one pass.
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/anim/Skeleton.h"
#include "platform/core/Math.h"

namespace rw {

struct BoneTransform {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
};

// The shorter way from a to b, normalised: cheap and steady for the small
// steps between keys and the blends between poses.
Quat nlerp(const Quat& a, const Quat& b, float t);

class SkeletonPose {
 public:
  std::vector<BoneTransform> bones;
  const Skeleton* skeleton = nullptr;  // set with the rest pose

  // Every bone at its rest place.
  void setToRest(const Skeleton& rig);
  // Moves each bone `weight` of the way towards `other`; with a mask, bone b
  // moves weight x mask[b] of the way.
  void blendTowards(const SkeletonPose& other, float weight, const std::vector<float>* mask = nullptr);
  // Each bone in the character's frame, parents first.
  void toModel(const Skeleton& rig, std::vector<BoneTransform>& model) const;
};

// One matrix per bone, as the renderer draws a model's parts by.
void toMatrices(const std::vector<BoneTransform>& model, std::vector<glm::mat4>& matrices);

}  // namespace rw
