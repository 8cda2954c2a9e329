#pragma once
// The collider the player peeks round corners with: hits on it hurt the
// player's body.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class PlayerBody;

class LeanHitZone final : public Component {
 public:
  Ref<PlayerBody> body;
  void applyDamage(float damage);
  void awake() override;
};

}  // namespace rw
