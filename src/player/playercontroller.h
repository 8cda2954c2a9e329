#pragma once
// The first-person player of the game's own weapon family: walking, running,
// crouching with a head-room check, jumping, gravity, ladder climbing,
// footstep and landing sounds, fall damage, health with regeneration, the
// pain overlay and the camera height that follows the stance. It steers by
// the camera's yaw, moves the object's character controller and drives the
// weapon and head animators ("speed", "grounded", "jump"). Ladder triggers
// write the climbing values into it.
#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/SpawnTemplate.h"

namespace rw {

class Animator;
class AudioSource;
class CharacterController;
class LookRotator;
class RawImage;
class SceneObject;
class Text;
class Transform;
class WeaponCarrier;

class playercontroller final : public Component {
 public:
  bool respondstoInput = true;
  Ref<Transform> mycamera;
  Ref<Transform> reference;
  float jumpHeight = 2;
  float jumpinterval = 1.5f;
  float nextjump = 1.2f;
  float maxhitpoints = 1000;
  float hitpoints = 1000;
  float regen = 100;
  Ref<Text> healthtext;
  std::vector<AudioClip> hurtsounds;
  Ref<RawImage> painflashtexture;
  Ref<Transform> recoilCamera;
  float gravity = 20;
  float speed = 0;
  float normalspeed = 4;
  float runspeed = 8;
  float crouchspeed = 1;
  float crouchHeight = 1;
  bool crouching = false;
  float normalHeight = 2;
  float camerahighposition = 1.75f;
  float cameralowposition = 0.9f;
  float cameranewpositionY = 0;
  Vec3 cameranewposition{0, 0, 0};
  float cameranextposition = 0;
  float dampTime = 2;
  Vec3 forward{0, 0, 1};
  Vec3 moveDirection{0, 0, 0};
  Vec3 right{0, 0, 0};
  Vec3 localvelocity{0, 0, 0};
  bool climbladder = false;
  Vec3 ladderposition{0, 0, 0};
  Vec3 ladderforward{0, 0, 0};
  Vec3 climbdirection{0, 0, 0};
  float climbspeed = 2;
  bool canclimb = true;
  Vec3 addVector{0, 0, 0};
  bool running = false;
  bool canrun = true;
  Ref<AudioSource> myAudioSource;
  Ref<AudioSource> myAudioSource2;
  AudioClip walkloop;
  AudioClip runloop;
  AudioClip crouchloop;
  AudioClip climbloop;
  AudioClip jumpclip;
  AudioClip landclip;
  Vec3 targetDirection{0, 0, 0};
  bool canrun2 = true;
  Vec3 targetVelocity{0, 0, 0};
  float falldamage = 0;
  float airTime = 0;
  float falltreshold = 2;
  bool prevGrounded = false;
  SpawnTemplate Deadplayer;
  Ref<Transform> weaponroot;
  Ref<Animator> weaponanimator;
  Ref<Transform> head;
  Ref<Animator> headanimator;
  std::uint32_t mask = 0;
  Ref<CharacterController> controller;
  Ref<LookRotator> rotatescript;
  Ref<WeaponCarrier> inventory;
  float nextcheck = 0;

  // The crouch toggle: only with head room above (a ray 2.2 up, against mask).
  void crouchcheck();
  // Hurts the player: a camera kick, a pain sound, fewer hit points.
  void Damage(float damage);

  void awake() override;
  void start() override;
  void update() override;
  const MessageTable* messages() const override;

 private:
  void climb(float v);
  void walk(float h, float v);
  void footsteps();
  void setJump(bool on);
  void land();
  void die();
  void followStanceWithCamera(float dt);
  void driveAnimators();
  void showHealth();
};

}  // namespace rw
