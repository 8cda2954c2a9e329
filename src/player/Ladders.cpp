#include "player/Ladders.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/shooter/PlayerMover.h"
#include "player/playercontroller.h"

namespace rw {

void Ladders::start() {
  if (ladderTop && ladderBottom) direction = glm::normalize(ladderTop->position() - ladderBottom->position());
}

void Ladders::onTriggerStay(Collider& other) {
  SceneObject& intruder = other.sceneObject();
  if (!intruder.compareTag("Player")) return;
  playercontroller* player = intruder.getComponent<playercontroller>();
  // The framework's player climbs the same line while his mover walks him.
  PlayerMover* mover = intruder.getComponent<PlayerMover>();
  if (mover && !mover->enabled()) mover = nullptr;
  if ((!player && !mover) || !ladderTop || !ladderBottom) return;

  const Vec3 foot = ladderBottom->position();
  const Vec3 top = ladderTop->position();
  ControllerY = other.transform().position().y;
  delta = top - foot;
  lengthDiagonal = std::sqrt(delta.x * delta.x + delta.z * delta.z);
  // Markers at one height give no height fraction: such a ladder holds the
  // player at its foot rather than sending him to a point at infinity.
  if (lengthDiagonal != 0 && top.y != foot.y) {
    // Along the ladder in proportion to the height between foot and top,
    // and on along the same line below the foot and above the top.
    lengthB = lengthDiagonal * (ControllerY - foot.y) / (top.y - foot.y);
    wantedZ = foot.z + (top.z - foot.z) * lengthB / lengthDiagonal;
    wantedX = foot.x + (top.x - foot.x) * lengthB / lengthDiagonal;
  } else {
    wantedZ = foot.z;
    wantedX = foot.x;
  }
  wantedLadderposition = Vec3(wantedX, ControllerY, wantedZ);

  if (player) {
    player->climbdirection = direction;
    player->climbladder = true;
    player->ladderposition = wantedLadderposition;
    player->ladderforward = -transform().forward();
  }
  if (mover) mover->holdLadder(direction, wantedLadderposition);
}

void Ladders::onTriggerExit(Collider& other) {
  SceneObject& intruder = other.sceneObject();
  if (!intruder.compareTag("Player")) return;
  if (playercontroller* player = intruder.getComponent<playercontroller>()) player->climbladder = false;
  if (PlayerMover* mover = intruder.getComponent<PlayerMover>()) mover->leaveLadder();
}

}  // namespace rw
