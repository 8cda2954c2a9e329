#pragma once
// A ladder: a trigger volume with a marker at its foot and one at its top.
// While the player's collider stays inside, every physics step hands the
// player controller the climbing direction, the point of the ladder line at
// the player's height and the ladder's facing; leaving ends the climb. The
// framework's mover, while it walks the player, is handed the same line.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace rw {

class Collider;
class Transform;

class Ladders final : public Component {
 public:
  Vec3 direction{0, 0, 0};
  Ref<Transform> ladderTop;
  Ref<Transform> ladderBottom;
  Vec3 wantedLadderposition{0, 0, 0};
  float ControllerY = 0;
  float lengthDiagonal = 0;
  Vec3 delta{0, 0, 0};
  float lengthB = 0;
  float wantedZ = 0;
  float wantedX = 0;

  void start() override;
  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;
};

}  // namespace rw
