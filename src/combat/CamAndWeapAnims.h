#pragma once
// Four animated offsets the camera rig adds to the camera and the weapon
// (position and angle of each). Animations or the editor move them; the
// game's code only reads them.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace rw {

class CamAndWeapAnims final : public Component {
 public:
  Vec3 camPosAnim{0, 0, 0};
  Vec3 camAngleAnim{0, 0, 0};
  Vec3 weapPosAnim{0, 0, 0};
  Vec3 weapAngleAnim{0, 0, 0};
};

}  // namespace rw
