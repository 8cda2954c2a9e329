#pragma once
// A camera shake: each request draws a random offset and tilt within the
// given ranges and plays it out over `duration`, fading to rest. The shaken
// transform is the object's own (a child of the camera rig).
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace rw {

class Vibration final : public Component {
 public:
  float duration = 0.4f;

  void StartShakingRandom(float minDistance, float maxDistance, float minRotationAmount, float maxRotationAmount);

  bool shaking() const { return left_ > 0; }
  int shakeCount() const { return shakes_; }
  // The latest request's drawn amounts.
  Vec3 lastOffset() const { return offset_; }
  Vec3 lastTilt() const { return tilt_; }

  void awake() override;
  void update() override;

 private:
  void apply(float weight);
  Vec3 restPosition_{0, 0, 0};
  Quat restRotation_{1, 0, 0, 0};
  Vec3 offset_{0, 0, 0};
  Vec3 tilt_{0, 0, 0};
  float left_ = 0;
  int shakes_ = 0;
};

}  // namespace rw
