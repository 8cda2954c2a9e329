/*
 * Drives a weapon from its per-frame update: timers run down first, then the buttons are read, and
 * a shot, reload or throw starts if the timers allow it. A round goes through fireOnce, which
 * casts one ray per pellet; castRay hurts a zombie, and shootAt passes the same hit on to props,
 * messages, effects and physics. `ammo` includes the rounds in the magazine, so both firing and
 * reloading must keep `loaded` within it.
 */
#include "platform/shooter/FrameworkWeapon.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/input/TouchInput.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/routine/Message.h"
#include "platform/shooter/BreakableProp.h"
#include "platform/shooter/DamageReceiver.h"
#include "platform/shooter/ExplosiveProp.h"
#include "platform/shooter/FallingProp.h"
#include "platform/shooter/HitZone.h"
#include "platform/shooter/ImpactEffects.h"
#include "platform/shooter/LandMine.h"
#include "platform/shooter/NoiseEvents.h"
#include "platform/shooter/ShotReports.h"

namespace rw {

namespace {
void playOnce(SceneObject& object, const AudioClip& clip) {
  if (!clip) return;
  if (AudioSource* source = object.getComponent<AudioSource>()) source->playOneShot(clip);
}
}  // namespace

Transform& FrameworkWeapon::aimTransform() const { return aim ? *aim : transform(); }

void FrameworkWeapon::start() {
  currentSpread_ = spread;
  // With a magazine of 30 and 12 rounds in all, the gun starts with 12 loaded. `started_` keeps a
  // repeated start from refilling it.
  if (kind == Kind::Gun && !started_) {
    // A gun comes to the player loaded.
    loaded = infiniteReserve ? magazineSize : std::min(magazineSize, ammo);
  }
  started_ = true;
}

void FrameworkWeapon::update() {
  const float dt = world().time().deltaTime();
  throwCooldown_ = std::max(0.0f, throwCooldown_ - dt);
  if (kind == Kind::Thrown) {
    if (!throwButton.empty() && TouchInput::of(world()).getButtonDown(throwButton)) throwOne();
    return;
  }

  // Spread shrinks steadily down to its resting value: at the defaults, from 0.06 back to 0.01
  // takes 0.05 / 0.08, about 0.6 seconds.
  currentSpread_ = std::max(spread, currentSpread_ - spreadRecovery * dt);
  if (cooldown_ > 0) cooldown_ -= dt;
  if (reloadLeft_ > 0) {
    reloadLeft_ -= dt;
    if (reloadLeft_ <= 0) finishReload();
  }

  TouchInput& input = TouchInput::of(world());
  if (input.getButtonDown("Reload")) reload();
  const bool wantShot = semiAutomatic ? input.getButtonDown("Fire1") : input.getButton("Fire1");
  // A hair of slack, so that frame times summing to the interval open it.
  if (wantShot && cooldown_ <= 1e-5f && !reloading()) {
    if (loaded > 0) {
      fireOnce();
    } else {
      // An empty gun waits out the firing interval too, so a held trigger clicks at the rate of
      // fire and not on every frame.
      cooldown_ = 1 / std::max(rateOfFire, 0.01f);
      playOnce(sceneObject(), dryFireSound);
    }
  }
  // An empty magazine refills by itself while rounds are left.
  if (loaded <= 0 && !reloading()) reload();
}

// The cooldown is tested in update, not here: a direct call fires at once and adds its interval to
// whatever wait is left.
bool FrameworkWeapon::fireOnce() {
  if (kind != Kind::Gun || loaded <= 0 || reloading()) return false;
  --loaded;
  // The round leaves both counts, as `ammo` includes it: 30 loaded of 90 becomes 29 of 89.
  if (!infiniteReserve) ammo = std::max(0, ammo - 1);
  ++roundsFired_;
  // The next round may leave one interval after this one; leftover time
  // below a frame carries over so the rate holds at any frame rate.
  const float interval = 1 / std::max(rateOfFire, 0.01f);
  cooldown_ = std::max(0.0f, cooldown_) + interval;

  Transform& from = aimTransform();
  const Vec3 origin = from.position();
  const Vec3 forward = from.forward();
  Random& random = world().random();
  for (int p = 0; p < pellets; ++p) {
    const float s = currentSpread_;
    const Vec3 offset(random.range(-s, s), random.range(-s, s), random.range(-s, s));
    // The offset is added to a unit vector, so it acts as a small angle: 0.01 on all three axes
    // turns the ray by about one degree.
    Vec3 direction = forward + offset;
    // An offset that cancels the forward vector leaves nothing to normalize.
    if (glm::length(direction) < 1e-5f) direction = forward;
    castRay(origin, glm::normalize(direction));
  }
  // Widened only after the loop, so all pellets of a round share one spread.
  currentSpread_ = std::min(maxSpread, currentSpread_ + spreadPerShot);
  playOnce(sceneObject(), fireSound);
  reportNoise(world(), origin, noiseRadius, playerObject ? &playerObject->transform() : &transform());
  return true;
}

void FrameworkWeapon::castRay(const Vec3& origin, const Vec3& direction) {
  World& w = world();
  const auto hit = Physics::raycast(w, origin, direction, range, hitMask);
  // Filled in before any damage is dealt, since the damage may destroy the object it describes.
  ShotReport shot = ShotReport::aimed(sceneObject(), origin, direction, range, hit ? &*hit : nullptr);
  shot.melee = meleeSwingDelay > 0;
  if (hit && hit->collider) {
    // This handle goes empty if the collider is destroyed, which is how shootAt learns that the
    // damage below removed it.
    Ref<Collider> collider(hit->collider);
    SceneObject& struck = hit->collider->sceneObject();
    Transform* attacker = playerObject ? &playerObject->transform() : &transform();
    bool hurt = false;
    // A limb passes the hit to its zombie; a body without limbs takes it itself.
    if (HitZone* zone = struck.getComponent<HitZone>()) {
      zone->ApplyDamage(damage, direction, origin, attacker, true, false);
      hurt = true;
    } else if (DamageReceiver* receiver = struck.getComponentInParent<DamageReceiver>()) {
      receiver->ApplyDamage(damage, direction, origin, attacker, true, false, hit->rigidbody, hitForce);
      hurt = true;
    }
    // Counts rays that hurt a zombie, not rounds: one round of eight pellets can add eight, and a
    // hit on a prop adds none.
    if (hurt) ++hitsLanded_;
    shootAt(struck, collider, *hit, direction);
  }
  ShotReports::of(w).report(std::move(shot));
}

// `struck` is a plain reference, so the collider handle has to vouch for it: once the handle is
// empty, `struck` must not be touched. The prop tests are independent, and an object carrying
// several of these components passes the damage to each.
void FrameworkWeapon::shootAt(SceneObject& struck, const Ref<Collider>& collider, const PhysicsHit& hit,
                              const Vec3& direction) {
  if (!collider) return;  // the hit killed it and took its object
  if (ExplosiveProp* prop = struck.getComponent<ExplosiveProp>()) prop->applyDamage(damage);
  if (BreakableProp* prop = struck.getComponent<BreakableProp>()) prop->applyDamage(damage);
  if (FallingProp* prop = struck.getComponent<FallingProp>()) prop->applyDamage(damage);
  if (LandMine* mine = struck.getComponent<LandMine>()) mine->applyDamage(damage);
  if (!collider) return;
  // Whatever keeps hit points of its own (a crate) hears of the hit by name,
  // as from the game's own guns.
  sendMessageUpwards(struck, "ChangeHealth", -damage);
  if (!collider) return;
  if (ImpactEffects* effects = struck.getComponentInParent<ImpactEffects>())
    effects->emit(collider.get(), hit.point, false, false, hit.normal);
  // A kinematic body does not answer to forces. For a dynamic one, 20 damage at a `hitForce` of
  // 0.25 gives an impulse of 5 along the ray.
  if (Rigidbody* body = collider->attachedRigidbody(); body && !body->isKinematic())
    body->addForce(direction * damage * hitForce, ForceMode::Impulse);
}

bool FrameworkWeapon::reload() {
  if (kind != Kind::Gun || reloading() || loaded >= magazineSize) return false;
  // No more rounds in all than in the magazine means there is nothing to load from.
  if (!infiniteReserve && ammo <= loaded) return false;
  // reloading() is read from this timer, so it must start above zero even when `reloadTime` is 0;
  // a later update then finishes the reload.
  reloadLeft_ = std::max(reloadTime, 1e-4f);
  playOnce(sceneObject(), reloadSound);
  return true;
}

float FrameworkWeapon::reloadProgress() const {
  if (!reloading()) return 0;
  // With 0.5 of 2 seconds left this gives 0.75.
  return std::clamp(1 - reloadLeft_ / std::max(reloadTime, 1e-4f), 0.0f, 1.0f);
}

void FrameworkWeapon::finishReload() {
  reloadLeft_ = 0;
  // Nothing is taken from `ammo`, which already counts these rounds: 10 loaded of 70 becomes 30 of
  // 70.
  loaded = infiniteReserve ? magazineSize : std::min(magazineSize, ammo);
}

bool FrameworkWeapon::throwOne() {
  if (kind != Kind::Thrown || ammo <= 0 || throwCooldown_ > 0 || !thrown) return false;
  --ammo;
  throwCooldown_ = throwInterval;
  Transform& from = aimTransform();
  const Vec3 forward = from.forward();
  const Vec3 start = from.position() + forward * 0.6f;
  SceneObject& made = thrown.instantiate(world(), start, math::lookRotation(forward));
  // The lift is added straight up whatever the aim: at the defaults a level throw leaves at 14
  // forward and 4 up.
  sendMessage(made, "Throw", forward * throwSpeed + math::kUp * throwLift);
  playOnce(sceneObject(), fireSound);
  // Called last, when `ammo` is already lowered and the object has had its velocity.
  if (onThrown) onThrown();
  return true;
}

}  // namespace rw
