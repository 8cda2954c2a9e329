/*
 * Builds one framework gun from its catalogue row: the row supplies the firing figures and the
 * names, the mount supplies the holder, the aim and the hit mask.
 */
#include "content/guns/FrameworkGuns.h"

#include <string>
#include <variant>

#include "content/guns/GunCatalogue.h"
#include "content/sound/SceneSounds.h"
#include "content/sound/SoundLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/shooter/FrameworkWeapon.h"

namespace rw::content {

// The row must hold FrameworkFiring; otherwise std::get throws before anything is created.
SceneObject& buildFrameworkGun(const GunMount& mount, const GunRow& gun) {
  const std::string name = gun.objectName;
  const FrameworkFiring& f = std::get<FrameworkFiring>(gun.firing);
  SceneObject& o = mount.world.createObject(name, mount.parent);
  o.transform().setLocalPosition({0.22f, -0.2f, 0.35f});
  sound::makePlayerSpeaker(o.addComponent<AudioSource>());
  auto& w = o.addComponent<FrameworkWeapon>();
  w.weaponName = name;
  w.playerObject = Ref<SceneObject>(mount.player);
  w.aim = Ref<Transform>(mount.aim);
  w.hitMask = mount.hitMask;
  w.damage = f.damage;
  w.rateOfFire = f.rateOfFire;
  w.semiAutomatic = f.semiAutomatic;
  w.range = f.range;
  w.pellets = f.pellets;
  w.spread = f.spread;
  w.spreadPerShot = f.spreadPerShot;
  w.maxSpread = f.maxSpread;
  w.magazineSize = f.magazine;
  w.infiniteReserve = true;
  w.reloadTime = f.reloadTime;
  w.meleeSwingDelay = f.meleeSwingDelay;
  w.noiseRadius = f.noiseRadius;
  // Clip names grow from the row's objectName, as in "AK47Shot" and "AK47Reload", so renaming the
  // object also changes which clips are asked for.
  w.fireSound = sound::clip(name + "Shot");
  if (f.magazine > 1) w.reloadSound = sound::clip(name + "Reload");  // a knife has nothing to reload
  w.dryFireSound = sound::clip("DryFire");
  return o;
}

}  // namespace rw::content
