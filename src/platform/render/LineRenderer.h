#pragma once
// A line strip through world positions, its width running from startWidth at
// the first point to endWidth at the last (beams, tracers), drawn as a
// camera-facing ribbon, hot in its core; with an additive material it adds
// light.
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Renderer.h"

namespace rw {

class LineRenderer final : public Renderer {
 public:
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  bool useWorldSpace = true;
  // How it looks: `glow` multiplies its light (above one it blooms, a beam),
  // `flicker` (0..1) makes its brightness and width crackle.
  float glow = 1;
  float flicker = 0;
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
