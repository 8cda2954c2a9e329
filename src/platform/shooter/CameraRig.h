#pragma once
// The framework player's camera: "Mouse X" turns the body about the vertical
// axis, "Mouse Y" tilts the camera up and down within its look limits. The
// camera animation's offsets (position x and y, all three angles) are added
// on top each frame; the camera's own position stays free for others to
// move. Holding "Fire2" aims: the camera on the rig's object narrows to
// `aimFieldOfView`, and the look slows in step so the aim stays as steady
// on screen.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace rw {

class Transform;

class CameraRig final : public Component {
 public:
  Ref<Transform> body;     // turned by "Mouse X"; the rig's parent when unset
  float sensitivity = 2;   // degrees per unit of look axis
  float minPitch = -80;    // look limits, degrees; up is positive
  float maxPitch = 80;
  float pitch = 0;
  float aimFieldOfView = 40;  // degrees, while "Fire2" is held
  float aimSpeed = 240;       // degrees of field of view a second of real time
  // Fills the animated offsets of this frame (the camera animation wires
  // itself here); none when unset.
  std::function<void(Vec3& position, Vec3& angles)> animatedOffsets;

  // Whether the rig aimed this frame ("Fire2" held while the clock runs):
  // what the held gun's aim pose follows.
  bool aiming() const { return aiming_; }

  void start() override;
  void update() override;
  void onDisable() override;

 private:
  // The mouse is captured for looking while the game clock runs and let go
  // while it stands (pause and result panels need the pointer).
  void followClock();
  // Eases the camera's field of view towards the aimed or the resting one
  // and returns the look's scale for it.
  float followAim(bool aiming);
  bool clockRan_ = false;
  bool aiming_ = false;
  Vec3 appliedOffset_{0, 0, 0};  // this frame's animated position offset, taken off again next frame
  float ownYaw_ = 0;  // when the rig has no body to turn
  float restFieldOfView_ = 0;  // the camera's own, taken at start
};

}  // namespace rw
