/*
 * Deals a blast in two passes over the colliders found in the radius: first damage, then the push.
 * Damage can destroy objects that come later in the list, so colliders and the attacker are held
 * through Ref and looked up again at each use. Lists of what was already hit keep a victim with
 * several colliders from being hurt or thrown once per collider. These lists belong to one call,
 * so a separate blast can hurt the same victims again.
 */
#include "platform/shooter/Blast.h"

#include <algorithm>
#include <vector>

#include "platform/core/World.h"
#include "platform/routine/Message.h"
#include "platform/scene/SpawnTemplate.h"
#include "platform/shooter/PlayClipAt.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/shooter/DamageReceiver.h"
#include "platform/shooter/BreakableProp.h"
#include "platform/shooter/ExplosiveProp.h"
#include "platform/shooter/FallingProp.h"
#include "platform/shooter/HitZone.h"
#include "platform/shooter/LandMine.h"
#include "platform/shooter/PlayerBody.h"
#include "platform/shooter/ZombieBrain.h"

namespace rw {

namespace {

// True the first time an item is met, and false for null, so a failed component lookup can be
// passed straight in. Components and scene objects share a list as plain Object addresses.
template <class T>
bool once(std::vector<const Object*>& seen, const T* item) {
  if (!item || std::find(seen.begin(), seen.end(), item) != seen.end()) return false;
  seen.push_back(item);
  return true;
}

DamageReceiver* zombieOf(SceneObject& object) {
  // The parent chain is tried first. A hit zone outside that chain still leads to its zombie
  // through the brain it refers to.
  if (DamageReceiver* own = object.getComponentInParent<DamageReceiver>()) return own;
  if (HitZone* zone = object.getComponent<HitZone>())
    if (ZombieBrain* brain = zone->brain.get()) return brain->sceneObject().getComponent<DamageReceiver>();
  return nullptr;
}

}  // namespace

float Blast::damageAt(const BlastSettings& blast, float distance) {
  // Keeps a zero radius from being divided by. With radius 6 and damage 150, a distance of 3 gives
  // 75, and 6 or more gives 0.
  if (blast.radius <= 0) return 0;
  return blast.damage * std::clamp(1 - distance / blast.radius, 0.0f, 1.0f);
}

void Blast::detonate(World& world, const Vec3& centre, const BlastSettings& blast, Transform* attacker,
                     const SceneObject* source) {
  Ref<Transform> attackerRef(attacker);
  std::vector<Ref<Collider>> reached;
  for (Collider* c : Physics::overlapSphere(world, centre, blast.radius, kAllLayers)) reached.emplace_back(c);

  std::vector<const Object*> hurt, pushed;
  for (const Ref<Collider>& ref : reached) {
    Collider* collider = ref.get();
    if (!collider) continue;  // an earlier victim's death took it
    SceneObject& object = collider->sceneObject();
    // The source is skipped along with its children, so an explosive does not damage itself.
    if (source && (&object == source || object.transform().isChildOf(source->transform()))) continue;
    // Distance is taken to the object's position, not to the nearest point of its collider. A
    // large object can therefore be reached and still get 0.
    const Vec3 at = object.transform().position();
    const float amount = damageAt(blast, glm::distance(centre, at));
    // An object at the very centre has no direction, and normalizing a zero vector would give
    // invalid numbers.
    const Vec3 away = glm::length(at - centre) > 1e-5f ? glm::normalize(at - centre) : Vec3(0);
    // The first collider met settles the amount for the whole zombie; later ones are ignored even
    // if they are nearer.
    if (DamageReceiver* zombie = zombieOf(object); once(hurt, zombie))
      zombie->ApplyDamage(amount, away, centre, attackerRef.get(), false, true, nullptr, 0);
    if (PlayerBody* player = object.getComponentInParent<PlayerBody>(); once(hurt, player))
      player->applyDamage(amount, attackerRef.get(), false);
    // Props are looked up on the collider's own object only, not on its parents.
    if (ExplosiveProp* prop = object.getComponent<ExplosiveProp>(); once(hurt, prop)) prop->applyDamage(amount);
    if (BreakableProp* prop = object.getComponent<BreakableProp>(); once(hurt, prop)) prop->applyDamage(amount);
    if (FallingProp* prop = object.getComponent<FallingProp>(); once(hurt, prop)) prop->applyDamage(amount);
    if (LandMine* mine = object.getComponent<LandMine>(); once(hurt, mine)) mine->applyDamage(amount);
    // Whatever keeps hit points of its own hears of it by name, as from a gun.
    if (collider && once(hurt, &object)) sendMessageUpwards(object, "ChangeHealth", -amount);
  }
  // The push comes after all the damage, so colliders destroyed by then are left out.
  for (const Ref<Collider>& ref : reached) {
    Collider* collider = ref.get();
    Rigidbody* body = collider ? collider->attachedRigidbody() : nullptr;
    if (once(pushed, body)) body->addExplosionForce(blast.force, centre, blast.radius, 1, ForceMode::Impulse);
  }
}

void Blast::explodeAndRemove(SceneObject& explosive, const SpawnTemplate& effect, const AudioClip& sound,
                             const BlastSettings& blast, Transform* attacker) {
  World& world = explosive.world();
  // Copied once, so the effect, the sound and the blast share the same point.
  const Vec3 centre = explosive.transform().position();
  if (effect) effect.instantiate(world, centre, math::identity());
  playClipAt(world, sound, centre);
  detonate(world, centre, blast, attacker, &explosive);
  // Destroyed last, because the blast still compares colliders with it.
  world.destroy(explosive);
}

}  // namespace rw
