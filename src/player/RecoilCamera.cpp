#include "player/RecoilCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"

namespace rw {

void RecoilCamera::dorecoil(float amount) {
  lastKick = amount;
  ++kicks;
  // Blows that land together add up, but never past a jolt that hides the aim.
  jolt_ = std::min(maxJolt, jolt_ + std::max(0.0f, amount) * degreesPerPoint);
}

void RecoilCamera::update() {
  const float dt = world().time().deltaTime();
  if (dt > 0) jolt_ *= std::exp(-settleRate * dt);
}

const MessageTable* RecoilCamera::messages() const {
  static const MessageTable table{{"dorecoil", bindMessage(&RecoilCamera::dorecoil)}};
  return &table;
}

}  // namespace rw
