/*
 * Ties a bullet hole to the collider beneath it and, when it is not pooled, ages it until it is
 * destroyed. The pool or another caller must place the hole first and then call AttachToParent,
 * which probes from the current pose.
 */
#include "combat/BulletHole.h"

#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"

namespace rw {

namespace {

Renderer* decalOf(const Ref<SceneObject>& mesh) {
  SceneObject* o = mesh.get();
  return o ? o->getComponent<Renderer>() : nullptr;
}

// Linear in all four channels: t = 0 gives a and t = 1 gives b. The caller clamps t.
Color blend(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void BulletHole::start() {
  timer = 0;
  if (Renderer* decal = decalOf(bulletHoleMesh)) {
    // The target is the decal's own colour with zero alpha, so fading changes its opacity and not
    // its hue.
    targetColor = decal->instanceMaterial()->color;
    targetColor.a = 0;
  }
}

void BulletHole::update() {
  if (!usePooling) FadeAndDieOverTime();
}

void BulletHole::FadeAndDieOverTime() {
  const float dt = world().time().deltaTime();
  timer += dt;
  if (timer >= startFadeTime)
    if (Renderer* decal = decalOf(bulletHoleMesh)) {
      Material own = decal->instanceMaterial();
      own->color = blend(own->color, targetColor, math::clamp01(fadeRate * dt));
    }
  // Kept outside the fade branch so that a hole with no decal still goes at the end of its
  // lifetime.
  if (timer >= lifetime) world().destroy(sceneObject());
}

void BulletHole::AttachToParent() {
  // The decal sits a little above the surface; a hole without one probes
  // from its own place.
  SceneObject* mesh = bulletHoleMesh.get();
  const Transform& probe = mesh ? mesh->transform() : transform();
  const std::optional<PhysicsHit> under = Physics::raycast(world(), probe.position(), -probe.up(), kSurfaceProbe);
  if (under && under->collider) {
    transform().setParent(&under->collider->transform(), true);
    return;
  }
  // With no surface in reach the hole would float, so it is destroyed, pooled or not.
  world().destroy(sceneObject());
}

}  // namespace rw
