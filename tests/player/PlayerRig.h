#pragma once
// A player of the game's own weapon family on a floor of real physics: the
// character controller, the playercontroller with its camera, animators,
// sound sources, health text and pain overlay, and the look, inventory and
// recoil components beside it.
#include <string>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Graphic.h"
#include "player/LookRotator.h"
#include "player/RecoilCamera.h"
#include "player/WeaponCarrier.h"
#include "player/playercontroller.h"
#include "support/TestWorld.h"

namespace rw::test {

// A static box of the given size, centred at `centre`.
inline BoxCollider& staticBox(World& world, const std::string& name, const Vec3& centre, const Vec3& size) {
  SceneObject& o = world.createObject(name);
  o.transform().setPosition(centre);
  auto& box = o.addComponent<BoxCollider>();
  box.setSize(size);
  return box;
}

// The player's own layer, left out of what blocks and what counts as ceiling.
inline constexpr int kPlayerLayer = 8;

struct PlayerRig {
  SceneObject* object = nullptr;
  playercontroller* pc = nullptr;
  CharacterController* cc = nullptr;
  Transform* camera = nullptr;
  RecoilCamera* recoil = nullptr;
  LookRotator* look = nullptr;
  WeaponCarrier* carrier = nullptr;
  Animator* weaponAnimator = nullptr;
  Animator* headAnimator = nullptr;
  AudioSource* steps = nullptr;
  AudioSource* voice = nullptr;
  Text* health = nullptr;
  RawImage* pain = nullptr;
  CapsuleCollider* capsule = nullptr;  // with `withBody`

  // Builds the player with its feet at `feet` over a floor whose top is y = 0.
  // With `withBody` it also has a capsule collider on a kinematic body, on
  // its own layer, so that triggers see it.
  static PlayerRig build(World& world, const Vec3& feet = {0, 0, 0}, bool withBody = false) {
    staticBox(world, "Floor", {0, -0.5f, 0}, {400, 1, 400});
    PlayerRig rig;
    World::BuildScope scope(world);
    SceneObject& player = world.createObject("Player");
    player.setTag("Player");
    player.transform().setPosition(feet);
    rig.object = &player;
    rig.cc = &player.addComponent<CharacterController>();
    rig.cc->setCenter({0, 1, 0});
    if (withBody) {
      player.setLayer(kPlayerLayer);
      rig.cc->collisionMask = kDefaultQueryMask & ~layerBit(kPlayerLayer);
      auto& body = player.addComponent<Rigidbody>();
      body.setKinematic(true);
      body.setUseGravity(false);
      rig.capsule = &player.addComponent<CapsuleCollider>();
      rig.capsule->setCenter({0, 1, 0});
    }
    rig.look = &player.addComponent<LookRotator>();
    rig.carrier = &player.addComponent<WeaponCarrier>();

    SceneObject& camera = world.createObject("MainCamera", &player.transform());
    camera.setTag("MainCamera");
    camera.transform().setLocalPosition({0, 1.75f, 0});
    camera.addComponent<Camera>();
    rig.recoil = &camera.addComponent<RecoilCamera>();
    rig.camera = &camera.transform();

    SceneObject& weapons = world.createObject("WeaponRoot", &camera.transform());
    rig.weaponAnimator = &weapons.addComponent<Animator>();
    SceneObject& head = world.createObject("Head", &player.transform());
    rig.headAnimator = &head.addComponent<Animator>();
    rig.steps = &world.createObject("Steps", &player.transform()).addComponent<AudioSource>();
    rig.voice = &world.createObject("Voice", &player.transform()).addComponent<AudioSource>();
    rig.health = &world.createObject("HealthText").addComponent<Text>();
    rig.pain = &world.createObject("PainFlash").addComponent<RawImage>();

    auto& pc = player.addComponent<playercontroller>();
    pc.mycamera = camera.transform();
    pc.recoilCamera = camera.transform();
    pc.weaponroot = weapons.transform();
    pc.head = head.transform();
    pc.myAudioSource = *rig.steps;
    pc.myAudioSource2 = *rig.voice;
    pc.healthtext = *rig.health;
    pc.painflashtexture = *rig.pain;
    pc.hurtsounds = {makeClip("Hurt0"), makeClip("Hurt1"), makeClip("Hurt2")};
    pc.walkloop = makeClip("WalkLoop");
    pc.runloop = makeClip("RunLoop");
    pc.crouchloop = makeClip("CrouchLoop");
    pc.climbloop = makeClip("ClimbLoop");
    pc.jumpclip = makeClip("Jump", 0.3f);
    pc.landclip = makeClip("Land", 0.3f);
    pc.mask = kAllLayers & ~layerBit(kPlayerLayer);
    rig.pc = &pc;
    return rig;
  }

  Vec3 feet() const { return object->transform().position(); }
};

}  // namespace rw::test
