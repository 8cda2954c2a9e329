#pragma once
// A prop that explodes when hurt enough (a fuel barrel): its blast hurts
// zombies, the player and other explosive props around it and throws bodies.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/scene/SpawnTemplate.h"
#include "platform/shooter/Blast.h"

namespace rw {

class ExplosiveProp final : public Component {
 public:
  float hitPoints = 100;
  BlastSettings blast;
  SpawnTemplate explosionEffect;
  AudioClip explosionSound;

  void applyDamage(float damage);
  void detonate();
  bool exploded() const { return exploded_; }

 private:
  bool exploded_ = false;
};

}  // namespace rw
