/*
 * Makes a death count once: the flag is set before the kill is reported, so a repeated call does
 * nothing.
 */
#include "content/levels/StandInZombie.h"

#include "level/GameManager.h"
#include "level/ScoreScript.h"
#include "platform/core/World.h"

namespace rw::content {

void StandInZombie::die() {
  if (dead_) return;
  dead_ = true;
  if (GameManager* gm = GameManager::instance()) gm->CheckZombie();
  ScoreScript::addCoins(coinValue);
  world().destroy(sceneObject());
}

}  // namespace rw::content
