/*
 * Leaves the visible and audible traces of the player's rounds in the world. start() subscribes to
 * shot reports and severed limbs; onShot() then sends each report to hitZombie() or hitSurface().
 * Surface hits look up their effect, sound and hole pool by tag, while wounds and blood splashes
 * become decals that keepMark() limits in number.
 */
#include "combat/ShotImpacts.h"

#include <algorithm>

#include "combat/BulletHolePool.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Decal.h"
#include "platform/shooter/FeedbackHooks.h"
#include "platform/shooter/PlayClipAt.h"
#include "platform/shooter/ShotReports.h"
#include "platform/shooter/SurfaceRotation.h"

namespace rw {

void ShotImpacts::start() {
  const Ref<ShotImpacts> self(*this);
  ShotReports::of(world()).listen(*this, [self](const ShotReport& shot) {
    if (ShotImpacts* s = self.get()) s->onShot(shot);
  });
  FeedbackHooks& hooks = FeedbackHooks::of(world());
  // The handler already on the hook is kept and called first, as assigning a new one would
  // otherwise silence it.
  hooks.limbHit = [self, before = hooks.limbHit](const LimbHit& hit) {
    if (before) before(hit);
    if (ShotImpacts* s = self.get(); s && hit.severed) s->limbTakenOff(hit.position);
  };
}

void ShotImpacts::limbTakenOff(const Vec3& at) {
  ++bleeds_;
  if (gush) gush.instantiate(world(), at, math::identity());  // up out of the stump
  // The stump bleeds straight down onto ground within 3 units, at twice the usual size: 0.9 for
  // the default 0.45.
  if (const auto ground = Physics::raycast(world(), at, {0, -1, 0}, 3, splashMask)) splashOn(*ground, splashSize * 2);
}

void ShotImpacts::splashOn(const PhysicsHit& surface, float size) {
  SceneObject& mark = world().createObject("BloodSplash");
  // Lifted slightly off the surface so that the decal does not flicker against it.
  mark.transform().setPositionAndRotation(surface.point + surface.normal * 0.005f, surfaceRotation(surface.normal));
  Decal& d = mark.addComponent<Decal>();
  d.size = Vec2(size);
  d.setMaterial(splash);
  d.castShadows = false;
  // Attached to what it landed on while keeping its world pose, so it moves along with a door or a
  // prop.
  if (surface.collider) mark.transform().setParent(&surface.collider->transform(), true);
  keepMark(mark);
}

void ShotImpacts::onShot(const ShotReport& shot) {
  if (!shot.hit || shot.beam) return;
  if (shot.zombie)
    hitZombie(shot);
  else
    hitSurface(shot);
}

const ShotImpacts::Surface& ShotImpacts::surfaceOf(const SceneObject& struck) const {
  // The first entry with the tag wins, so a later duplicate is not used.
  for (const Surface& s : surfaces)
    if (s.tag == struck.tag()) return s;
  return fallback;
}

BulletHolePool* ShotImpacts::poolNamed(const std::string& name) {
  for (auto& [known, pool] : pools_)
    if (known == name) return pool.get();
  SceneObject* o = world().find(name);
  BulletHolePool* pool = o ? o->getComponent<BulletHolePool>() : nullptr;
  // A failed lookup is stored too, as an empty Ref, so each name is searched for once and a pool
  // created later is not picked up.
  pools_.emplace_back(name, Ref<BulletHolePool>(pool));
  return pool;
}

void ShotImpacts::hitSurface(const ShotReport& shot) {
  const Collider* collider = shot.collider.get();
  if (!collider) return;
  const SceneObject& struck = collider->sceneObject();
  const Surface& surface = surfaceOf(struck);
  const Quat standing = surfaceRotation(shot.normal);
  ++impacts_;
  if (surface.effect) surface.effect.instantiate(world(), shot.point, standing);
  const std::int64_t frame = world().time().frameCount();
  // The count starts afresh with the first hit of a new frame. With soundsPerFrame at 2, eight
  // pellets landing together play two sounds.
  if (frame != soundFrame_) {
    soundFrame_ = frame;
    soundsThisFrame_ = 0;
  }
  if (soundsThisFrame_++ < soundsPerFrame) playClipAt(world(), surface.sound, shot.point, 0.8f);
  const bool holeless = std::find(noHoles.begin(), noHoles.end(), struck.tag()) != noHoles.end();
  // A gun that places its own holes sets placesOwnHoles in its report; without this test its hits
  // would be marked twice.
  if (shot.placesOwnHoles || shot.melee || holeless || surface.holePool.empty()) return;
  if (BulletHolePool* pool = poolNamed(surface.holePool)) pool->PlaceBulletHole(shot.point, standing);
}

void ShotImpacts::keepMark(SceneObject& mark) {
  marks_.emplace_back(mark);
  // Entries leave the list only here, so a mark that vanished with its limb still counts until it
  // becomes the oldest.
  while (int(marks_.size()) > maxMarks) {
    world().destroy(marks_.front().get());
    marks_.pop_front();
  }
}

void ShotImpacts::hitZombie(const ShotReport& shot) {
  ++bleeds_;
  // Blood sprays back out of the wound, towards the shooter and up a little.
  const Vec3 back = glm::normalize(glm::normalize(shot.normal) - shot.direction * 0.5f + Vec3(0, 0.3f, 0));
  // For a level shot along +z into a surface facing -z, back is (0, 0.3, -1.5) before scaling, so
  // the spray leans a little upwards.
  if (blood) blood.instantiate(world(), shot.point, surfaceRotation(back));
  if (Transform* limb = shot.limb.get(); limb && wound) {
    // Made as a child of the limb so that the wound follows its movement.
    SceneObject& mark = world().createObject("Wound", limb);
    mark.transform().setPositionAndRotation(shot.point + shot.normal * 0.004f, surfaceRotation(shot.normal));
    Decal& d = mark.addComponent<Decal>();
    d.size = Vec2(woundSize);
    d.setMaterial(wound);
    d.castShadows = false;
    keepMark(mark);
  }
  // What goes through splashes the wall or the ground behind.
  if (!splash) return;
  // Starts a little past the entry point, and splashMask leaves out the bodies' layers, so the ray
  // finds what stands behind.
  const Vec3 from = shot.point + shot.direction * 0.35f;
  if (const auto behind = Physics::raycast(world(), from, shot.direction, splashReach, splashMask))
    splashOn(*behind, splashSize);
}

}  // namespace rw
