/*
 * Adds signed health changes, negative for damage, and caps them at the maximum; death spawns the
 * chosen leftovers and destroys the object.
 */
#include "combat/Health.h"

#include "platform/core/World.h"

namespace rw {

const MessageTable* Health::messages() const {
  static const MessageTable table{{"ChangeHealth", bindMessage(&Health::ChangeHealth)}};
  return &table;
}

void Health::start() { currentHealth = startingHealth; }

// With canDie off, health may stay at or below zero. The dead flag keeps further hits from running
// Die again through here.
void Health::ChangeHealth(float amount) {
  currentHealth += amount;
  if (currentHealth <= 0 && !dead && canDie)
    Die();
  else if (currentHealth > maxHealth)
    currentHealth = maxHealth;
}

void Health::Die() {
  dead = true;
  const Vec3 position = transform().position();
  const Quat rotation = transform().rotation();
  // A template left empty in the editor spawns nothing rather than failing.
  if (replaceWhenDead && deadReplacement) deadReplacement.instantiate(world(), position, rotation);
  if (makeExplosion && explosion) explosion.instantiate(world(), position, rotation);
  if (isPlayer)
    if (SceneObject* cam = deathCam.get()) cam->setActive(true);
  world().destroy(sceneObject());
}

}  // namespace rw
