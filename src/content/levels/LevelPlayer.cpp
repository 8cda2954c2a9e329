#include "content/levels/LevelPlayer.h"

#include <cstdint>

#include "combat/WeaponSystem.h"
#include "content/combat/ZombieTemplate.h"
#include "content/guns/ExectiveGuns.h"
#include "content/guns/GunCatalogue.h"
#include "content/guns/HeldGuns.h"
#include "content/levels/ExectiveWalk.h"
#include "content/levels/HandGrenade.h"
#include "content/levels/LevelLayout.h"
#include "content/sound/SceneSounds.h"
#include "content/sound/SoundLibrary.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/shooter/CameraRig.h"
#include "platform/shooter/FrameworkWeapon.h"
#include "platform/shooter/PlayerArsenal.h"
#include "platform/shooter/PlayerBody.h"
#include "platform/shooter/PlayerMover.h"
#include "platform/shooter/Vibration.h"
#include "player/ControlSetMovers.h"
#include "player/FootstepSounds.h"
#include "player/LookRotator.h"
#include "player/PlayerHealthLink.h"
#include "player/WeaponCarrier.h"
#include "player/playercontroller.h"

namespace rw::content {

namespace {

// What the player's guns and body leave out: the player's own colliders.
constexpr std::uint32_t kPlayerShotMask =
    kDefaultQueryMask & ~layerBit(kPlayerLayer) & ~layerBit(kPlayerLeanLayer);
// The player walks through zombies rather than getting caught on them.
constexpr std::uint32_t kPlayerMoveMask = kPlayerShotMask & ~layerBit(kZombieLayer);

SceneObject& buildBody(World& world, PlayerParts& parts) {
  SceneObject& player = buildPlayerCapsule(world, kPlayerStart, kPlayerMoveMask);
  parts.object = &player;
  parts.body = &player.addComponent<PlayerBody>();
  auto& mover = player.addComponent<PlayerMover>();
  mover.capsule = Ref<CapsuleCollider>(*player.getComponent<CapsuleCollider>());
  mover.controller = Ref<CharacterController>(*player.getComponent<CharacterController>());
  // What a blast near the player shakes (Explosion finds it on him); both
  // control sets' cameras follow it.
  parts.shake = &world.createObject("CameraShake", &player.transform()).addComponent<Vibration>();
  return player;
}

// The camera takes the shake's offset, a tenth of its travel and thrice its tilt.
void followShake(CameraRig& rig, Vibration& shake) {
  rig.animatedOffsets = [source = Ref<Vibration>(shake)](Vec3& position, Vec3& angles) {
    const Vibration* v = source.get();
    if (!v || !v->shaking()) return;
    position += v->transform().localPosition() * 0.1f;
    Vec3 tilt = math::eulerAngles(v->transform().localRotation());  // 0..360 each
    for (int i = 0; i < 3; ++i) tilt[i] = math::deltaAngle(0, tilt[i]);
    angles += tilt * 3.0f;
  };
}

FrameworkWeapon& buildHandGrenade(World& world, SceneObject& player, Transform& aim) {
  SceneObject& grenade = world.createObject("GrenadeWeapon", &player.transform());
  grenade.transform().setLocalPosition({0, kEyeHeight, 0});
  sound::makePlayerSpeaker(grenade.addComponent<AudioSource>());
  auto& g = grenade.addComponent<FrameworkWeapon>();
  g.kind = FrameworkWeapon::Kind::Thrown;
  g.weaponName = "Grenade";
  g.playerObject = Ref<SceneObject>(player);
  g.aim = Ref<Transform>(aim);
  g.thrown = handGrenadeTemplate();
  g.fireSound = sound::clip("GrenadeThrow");
  return g;
}

// "Assault": the framework's camera, look and arsenal, with the grenade at
// its place among the catalogue's guns.
void buildAssaultSet(World& world, SceneObject& player, PlayerParts& parts) {
  SceneObject& harrow = world.createObject("HarrowCamera", &player.transform());
  harrow.setTag("MainCamera");
  harrow.transform().setLocalPosition({0, kEyeHeight, 0});
  parts.harrowCamera = &harrow.addComponent<Camera>();
  harrow.addComponent<AudioListener>();
  parts.rig = &harrow.addComponent<CameraRig>();
  parts.rig->body = Ref<Transform>(player.transform());
  followShake(*parts.rig, *parts.shake);
  auto& arsenal = harrow.addComponent<PlayerArsenal>();
  arsenal.body = Ref<PlayerBody>(*parts.body);
  // What the player holds when the store names nothing: the shop's first selection.
  arsenal.startWeapon = shopGuns().front()->slot;

  parts.grenades = &buildHandGrenade(world, player, harrow.transform());
  arsenal.grenadeWeapon = Ref<FrameworkWeapon>(*parts.grenades);

  const GunMount mount{world, &harrow.transform(), &player, &harrow.transform(), kPlayerShotMask};
  const auto guns = familySet(GunFamily::Assault);
  std::vector<HeldGunEntry> held;
  for (std::size_t place = 0; place < guns.size(); ++place) {
    if (static_cast<int>(place) == kGrenadeSlot) {
      arsenal.weapons.emplace_back(*parts.grenades);
    } else if (const GunRow* gun = guns[place]) {
      SceneObject& built = gun->build(mount, *gun);
      arsenal.weapons.emplace_back(built.getComponent<FrameworkWeapon>());
      held.push_back({&built, gun});
    } else {
      arsenal.weapons.emplace_back();  // a place no gun takes
    }
  }
  buildViewModel({world, harrow.transform(), parts.rig, &player.transform(), &arsenal, parts.grenades}, held);
}

// The "Exective" set's walk, with the link that makes its health the
// body's. It starts held off; the set's root hands it the body while the
// set is active, and rests the framework's mover and the body's own steps
// and grunts meanwhile.
void buildExectiveSetWalk(World& world, SceneObject& player, SceneObject& kestrel, SceneObject& weapons,
                         const std::vector<SceneObject*>& carried, PlayerParts& parts) {
  auto& link = player.addComponent<PlayerHealthLink>();  // before the controller: it runs first
  playercontroller& pc = buildExectiveWalk(world, {player, kestrel, weapons, carried, kPlayerShotMask});
  // No dead body: the link hands a death to the level's failure path first.
  pc.setEnabled(false);
  parts.walker = &pc;
  link.body = *parts.body;
  link.controller = pc;

  auto& movers = kestrel.addComponent<ControlSetMovers>();
  movers.own = {Ref<Component>(pc), Ref<Component>(*player.getComponent<LookRotator>()),
                Ref<Component>(*player.getComponent<WeaponCarrier>())};
  movers.others = {Ref<Component>(*player.getComponent<PlayerMover>())};
  if (auto* steps = player.getComponent<FootstepSounds>()) movers.others.emplace_back(*steps);
  if (auto* grunts = player.getComponent<AudioSource>()) movers.others.emplace_back(*grunts);
}

// "Exective": the game's own guns with their switcher, walked by the game's
// own player controller.
void buildExectiveSet(World& world, SceneObject& player, PlayerParts& parts) {
  SceneObject& kestrel = world.createObject("KestrelCamera", &player.transform());
  parts.kestrel = &kestrel;
  kestrel.setTag("MainCamera");
  kestrel.transform().setLocalPosition({0, kEyeHeight, 0});
  kestrel.addComponent<Camera>();
  kestrel.addComponent<AudioListener>();
  auto& rig = kestrel.addComponent<CameraRig>();
  rig.body = Ref<Transform>(player.transform());
  followShake(rig, *parts.shake);
  const ExectiveHands hands = buildExectiveHands(world, kestrel.transform(), rig, player.transform(), parts.grenades);
  buildExectiveSetWalk(world, player, kestrel, hands.switcher.sceneObject(), hands.carried, parts);
  kestrel.setActive(false);
}

}  // namespace

PlayerParts buildPlayer(World& world) {
  PlayerParts parts;
  SceneObject& player = buildBody(world, parts);
  sound::addPlayerSounds(world, player, *parts.body);
  buildAssaultSet(world, player, parts);
  buildExectiveSet(world, player, parts);
  return parts;
}

}  // namespace rw::content
