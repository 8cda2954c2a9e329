#pragma once
// The player's movement as combat sees it: the capsule the player stands in,
// the crouched and prone flags and the lean collider's object. Walking,
// jumping and climbing come with the player controller.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class CapsuleCollider;
class SceneObject;

class PlayerMover final : public Component {
 public:
  Ref<CapsuleCollider> capsule;
  bool crouched = false;
  bool prone = false;
  Ref<SceneObject> leanCollider;  // the collider that peeks round corners

  // The capsule's full height; 2 when there is no capsule.
  float capsuleHeight() const;

  void awake() override;
};

}  // namespace rw
