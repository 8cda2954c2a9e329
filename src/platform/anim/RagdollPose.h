#pragma once
// The pose of a body that physics moves: each frame after the updates, the
// bones that ride a physics part take that part's place (parts are children
// of this object, so their local pose is the model pose) and the others
// keep their rest place on their parent. The SkinnedMeshRenderer on the
// object draws the result. A part that is gone (a head shot off) leaves its
// bone to follow its parent.
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class SkinnedMeshRenderer;

class RagdollPose final : public Component {
 public:
  SkeletonHandle skeleton;
  std::vector<BoneLink> parts;
  Ref<SkinnedMeshRenderer> renderer;  // found on the object when left empty

  // Takes the skeleton of the animated body it replaces, and each part's
  // bone and offset from that body's link of the same name, so a corpse
  // of any height keeps the shape of the zombie it was.
  void takeOver(const Animator& from);
  // The model pose from the parts, as lateUpdate draws it.
  void readParts(std::vector<BoneTransform>& model) const;

  void awake() override;
  void lateUpdate() override;

 private:
  std::vector<BoneTransform> model_;
};

}  // namespace rw
