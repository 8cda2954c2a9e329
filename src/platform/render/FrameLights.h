#pragma once
// The lights a frame is lit by: one main directional light (the sun), the
// ambient light, and the point and spot lights nearest the camera (a
// forward renderer lights every pixel with a fixed handful). Worked out from
// the render scene once a frame, headless like the rest of the model.
#include <vector>

#include "platform/core/Math.h"

namespace rw {

class RenderScene;

struct LocalLight {
  Vec3 position{0};
  float range = 10;
  Vec3 color{1};            // linear, times the intensity
  Vec3 direction{0, 0, 1};  // a spot's axis
  float cosHalfAngle = -2;  // below -1: a point light
};

struct FrameLights {
  static constexpr int kMaxLocal = 8;

  Vec3 sunDirection{0.3f, 0.8f, -0.5f};  // towards the sun, unit length
  Vec3 sunColor{0};
  Vec3 ambient{0.32f, 0.33f, 0.36f};
  bool hasSun = false;
  std::vector<LocalLight> local;  // nearest first, at most kMaxLocal

  // The strongest directional light is the sun; lights with no intensity
  // are left out. A scene with no lights at all still shows its shapes.
  static FrameLights choose(const RenderScene& scene, const Vec3& eye);
  int count() const { return int(local.size()) + (hasSun ? 1 : 0); }
};

}  // namespace rw
