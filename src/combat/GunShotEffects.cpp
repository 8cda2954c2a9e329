/*
 * Adds the visible side of shooting to the gun that GunViewModel currently draws. Each lateUpdate
 * reads the view's fresh shots and state to spawn a flash and casings, redraw the beam and keep
 * the flame burning. Tracers come another way, from the shot reports that start subscribes to.
 * Both paths do nothing while no gun is drawn.
 */
#include "combat/GunShotEffects.h"

#include <algorithm>

#include "combat/FlamThrower.h"
#include "combat/GunViewModel.h"
#include "combat/Weapon.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Flashes.h"
#include "platform/render/LineRenderer.h"
#include "platform/shooter/ShotReports.h"

namespace rw {

// A xorshift step; the low 16 bits over 65535 give 0 to 1, both ends included. The state must
// never be zero, or it would stay zero.
float GunShotEffects::noise() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return float(state_ & 0xFFFF) / 65535.0f;
}

void GunShotEffects::start() {
  // The listener holds a Ref, so a report that arrives after this component is gone is ignored.
  const Ref<GunShotEffects> self(*this);
  ShotReports::of(world()).listen(*this, [self](const ShotReport& shot) {
    if (GunShotEffects* e = self.get()) e->tracer(shot);
  });
}

void GunShotEffects::lateUpdate() {
  const GunViewModel* v = view.get();
  const GunViewModel::HeldGun* held = v ? v->drawnGun() : nullptr;
  if (!held) return;
  const HeldGunState& state = v->state();
  if (!state.ownEffects && v->freshShots() > 0 && held->look.action == HeldGunLook::Action::Shot) {
    if (muzzleFlash && v->muzzle)
      muzzleFlash.instantiate(world(), v->muzzle->position(), v->muzzle->rotation());
    // Two shots in one frame share a flash but spit two casings.
    for (int i = 0; i < v->freshShots(); ++i) spitCasing(held->look.casing);
  }
  // Both use view and its drawn gun unchecked or nearly so, and must stay below the early return.
  dressBeam();
  burnFlame();
}

void GunShotEffects::spitCasing(HeldGunLook::Casing kind) {
  const SpawnTemplate& casing = casings[std::size_t(kind)];
  const Transform* port = view->ejectionPort.get();
  if (!casing || !port) return;
  SceneObject& made = casing.instantiate(world(), port->position(), port->rotation());
  if (Rigidbody* body = made.getComponent<Rigidbody>()) {
    // Spat out along the port's +X and spun end over end, as Weapon spits its own.
    body->addRelativeForce(Vec3(spitForce.x + (spitForce.y - spitForce.x) * noise(), 0, 0), ForceMode::Impulse);
    // noise() * 2 - 1 spreads the spin from -1 to 1, so cases tumble either way.
    body->addRelativeTorque(Vec3((noise() * 2 - 1) * spitTorque, (noise() * 2 - 1) * spitTorque, 0), ForceMode::Impulse);
  }
}

void GunShotEffects::tracer(const ShotReport& shot) {
  const GunViewModel* v = view.get();
  const GunViewModel::HeldGun* held = v ? v->drawnGun() : nullptr;
  // Reports from other guns are dropped, and beams are left to dressBeam.
  if (shot.beam || !held || !held->gun || shot.gun != held->gun.get() || !v->muzzle) return;
  if (held->look.action != HeldGunLook::Action::Shot) return;
  const Vec3 from = v->muzzle->position();
  // At speed 350, a distance of 35 takes 0.1 seconds; 7 would take 0.02 and is held to 0.03, and
  // 175 is cut from 0.5 to 0.25.
  const float seconds = std::clamp(glm::distance(from, shot.end) / std::max(tracerSpeed, 1.0f), 0.03f, 0.25f);
  fireTracer(world(), from, shot.end, held->look.tracerColor, held->look.tracerWidth, seconds);
  ++tracers_;
}

void GunShotEffects::dressBeam() {
  const GunViewModel::HeldGun* held = view->drawnGun();
  Weapon* w = held && held->gun ? held->gun->getComponent<Weapon>() : nullptr;
  SceneObject* beam = w ? w->beamGO.get() : nullptr;
  LineRenderer* line = beam ? beam->getComponent<LineRenderer>() : nullptr;
  if (!line || line->positionCount() < 1) return;
  // The beam leaves the emitter the hands hold, glowing and crackling.
  if (view->muzzle) line->setPosition(0, view->muzzle->position());
  line->glow = beamGlow;
  line->flicker = beamFlicker;
}

void GunShotEffects::burnFlame() {
  const GunViewModel::HeldGun* held = view->drawnGun();
  FlamThrower* flamer = held && held->gun ? held->gun->getComponent<FlamThrower>() : nullptr;
  const bool burning = flamer && view->state().burning;
  // The flame goes out when it stops, and with the flame thrower put away.
  if (FlamThrower* last = lastFlamer_.get(); last && (last != flamer || !burning)) last->FlamOff();
  // lastFlamer_ is empty only when nothing was burning the frame before, so FlamOn is not repeated
  // every frame.
  if (burning && !lastFlamer_) flamer->FlamOn();
  lastFlamer_ = burning ? Ref<FlamThrower>(flamer) : Ref<FlamThrower>();
  if (!burning || !view->muzzle) return;
  const Transform& muzzle = *view->muzzle;
  if (SceneObject* flame = flamer->FlamParticle.get())
    flame->transform().setPositionAndRotation(muzzle.position(), muzzle.rotation());
  // The flame lights what is round it, flickering as it roars.
  flashLight(world(), muzzle.position() + muzzle.forward() * 1.5f, flameLight, 3.5f + 2.5f * noise(), 9, 0.06f);
}

}  // namespace rw
