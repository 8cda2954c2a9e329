/*
 * Reuses a ring of bullet holes, moving the one at currentIndex to each new hit. VerifyBulletHole
 * refills an empty slot before it is used, and IncrementIndex then passes the turn on.
 */
#include "combat/BulletHolePool.h"

#include "combat/BulletHole.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace rw {

void BulletHolePool::start() {
  if (replacementBulletHole) return;
  Log::warning("The Replacement Bullet Hole for " + name() + " is null.  Please set this variable in the inspector.");
  replacementBulletHole = SpawnTemplate("Bullet Hole", [](World& w) -> SceneObject& { return w.createObject("Bullet Hole"); });
}

void BulletHolePool::PlaceBulletHole(Vec3 position, Quat rotation) {
  if (bulletHoles.empty()) return;  // a pool needs holes; an empty one marks nothing
  VerifyBulletHole();
  SceneObject* hole = bulletHoles[static_cast<std::size_t>(currentIndex)].get();
  if (hole) {
    // Detach from the old surface, set the new pose, then attach: AttachToParent casts its ray
    // from the pose set here, so it must come last.
    hole->transform().setParent(nullptr);
    hole->transform().setPosition(position);
    hole->transform().setRotation(rotation);
    BulletHole* marker = hole->getComponent<BulletHole>();
    if (!marker) marker = &hole->addComponent<BulletHole>();
    marker->AttachToParent();
  }
  // The turn passes even if the slot stayed empty, so one unfilled slot cannot block the rest.
  IncrementIndex();
}

void BulletHolePool::VerifyBulletHole() {
  Ref<SceneObject>& slot = bulletHoles[static_cast<std::size_t>(currentIndex)];
  if (slot || !replacementBulletHole) return;
  // The pool's own pose is only temporary when called from PlaceBulletHole, which moves the hole
  // straight after.
  slot = Ref<SceneObject>(replacementBulletHole.instantiate(world(), transform().position(), transform().rotation()));
}

void BulletHolePool::IncrementIndex() {
  currentIndex += 1;
  // With three holes the index runs 0, 1, 2, 0, which keeps it valid for the unchecked lookups
  // above.
  if (currentIndex >= static_cast<int>(bulletHoles.size())) currentIndex = 0;
}

}  // namespace rw
