#pragma once
// The camera-recoil component of the player: it takes the kick the player
// controller sends with "dorecoil" when the player is hurt. It keeps the kick
// for the camera to play out; the camera motion belongs to the second weapon
// family and is not written yet.
#include "platform/core/Component.h"

namespace rw {

class RecoilCamera final : public Component {
 public:
  float lastKick = 0;
  int kicks = 0;

  void dorecoil(float amount);
  const MessageTable* messages() const override;
};

}  // namespace rw
