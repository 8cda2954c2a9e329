#pragma once
// A sound its object makes the first time it lands on something: a spent
// case ringing on the floor.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace rw {

class ClinkOnLanding final : public Component {
 public:
  AudioClip clip;
  float volume = 0.5f;

  void onCollisionEnter(const Collision& collision) override;
  bool landed() const { return landed_; }

 private:
  bool landed_ = false;
};

}  // namespace rw
