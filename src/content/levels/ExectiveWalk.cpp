/*
 * Assembles the player in two steps. buildPlayerCapsule makes the object with its character
 * controller and hit capsule; buildExectiveWalk then adds look, inventory, recoil, controller and
 * speakers to the player object it is given. The recoil reaches the view through the camera rig's
 * offset callback, which is extended and not replaced.
 */
#include "content/levels/ExectiveWalk.h"

#include "content/sound/SceneSounds.h"
#include "content/sound/SoundLibrary.h"
#include "platform/audio/AudioSource.h"
#include "content/combat/ZombieTemplate.h"
#include "platform/core/World.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/shooter/CameraRig.h"
#include "player/LookRotator.h"
#include "player/RecoilCamera.h"
#include "player/WeaponCarrier.h"
#include "player/playercontroller.h"

namespace rw::content {

playercontroller& buildExectiveWalk(World& world, const ExectiveWalkParts& parts) {
  SceneObject& player = parts.player;
  auto& look = player.addComponent<LookRotator>();
  look.body = player.transform();
  auto& carrier = player.addComponent<WeaponCarrier>();
  carrier.weapons = parts.weapons;
  for (SceneObject* gun : parts.carried) carrier.carried.emplace_back(*gun);
  auto& recoil = parts.camera.addComponent<RecoilCamera>();
  // A camera without a rig still gets its RecoilCamera, but then nothing here applies the offset
  // to the view.
  if (CameraRig* rig = parts.camera.getComponent<CameraRig>()) {
    // The jolt comes on top of whatever else moves the camera (a blast's shake).
    const Ref<RecoilCamera> kick(recoil);
    // The earlier callback is copied into the new one before the assignment and runs first, so its
    // offsets are kept. Calling this twice for one camera would chain two kicks. The recoil is
    // tested on each call in case its component is gone.
    rig->animatedOffsets = [kick, before = rig->animatedOffsets](Vec3& position, Vec3& angles) {
      if (before) before(position, angles);
      if (kick) angles.x -= kick->pitchOffset();  // the engine's pitch turns forward downwards
    };
  }

  auto& pc = player.addComponent<playercontroller>();
  pc.mycamera = parts.camera.transform();
  pc.recoilCamera = parts.camera.transform();
  pc.mask = parts.ceilingMask;
  pc.falldamage = 5;  // a fall of three seconds costs thirty points
  pc.hurtsounds = {sound::clip("Hurt1"), sound::clip("Hurt2"), sound::clip("Hurt3")};
  pc.walkloop = sound::clip("WalkLoop");
  pc.runloop = sound::clip("RunLoop");
  pc.crouchloop = sound::clip("CrouchLoop");
  pc.climbloop = sound::clip("ClimbLoop");
  pc.jumpclip = sound::clip("Jump");
  pc.landclip = sound::clip("Land");
  // Two separate sources let two clips sound at once; as children of the player they move with
  // him.
  const auto speaker = [&](const char* name) -> AudioSource& {
    auto& source = world.createObject(name, &player.transform()).addComponent<AudioSource>();
    sound::makePlayerSpeaker(source);
    return source;
  };
  pc.myAudioSource = speaker("Footsteps");
  pc.myAudioSource2 = speaker("PlayerVoice");
  return pc;
}

SceneObject& buildPlayerCapsule(World& world, Vec3 feet, std::uint32_t moveMask) {
  SceneObject& player = world.createObject("Player");
  player.setTag("Player");
  player.setLayer(kPlayerLayer);
  player.transform().setPosition(feet);
  auto& cc = player.addComponent<CharacterController>();
  // Both shapes are 2 high and centred 1 above the origin, so they reach from the feet to 2 above
  // them. Change the controller and the capsule together, or blows would meet a different shape
  // from the one that walks.
  cc.setRadius(0.4f);
  cc.setHeight(2);
  cc.setCenter({0, 1, 0});
  cc.collisionMask = moveMask;
  auto& body = player.addComponent<Rigidbody>();
  // Kinematic and without gravity, so that forces do not pull the body away from where the mover
  // puts it.
  body.setKinematic(true);
  body.setUseGravity(false);
  auto& capsule = player.addComponent<CapsuleCollider>();
  capsule.setRadius(0.4f);
  capsule.setHeight(2);
  capsule.setCenter({0, 1, 0});
  return player;
}

}  // namespace rw::content
