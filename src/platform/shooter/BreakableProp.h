#pragma once
// A prop that breaks when hurt enough (a crate, a window): it leaves its
// broken version in its place and goes.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/scene/SpawnTemplate.h"

namespace rw {

class BreakableProp final : public Component {
 public:
  float hitPoints = 50;
  SpawnTemplate brokenVersion;
  AudioClip breakSound;

  void applyDamage(float damage);
  bool broken() const { return broken_; }

 private:
  bool broken_ = false;
};

}  // namespace rw
