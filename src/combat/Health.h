#pragma once
// Hit points for any damageable scene object (crates, barrels, wrecks). It
// takes the "ChangeHealth" messages of guns, projectiles and explosions and,
// when the hit points run out, leaves a wreck or an explosion and goes.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene/SpawnTemplate.h"

namespace rw {

class SceneObject;

class Health final : public Component {
 public:
  bool canDie = true;
  float startingHealth = 100;
  float maxHealth = 100;
  float currentHealth = 0;
  bool replaceWhenDead = false;
  SpawnTemplate deadReplacement;
  bool makeExplosion = false;
  SpawnTemplate explosion;
  bool isPlayer = false;
  Ref<SceneObject> deathCam;
  bool dead = false;

  void ChangeHealth(float amount);
  void Die();

  void start() override;
  const MessageTable* messages() const override;
};

}  // namespace rw
