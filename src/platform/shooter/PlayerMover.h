#pragma once
// The player's movement as combat sees it: the capsule the player stands in,
// the crouched and prone flags and the lean collider's object.
//
// It also walks the framework's player: "Horizontal" and "Vertical" move it
// along the yaw of `view` (the object's own when unset), holding "Run"
// runs while standing, "Jump" jumps from the ground, "Crouch" toggles
// crouching (standing up only where the standing capsule fits), all on the
// object's character controller, whose stance the capsule collider follows.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace rw {

class CapsuleCollider;
class CharacterController;
class SceneObject;
class Transform;

class PlayerMover final : public Component {
 public:
  Ref<CapsuleCollider> capsule;
  bool crouched = false;
  bool prone = false;
  Ref<SceneObject> leanCollider;  // the collider that peeks round corners

  // The capsule's full height; 2 when there is no capsule.
  float capsuleHeight() const;

  void awake() override;

  // --- walking
  Ref<CharacterController> controller;  // the object's own unless set
  Ref<Transform> view;                  // whose yaw steers
  float walkSpeed = 4.5f;
  float runSpeed = 7;
  float crouchSpeed = 2;
  float jumpSpeed = 6;
  float gravity = 20;
  float standingHeight = 2;
  float crouchingHeight = 1.2f;

  bool grounded() const;

  // --- ladders: a ladder's volume hands the mover its climbing direction
  // and the point of its line at the player's height while he is inside,
  // and lets go when he leaves. On a ladder and off the ground (a jump gets
  // him on), "Vertical" climbs along the line, pulled onto it, with no
  // gravity; on the ground he walks as ever.
  float climbSpeed = 2;
  void holdLadder(const Vec3& direction, const Vec3& pointAtHeight);
  void leaveLadder() { onLadder_ = false; }
  bool climbing() const { return onLadder_ && !grounded(); }

  void start() override;
  void update() override;

 private:
  void setStance(bool crouch);
  bool roomToStand() const;
  float verticalSpeed_ = 0;
  bool onLadder_ = false;
  Vec3 ladderDirection_{0, 1, 0};
  Vec3 ladderPoint_{0, 0, 0};
};

}  // namespace rw
