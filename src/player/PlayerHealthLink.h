#pragma once
// While the game's own player controller walks the player, its thousand
// regenerating hit points are the player's health. The body the zombies
// strike, whose death the level's failure path waits for, keeps step with
// it: a hit the body takes reaches the controller as pain (a camera kick, a
// pain sound), a heal or a revive of the body lifts the controller, and the
// body's hit points are the controller's over `pointsPerBodyPoint`, so the
// controller's regeneration and fall damage show on the body. When they run
// out the body dies and the controller is held off, before it could throw
// the player away: the level's failure panel, with its revive, takes over.
//
// Put it on the player's object before the controller, so it runs first.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class PlayerBody;
class playercontroller;

class PlayerHealthLink final : public Component {
 public:
  Ref<PlayerBody> body;
  Ref<playercontroller> controller;
  float pointsPerBodyPoint = 10;

  void update() override;

 private:
  void follow(PlayerBody& b, playercontroller& c);
  bool linked_ = false;       // the controller's health has been taken from the body
  bool heldByDeath_ = false;  // the controller is off because the body died
  float lastBody_ = 0;        // the body's hit points as last set from the controller
};

}  // namespace rw
