/*
 * Stores the bones and answers lookups by name and by descent. The constructor leaves every parent
 * index below its bone's own, so walks up the chain, as in isWithin, must end.
 */
#include "platform/anim/Skeleton.h"

namespace rw {

Skeleton::Skeleton(std::vector<Bone> bones) : bones_(std::move(bones)) {
  for (std::size_t i = 0; i < bones_.size(); ++i)
    if (bones_[i].parent >= static_cast<int>(i)) bones_[i].parent = -1;
}

int Skeleton::find(std::string_view name) const {
  // With duplicate names the first bone wins.
  for (std::size_t i = 0; i < bones_.size(); ++i)
    if (bones_[i].name == name) return static_cast<int>(i);
  return -1;
}

bool Skeleton::isWithin(int bone, int ancestor) const {
  for (int b = bone; b >= 0; b = bones_[static_cast<std::size_t>(b)].parent)
    if (b == ancestor) return true;
  return false;
}

}  // namespace rw
