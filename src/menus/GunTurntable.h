#pragma once
// Turns a gun on the showroom's stage about its upright axis, steadily and
// in real time (a menu may stand at time scale 0). While the gun has only a
// picture, the picture narrows and widens as the gun would turning.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class Image;

class GunTurntable final : public Component {
 public:
  // Editor values.
  Ref<Image> Picture;
  float DegreesPerSecond = 45;

  // The turn so far, in degrees from side-on with the muzzle to the right.
  float angle() const { return angle_; }

  void start() override;
  void update() override;

 private:
  void pose();
  float angle_ = 20;  // a three-quarter view to begin with
};

}  // namespace rw
