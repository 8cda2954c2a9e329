#pragma once
// A skeleton as engine data: bones with a parent and a rest place, parents
// listed before their children, so a pose is composed in one pass down the
// list. Made once by a generator and shared by every character that uses it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace rw {

struct Bone {
  std::string name;
  int parent = -1;                     // an earlier bone; -1 for the root
  Vec3 position{0};                    // rest place in the parent's frame
  Quat rotation{1, 0, 0, 0};           // rest turn in the parent's frame
};

class Skeleton {
 public:
  // Bones whose parent does not come before them are made roots, so a
  // mistake in a generator shows as a loose bone rather than a bad read.
  explicit Skeleton(std::vector<Bone> bones);

  int boneCount() const { return static_cast<int>(bones_.size()); }
  const Bone& bone(int index) const { return bones_[static_cast<std::size_t>(index)]; }
  const std::vector<Bone>& bones() const { return bones_; }
  // The bone of that name, or -1.
  int find(std::string_view name) const;
  // True when `bone` is `ancestor` or lies below it.
  bool isWithin(int bone, int ancestor) const;

 private:
  std::vector<Bone> bones_;
};

using SkeletonHandle = std::shared_ptr<const Skeleton>;

}  // namespace rw
