/*
 * Builds a model pose from physics parts and passes it to the skinned renderer as matrices.
 * takeOver supplies the skeleton and ties parts to bones; lateUpdate then reads the parts anew
 * each time. Without a skeleton, readParts leaves the pose as it was.
 */
#include "platform/anim/RagdollPose.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"

namespace rw {

void RagdollPose::awake() {
  if (!renderer) renderer = Ref<SkinnedMeshRenderer>(sceneObject().getComponent<SkinnedMeshRenderer>());
}

void RagdollPose::takeOver(const Animator& from) {
  if (!from.controller || !from.controller->skeleton) return;
  skeleton = from.controller->skeleton;
  for (BoneLink& mine : parts) {
    const Transform* part = mine.part.get();
    if (!part) continue;
    for (const BoneLink& theirs : from.links) {
      const Transform* other = theirs.part.get();
      // Parts are paired by the names of their scene objects; one without a match keeps the bone
      // and offset it had.
      if (!other || other->sceneObject().name() != part->sceneObject().name()) continue;
      mine.bone = theirs.bone;
      mine.offset = theirs.offset;
    }
  }
}

void RagdollPose::readParts(std::vector<BoneTransform>& model) const {
  if (!skeleton) return;
  const int n = skeleton->boneCount();
  model.resize(static_cast<std::size_t>(n));
  for (int b = 0; b < n; ++b) {
    const BoneLink* link = nullptr;
    for (const BoneLink& l : parts)
      if (l.bone == b && l.part) link = &l;
    BoneTransform& out = model[static_cast<std::size_t>(b)];
    if (link) {
      // The bone is where the part is, less the part's offset on it.
      const Transform& part = *link->part;
      // The part sits at the bone's place times the offset, which is undone here, rotation first
      // because the position needs it. With no rotation, a part at height 1 with an offset of 0.2
      // puts its bone at 0.8.
      out.rotation = part.localRotation() * glm::inverse(link->offset.rotation);
      out.position = part.localPosition() - out.rotation * link->offset.position;
      continue;
    }
    const Bone& bone = skeleton->bone(b);
    if (bone.parent < 0) {
      out = {bone.position, bone.rotation};
      continue;
    }
    // The parent's entry is already filled in, since Skeleton keeps parents at lower indices.
    const BoneTransform& up = model[static_cast<std::size_t>(bone.parent)];
    out = {up.position + up.rotation * bone.position, up.rotation * bone.rotation};
  }
}

void RagdollPose::lateUpdate() {
  readParts(model_);
  if (SkinnedMeshRenderer* r = renderer.get()) toMatrices(model_, r->bonePose);
}

}  // namespace rw
