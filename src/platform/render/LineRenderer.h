#pragma once
// A line strip through world positions, its width running from startWidth at
// the first point to endWidth at the last (beams, tracers).
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Renderer.h"

namespace rw {

class LineRenderer final : public Renderer {
 public:
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  bool useWorldSpace = true;
  int positionCount() const { return static_cast<int>(points_.size()); }
  void setPositionCount(int n) { points_.resize(n < 0 ? 0 : static_cast<std::size_t>(n), Vec3(0)); }
  void setPosition(int index, const Vec3& p) {
    if (index >= 0 && index < positionCount()) points_[static_cast<std::size_t>(index)] = p;
  }
  Vec3 getPosition(int index) const {
    return index >= 0 && index < positionCount() ? points_[static_cast<std::size_t>(index)] : Vec3(0);
  }
  const std::vector<Vec3>& points() const { return points_; }

  void onEnable() override;
  void onDisable() override;

 private:
  std::vector<Vec3> points_;
};

}  // namespace rw
