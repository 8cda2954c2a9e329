/*
 * Answers what an animator asks of its controller data: which bones an action covers, which flinch
 * clip a hit takes, which action a trigger starts. Only measureGaits writes to that data, so it
 * has to run before the controller is shared as const.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>

namespace rw {

void AnimatorController::measureGaits(const std::vector<int>& feet) {
  if (!skeleton) return;
  for (Gait& g : gaits)
    if (g.clip) g.groundSpeed = g.clip->groundSpeed(*skeleton, feet);
  // Sorted only once every speed is measured; a gait without a clip keeps the speed it had, and
  // equal speeds keep their order.
  std::stable_sort(gaits.begin(), gaits.end(), [](const Gait& a, const Gait& b) { return a.groundSpeed < b.groundSpeed; });
}

std::vector<float> AnimatorController::maskBelow(const std::vector<int>& roots) const {
  std::vector<float> mask(skeleton ? static_cast<std::size_t>(skeleton->boneCount()) : 0, 0.0f);
  for (std::size_t b = 0; b < mask.size(); ++b)
    for (const int root : roots)
      if (skeleton->isWithin(static_cast<int>(b), root)) mask[b] = 1;
  return mask;
}

const AnimationClip* AnimatorController::flinchFor(int bone) const {
  if (flinch.byBone.empty()) return nullptr;
  if (skeleton)
    for (int b = bone; b >= 0; b = skeleton->bone(b).parent)
      for (const auto& [answers, clip] : flinch.byBone)
        if (answers == b) return clip.get();
  // Reached for bone -1, without a skeleton, or when no bone up to the root has a clip.
  return flinch.byBone.front().second.get();
}

int AnimatorController::actionIndex(std::string_view trigger) const {
  for (std::size_t i = 0; i < actions.size(); ++i)
    if (actions[i].trigger == trigger) return static_cast<int>(i);
  return -1;
}

}  // namespace rw
