#pragma once
// A thrown hand grenade: it flies on its own ballistic arc from the velocity
// the "Throw" message gives it, drops to rest on what it meets and, when its
// fuse has burnt, bursts with a blast that hurts zombies, props and the
// player alike, then goes.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/scene/SpawnTemplate.h"
#include "platform/shooter/Blast.h"

namespace rw::content {

class HandGrenade final : public Component {
 public:
  float fuse = 2.2f;
  float gravity = 18;
  BlastSettings blast{6, 160, 10};
  std::uint32_t collideMask = 1;  // what stops its flight: the arena's own layer
  Vec3 velocity{0, 0, 0};

  void Throw(Vec3 startVelocity);
  bool burst() const { return burst_; }

  void update() override;
  const MessageTable* messages() const override;

 private:
  void explode();
  float burning_ = 0;
  bool resting_ = false;
  bool burst_ = false;
};

SpawnTemplate handGrenadeTemplate();

}  // namespace rw::content
