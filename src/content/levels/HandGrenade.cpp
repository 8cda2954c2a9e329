/*
 * Flies a grenade by its own arithmetic each frame, with a ray along the step in place of a
 * simulated body. Throw sets the velocity, update moves the grenade and counts the fuse, and
 * explode ends it. The fuse runs from the first update, thrown or not, and goes on while the
 * grenade rests.
 */
#include "content/levels/HandGrenade.h"

#include <glm/geometric.hpp>

#include "content/art/GunModels.h"
#include "content/combat/CombatEffects.h"
#include "content/sound/SoundLibrary.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/shooter/PlayClipAt.h"

namespace rw::content {

namespace {
constexpr float kRadius = 0.08f;
}

const MessageTable* HandGrenade::messages() const {
  static const MessageTable table{{"Throw", bindMessage(&HandGrenade::Throw)}};
  return &table;
}

// The fuse is not reset, so a second throw flies only for the time that is left.
void HandGrenade::Throw(Vec3 startVelocity) {
  velocity = startVelocity;
  resting_ = false;
}

void HandGrenade::update() {
  // Guards against a second blast should update run again after explode.
  if (burst_) return;
  const float dt = world().time().deltaTime();
  if (dt <= 0) return;
  burning_ += dt;
  if (!resting_) {
    velocity.y -= gravity * dt;
    const Vec3 from = transform().position();
    const Vec3 step = velocity * dt;
    const float length = glm::length(step);
    // The step is divided by its length for the ray's direction, so a length near zero has to be
    // left out.
    if (length > 1e-6f) {
      // The ray reaches one radius beyond the step, so the grenade's surface meets the wall and
      // not its centre.
      const auto hit = Physics::raycast(world(), from, step / length, length + kRadius, collideMask);
      if (hit) {
        // It stops where it meets the ground or a wall; grenades do not bounce far.
        transform().setPosition(hit->point + hit->normal * kRadius);
        // A normal with y above 0.5, a slope of less than 60 degrees, counts as ground and ends
        // the flight. Anything steeper, or a ceiling, throws it back with three tenths of its
        // speed: 10 becomes 3.
        resting_ = hit->normal.y > 0.5f;
        velocity = resting_ ? Vec3(0) : math::reflect(velocity, hit->normal) * 0.3f;
      } else {
        transform().setPosition(from + step);
      }
    }
  }
  if (burning_ >= fuse) explode();
}

void HandGrenade::explode() {
  burst_ = true;
  const Vec3 at = transform().position();
  Blast::detonate(world(), at, blast, nullptr, &sceneObject());
  playClipAt(world(), sound::clip("GrenadeBlast"), at);
  explosionEffectTemplate(blast.radius).instantiate(world(), at, math::identity());
  world().destroy(sceneObject());
}

SpawnTemplate handGrenadeTemplate() {
  return SpawnTemplate("HandGrenade", [](World& world) -> SceneObject& {
    SceneObject& g = world.createObject("HandGrenade");
    auto& body = g.addComponent<MeshRenderer>();
    body.asset = grenadeMesh();
    body.setMaterial(makeMaterial("GrenadeMetal", Color::white()));
    g.addComponent<HandGrenade>();
    return g;
  });
}

}  // namespace rw::content
