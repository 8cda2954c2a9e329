/*
 * Runs one blast as a routine started from awake. It gathers the colliders in range once, then
 * sends damage, then shakes cameras and collects bodies, and pushes those last, after the damage
 * has had its effect.
 */
#include "combat/Explosion.h"

#include <algorithm>
#include <vector>

#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/shooter/Vibration.h"

namespace rw {

void Explosion::awake() { startRoutine(blast()); }

Routine Explosion::blast() {
  co_await nextFrame();
  const Vec3 centre = transform().position();
  // Held as Refs because the damage messages may destroy objects that are still waiting in the
  // list.
  std::vector<Ref<Collider>> reached;
  for (Collider* c : Physics::overlapSphere(world(), centre, explosionRadius)) reached.emplace_back(c);
  auto distanceTo = [&](const Collider& c) {
    return std::max(glm::distance(centre, c.transform().position()), kMinimumDistance);
  };

  if (causeDamage)
    for (const Ref<Collider>& ref : reached) {
      Collider* c = ref.get();
      if (!c) continue;  // gone with an earlier victim
      // Damage 10 at distance 4 gives 2.5; at 0.05 the distance counts as 0.1 and gives 100. It is
      // sent once per collider.
      const float amount = damage / distanceTo(*c);
      sendMessageUpwards(c->sceneObject(), "ChangeHealth", -amount);
      if (shooterAISupport) sendMessageUpwards(c->sceneObject(), "Damage", amount);
    }

  std::vector<Ref<Rigidbody>> bodies;
  for (const Ref<Collider>& ref : reached) {
    Collider* c = ref.get();
    if (!c) continue;
    // Several colliders can share one body; it is listed once so the force is applied once.
    if (Rigidbody* body = c->attachedRigidbody())
      if (std::none_of(bodies.begin(), bodies.end(), [&](const Ref<Rigidbody>& b) { return b.get() == body; }))
        bodies.emplace_back(body);
    if (shakeCamera)
      if (Vibration* shake = c->sceneObject().getComponentInChildren<Vibration>()) {
        const float v = 1 / (distanceTo(*c) * cameraShakeViolence);
        shake->StartShakingRandom(-v, v, -v, v);
      }
  }
  for (const Ref<Rigidbody>& ref : bodies)
    if (Rigidbody* body = ref.get())
      body->addExplosionForce(explosionForce, centre, explosionRadius, 1, ForceMode::Impulse);
}

}  // namespace rw
