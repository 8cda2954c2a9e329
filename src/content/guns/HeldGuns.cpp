#include "content/guns/HeldGuns.h"

#include "combat/GunShotEffects.h"
#include "combat/GunViewModel.h"
#include "combat/Weapon.h"
#include "content/art/GunModels.h"
#include "content/combat/CombatEffects.h"
#include "content/guns/GunCatalogue.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"
#include "platform/shooter/CameraRig.h"
#include "platform/shooter/FrameworkWeapon.h"
#include "platform/shooter/PlayerArsenal.h"

namespace rw::content {

GunViewModel& buildViewModel(const HeldSet& set, const std::vector<HeldGunEntry>& guns) {
  World& world = set.world;
  World::BuildScope scope(world);
  SceneObject& hands = world.createObject("ViewModel", &set.camera);
  auto& drawn = hands.addComponent<SkinnedMeshRenderer>();
  drawn.firstPerson = true;
  drawn.castShadows = false;
  // Nothing to draw until the view model puts a gun in the hands (its first
  // late update): without a model it would be a stand-in shape at the eye.
  drawn.setEnabled(false);
  SceneObject& muzzle = world.createObject("HeldMuzzle", &hands.transform());
  SceneObject& port = world.createObject("HeldEjectionPort", &hands.transform());

  auto& view = hands.addComponent<GunViewModel>();
  view.renderer = Ref<SkinnedMeshRenderer>(drawn);
  view.muzzle = Ref<Transform>(muzzle.transform());
  view.ejectionPort = Ref<Transform>(port.transform());
  view.rig = Ref<CameraRig>(set.rig);
  view.body = Ref<Transform>(set.body);
  view.arsenal = Ref<PlayerArsenal>(set.arsenal);
  view.grenades = Ref<FrameworkWeapon>(set.grenades);
  for (const HeldGunEntry& entry : guns) {
    if (!entry.gun || !entry.row) continue;
    view.guns.push_back({Ref<SceneObject>(entry.gun), entry.row->model()});
    // The game's own guns flash and spit their shells where the hands hold them.
    if (Weapon* w = entry.gun->getComponent<Weapon>()) {
      w->muzzleEffectsPosition = Ref<Transform>(muzzle.transform());
      w->shellSpitPosition = Ref<Transform>(port.transform());
    }
  }
  if (set.grenades && set.arsenal) view.guns.push_back({Ref<SceneObject>(set.grenades->sceneObject()), grenadeArt()});

  auto& effects = hands.addComponent<GunShotEffects>();
  effects.view = Ref<GunViewModel>(view);
  effects.muzzleFlash = muzzleFlashTemplate();
  using Casing = HeldGunLook::Casing;
  for (Casing kind : {Casing::Pistol, Casing::Rifle, Casing::Shotgun})
    effects.casings[std::size_t(kind)] = casingTemplate(kind);
  return view;
}

}  // namespace rw::content
