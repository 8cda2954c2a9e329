#pragma once
// A mine: it detonates when a zombie or the player steps on its trigger, or
// when anything hurts it, whatever the amount. Its blast names no attacker.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/scene/SpawnTemplate.h"
#include "platform/shooter/Blast.h"

namespace rw {

class LandMine final : public Component {
 public:
  BlastSettings blast{4, 200, 15};
  SpawnTemplate explosionEffect;
  AudioClip explosionSound;

  void applyDamage(float damage);
  void detonate();
  bool detonated() const { return detonated_; }

  void onTriggerEnter(Collider& other) override;

 private:
  bool detonated_ = false;
};

}  // namespace rw
