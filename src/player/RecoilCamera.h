#pragma once
// The camera-recoil component of the player: it takes the kick the player
// controller sends with "dorecoil" when the player is hurt, and plays it out
// as a jolt of the view upwards that settles back. The look that owns the
// camera's rotation adds `pitchOffset()` on top of its own pitch.
#include "platform/core/Component.h"

namespace rw {

class RecoilCamera final : public Component {
 public:
  float degreesPerPoint = 0.05f;  // view jolt per point of kick
  float maxJolt = 6;              // degrees
  float settleRate = 8;           // the jolt halves in ln 2 / settleRate seconds
  float lastKick = 0;
  int kicks = 0;

  void dorecoil(float amount);
  // Degrees the view is thrown up by now.
  float pitchOffset() const { return jolt_; }

  void update() override;
  const MessageTable* messages() const override;

 private:
  float jolt_ = 0;
};

}  // namespace rw
