#pragma once
// Puts anything that enters its 2D trigger back at a fixed point (its
// rotation unchanged).
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class Collider2D;
class Transform;

class Respawn final : public Component {
 public:
  Ref<Transform> RespawnNode;

  void onTriggerEnter2D(Collider2D& other) override;
};

}  // namespace rw
