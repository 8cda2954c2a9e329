#pragma once
// What a round or a projectile does to what it struck, beyond the health
// message: an explosive prop takes a fixed blow, and a zombie (its body or
// the limb it met) takes the player's damage, each logged as the game logs
// it ("Character Damage", "Location Damage").
#include "platform/core/Math.h"

namespace rw {

class SceneObject;
class Transform;

// Damage every direct hit deals to an explosive prop.
inline constexpr float kExplosivePropHitDamage = 100;

void hurtExplosiveProp(SceneObject& struck);
void hurtZombieStruck(SceneObject& struck, float damage, const Vec3& direction, const Vec3& from,
                      Transform& attacker);

}  // namespace rw
