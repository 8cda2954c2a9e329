/*
 * Turns either kind of gun component into one common snapshot, leaving defaults such as -1 where a
 * reading does not apply. Nothing is kept between calls, so callers compare snapshots themselves
 * to notice a new shot.
 */
#include "combat/HeldGunState.h"

#include <algorithm>

#include "combat/Weapon.h"
#include "platform/core/SceneObject.h"
#include "platform/shooter/FrameworkWeapon.h"

namespace rw {

namespace {

// With a 2 s reload, a shot timer at -0.5 gives 1 - 0.25, so the reload is 0.75 through.
HeldGunState ofWeapon(const Weapon& w) {
  HeldGunState s;
  s.found = true;
  s.ownEffects = true;
  s.shots = w.shotsFired();
  s.reloadSeconds = w.reloadTime;
  // A reload sets the shot timer back by the reload time; it counts up to 0.
  if (w.type != WeaponType::Beam && w.fireTimer < 0 && w.reloadTime > 0)
    s.reload = std::clamp(1 + w.fireTimer / w.reloadTime, 0.0f, 1.0f);
  s.burning = static_cast<bool>(w.beamGO);
  s.overheated = w.coolingDown;
  // Beam heat and warm-up share one field, each scaled by its own maximum; a maximum of zero reads
  // as cold instead of dividing by it.
  if (w.type == WeaponType::Beam)
    s.heat = w.maxBeamHeat > 0 ? std::clamp(w.beamHeat / w.maxBeamHeat, 0.0f, 1.0f) : 0;
  else if (w.warmup)
    s.heat = w.maxWarmup > 0 ? std::clamp(w.heat / w.maxWarmup, 0.0f, 1.0f) : 0;
  if (w.type != WeaponType::Beam) s.rounds = w.currentAmmo;
  // Recoil moves the gun's model object (a child of the gun) and eases it home.
  const SceneObject* model = w.weaponModel.get();
  // The model must be a direct child of the gun, because its local place and turn are taken as the
  // recoil itself.
  if (w.recoil && model && model != &w.sceneObject() && model->transform().parent() == &w.transform()) {
    s.kicksItself = true;
    s.kickOffset = model->transform().localPosition();
    s.kickTurn = model->transform().localRotation();
  }
  return s;
}

HeldGunState ofFrameworkWeapon(const FrameworkWeapon& w) {
  HeldGunState s;
  s.found = true;
  s.shots = w.roundsFired();
  s.reloadSeconds = w.reloadTime;
  if (w.reloading()) s.reload = w.reloadProgress();
  if (w.kind == FrameworkWeapon::Kind::Gun) s.rounds = w.loaded;
  return s;
}

}  // namespace

// A Weapon is looked for first, so it wins if the object carries both. With neither, `found` stays
// false.
HeldGunState HeldGunState::of(const SceneObject& gun) {
  if (const Weapon* w = gun.getComponent<Weapon>()) return ofWeapon(*w);
  if (const FrameworkWeapon* w = gun.getComponent<FrameworkWeapon>()) return ofFrameworkWeapon(*w);
  return {};
}

}  // namespace rw
