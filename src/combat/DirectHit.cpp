/*
 * Passes a direct hit on to whichever damage components sit on the struck object itself, always as
 * the player's and never as an explosion; an object without them is left alone.
 */
#include "combat/DirectHit.h"

#include "combat/CharacterDamage.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/shooter/ExplosiveProp.h"
#include "platform/shooter/HitZone.h"

namespace rw {

void hurtExplosiveProp(SceneObject& struck) {
  if (ExplosiveProp* prop = struck.getComponent<ExplosiveProp>()) prop->applyDamage(kExplosivePropHitDamage);
}

void hurtZombieStruck(SceneObject& struck, float damage, const Vec3& direction, const Vec3& from,
                      Transform& attacker) {
  if (CharacterDamage* zombie = struck.getComponent<CharacterDamage>()) {
    Log::info("Character Damage");
    zombie->ApplyDamage(damage, direction, from, &attacker, true, false, nullptr, 0);
  }
  // Tested apart from the body, not as an alternative: an object carrying both components gets
  // both calls.
  if (HitZone* zone = struck.getComponent<HitZone>()) {
    Log::info("Location Damage");
    zone->ApplyDamage(damage, direction, from, &attacker, true, false);
  }
}

}  // namespace rw
