/*
 * Runs the player's frame in a fixed order: steering axes, then climb or walk to fill
 * moveDirection, the death check, camera height and animators, and last a single move of the
 * character controller with the landing, regeneration and health display after it. Climbing and
 * walking only prepare the motion, so ground contact and velocity read before the move still
 * describe the previous frame. Damage comes from a hard landing or from outside and just lowers
 * hitpoints; update decides on death.
 */
#include "player/playercontroller.h"

#include <cmath>
#include <string>
#include <utility>

#include <glm/geometric.hpp>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/input/TouchInput.h"
#include "platform/physics/CharacterCollision.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Camera.h"
#include "platform/ui/Graphic.h"
#include "player/LookRotator.h"
#include "player/WeaponCarrier.h"

namespace rw {

namespace {

// A unit vector, or zero for (almost) no input, as a direction from input must be.
Vec3 unitOrZero(const Vec3& v) {
  // Full length whatever the input: (1, 0, 1) gives about (0.71, 0, 0.71), so a diagonal is no
  // faster than a straight line. The threshold keeps a zero vector from being divided by zero.
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : Vec3(0, 0, 0);
}

// Putting another clip on a source stops what it played.
void putClip(AudioSource& source, const AudioClip& clip) {
  // A clip already in place is left alone, so asking for the same loop every frame does not
  // restart it.
  if (source.clip == clip) return;
  source.stop();
  source.clip = clip;
}

void loopUnlessPlaying(AudioSource& source) {
  if (source.isPlaying()) return;
  source.loop = true;
  source.play();
}

constexpr float kHeadRoomRay = 2.2f;
constexpr float kLandingSoundGap = 0.8f;
constexpr float kCameraFollowRate = 4;
constexpr float kAnimatorStep = 0.1f;
constexpr float kPainFadeSeconds = 0.5f;

}  // namespace

void playercontroller::awake() {
  SceneObject& self = sceneObject();
  // The yaw-only frame rides with the player, so it goes when the player goes.
  reference = Ref<Transform>(world().createObject(self.name() + " reference", &transform()).transform());
  if (Transform* w = weaponroot.get()) weaponanimator = Ref<Animator>(w->sceneObject().getComponent<Animator>());
  if (Transform* h = head.get()) headanimator = Ref<Animator>(h->sceneObject().getComponent<Animator>());
  controller = Ref<CharacterController>(self.getComponent<CharacterController>());
  rotatescript = Ref<LookRotator>(self.getComponent<LookRotator>());
  inventory = Ref<WeaponCarrier>(self.getComponent<WeaponCarrier>());
}

void playercontroller::start() {
  // The footsteps are judged before walk chooses a speed, so the first frame needs one already.
  speed = normalspeed;
  if (RawImage* pain = painflashtexture.get()) pain->crossFadeAlpha(0, 0, true);
  cameranextposition = camerahighposition;
}

void playercontroller::update() {
  const float dt = world().time().deltaTime();
  TouchInput& input = TouchInput::of(world());
  CharacterController* cc = controller.get();

  // 1. Steer by the camera's yaw.
  if (Transform* ref = reference.get()) {
    // Only the yaw is taken, so looking up or down does not shorten the walking direction. A
    // forward of (0, 0, 1) gives a right of (1, 0, 0).
    const float yaw = mycamera ? mycamera->eulerAngles().y : 0.0f;
    ref->setEulerAngles({0, yaw, 0});
    forward = ref->forward();
    right = Vec3(forward.z, 0, -forward.x);
  }

  // 2. Input and the controller's velocity in the player's own frame.
  const float h = input.getAxis("Horizontal");
  const float v = input.getAxis("Vertical");
  localvelocity = cc ? transform().inverseTransformDirection(cc->velocity()) : Vec3(0, 0, 0);
  const bool grounded = cc && cc->isGrounded();

  // On the ground he walks even at a ladder, which lets him step off at the bottom; climbing
  // begins once he is in the air. Crouching on the ground clears canclimb and so rules it out.
  if (climbladder && !grounded && canclimb) {
    climb(v);
  } else {
    walk(h, v);
  }

  // 5. Death: the dead body takes the player's place; this frame still runs.
  if (hitpoints <= 0) die();

  followStanceWithCamera(dt);
  driveAnimators();

  // 8. Move, then the sounds of leaving and meeting the ground.
  cc = controller.get();
  // moveDirection is in units per second, and dt turns it into this frame's step. Contact is read
  // again afterwards because the move may have changed it.
  if (cc) cc->move(moveDirection * dt);
  const bool groundedNow = cc && cc->isGrounded();
  // Stepping off an edge gets here as well, without any jump.
  if (prevGrounded && !groundedNow) {
    if (AudioSource* source2 = myAudioSource2.get()) source2->playOneShot(jumpclip);
  }
  // prevGrounded starts out false, so the first contact after the level starts counts as a landing
  // too.
  if (!prevGrounded && groundedNow) land();
  prevGrounded = groundedNow;

  // 12. Regeneration (the last step may overshoot the ceiling).
  if (hitpoints < maxhitpoints) hitpoints += regen * dt;
  showHealth();
}

void playercontroller::climb(float v) {
  if (WeaponCarrier* carrier = inventory.get()) carrier->hideWeapons = true;
  crouching = false;
  // Time on the ladder must not count as a fall when he lets go.
  airTime = 0;
  if (AudioSource* source = myAudioSource.get()) {
    // speed still holds what walk chose last; at 4 the climbing loop needs a velocity of at least
    // 0.4.
    if (speed > 0 && glm::length(localvelocity) / speed >= 0.1f) {
      putClip(*source, climbloop);
      loopUnlessPlaying(*source);
    } else {
      source->stop();
    }
  }
  const Vec3 toLadder = ladderposition - transform().position();
  // A pull towards the ladder, dropped within 0.05 of it, where its direction would flip from
  // frame to frame.
  addVector = glm::length(toLadder) > 0.05f ? glm::normalize(toLadder) : Vec3(0, 0, 0);
  if (LookRotator* look = rotatescript.get()) {
    look->climbing = true;
    look->ladderForward = ladderforward;
  }
  // The pull is added after the input is normalised, so it acts without input too, and the two
  // together can reach length 2, twice climbspeed.
  targetDirection = unitOrZero(v * climbdirection) + addVector;
  moveDirection = targetDirection * climbspeed;  // all three axes: no gravity on a ladder
}

// Stance and jumps are decided on the ground only. The x and z of moveDirection are set anew every
// frame, while y carries over, which lets gravity build up during a fall.
void playercontroller::walk(float h, float v) {
  if (WeaponCarrier* carrier = inventory.get()) carrier->hideWeapons = false;
  if (LookRotator* look = rotatescript.get()) look->climbing = false;
  targetDirection = targetVelocity = unitOrZero(h * right + v * forward);

  TouchInput& input = TouchInput::of(world());
  const double now = world().time().time();
  CharacterController* cc = controller.get();
  if (cc && cc->isGrounded()) {
    airTime = 0;
    if (input.getButtonDown("Crouch")) crouchcheck();
    const float height = crouching ? crouchHeight : normalHeight;
    // A centre at half the height keeps the bottom of the shape at the object's origin in both
    // stances: height 2 gives 1, height 1 gives 0.5.
    cc->setCenter({0, height * 0.5f, 0});
    cc->setHeight(height);
    // In the air these keep their last value from the ground.
    canrun = canrun2 = canclimb = !crouching;
    cameranextposition = crouching ? cameralowposition : camerahighposition;

    if (input.getButton("Jump") && now > nextjump) {
      nextjump = static_cast<float>(now) + jumpinterval;
      // Used as a starting speed, not a height: 2 against a gravity of 20 stops rising after 0.1
      // seconds.
      moveDirection.y = jumpHeight;
      if (AudioSource* source = myAudioSource.get()) source->playOneShot(jumpclip);
      setJump(true);
      if (crouching) crouchcheck();  // stands up when there is head room
    } else {
      setJump(false);
    }
    footsteps();
  } else {
    airTime += world().time().deltaTime();
    moveDirection.y -= gravity * world().time().deltaTime();
    // Pushed on in every airborne frame, so the jump interval runs from the landing, not from the
    // take-off.
    nextjump = static_cast<float>(now) + jumpinterval;
    if (AudioSource* source = myAudioSource.get()) source->pause();
  }

  // The forward velocity comes from the last move, so a run has to grow out of a walk and ends
  // when something stops him; going sideways or backwards never starts one.
  if (input.getButton("Fire2") && canrun && canrun2 && localvelocity.z > 0.5f) {
    speed = runspeed;
    running = true;
  } else {
    speed = crouching ? crouchspeed : normalspeed;
    running = false;
  }

  // Without input only the horizontal motion stops; gravity, jumping and crouching go on.
  if (respondstoInput) {
    targetVelocity *= speed;
    moveDirection.x = targetVelocity.x;
    moveDirection.z = targetVelocity.z;
  } else {
    moveDirection.x = 0;
    moveDirection.z = 0;
  }
}

void playercontroller::footsteps() {
  AudioSource* source = myAudioSource.get();
  if (!source) return;
  // Judged with last frame's speed, before this frame's speed is chosen.
  if (speed > 0 && glm::length(localvelocity) / speed >= 0.1f) {
    const AudioClip& playing = source->clip;
    // Exact comparison works because walk assigns these very values to speed.
    if (speed == runspeed) {
      if (playing == walkloop || playing == crouchloop) putClip(*source, runloop);
    } else if (speed != crouchspeed) {
      putClip(*source, walkloop);
    } else if (playing == walkloop || playing == runloop) {
      putClip(*source, crouchloop);
    }
    loopUnlessPlaying(*source);
  } else {
    source->pause();
  }
}

void playercontroller::setJump(bool on) {
  if (Animator* a = weaponanimator.get()) a->setBool("jump", on);
  if (Animator* a = headanimator.get()) a->setBool("jump", on);
}

void playercontroller::land() {
  // airTime still holds the whole fall, since walk clears it only in the next grounded frame. With
  // falldamage 50, 3 seconds cost 300 hit points.
  if (airTime > falltreshold) Damage(airTime * falldamage * 2);
  const double now = world().time().time();
  AudioSource* source = myAudioSource.get();
  if (!(source && source->isPlaying()) && now > nextcheck) {
    if (AudioSource* source2 = myAudioSource2.get()) source2->playOneShot(landclip);
  }
  // Renewed by silent landings too, so a series of quick bumps stays quiet until 0.8 seconds pass
  // without one.
  nextcheck = static_cast<float>(now) + kLandingSoundGap;
}

void playercontroller::die() {
  // Placed first, while the player's position is at hand. update goes on using this object
  // afterwards, so it relies on destroy not removing it at once.
  if (Deadplayer) Deadplayer.instantiate(world(), transform().position(), transform().rotation());
  world().destroy(sceneObject());
}

void playercontroller::followStanceWithCamera(float dt) {
  Camera* main = Camera::main(world());
  if (!main) return;
  Transform& camera = main->transform();
  const Vec3 local = camera.localPosition();
  // Covers a share of the remaining gap, so the height eases in: at a dt of 0.02 that is 8
  // percent, and 1.75 heading for 0.9 becomes 1.682.
  cameranewpositionY = math::lerp(local.y, cameranextposition, kCameraFollowRate * dt);
  cameranewposition = Vec3(local.x, cameranewpositionY, local.z);
  camera.setLocalPosition(cameranewposition);
}

void playercontroller::driveAnimators() {
  const bool grounded = controller && controller->isGrounded();
  const float moving = glm::length(localvelocity);
  for (Animator* a : {weaponanimator.get(), headanimator.get()}) {
    if (!a) continue;
    a->setBool("grounded", grounded);
    a->setFloat("speed", moving, dampTime, kAnimatorStep);
  }
}

void playercontroller::showHealth() {
  // Hit points / 10 to the nearest whole number, halves to the even one.
  if (Text* text = healthtext.get()) text->setText(std::to_string(std::lrint(hitpoints / 10)));
  // Full health at 1000 makes the overlay invisible; 300 hit points give an alpha of 0.7.
  if (RawImage* pain = painflashtexture.get()) pain->crossFadeAlpha(1 - hitpoints / 1000, kPainFadeSeconds, false);
}

void playercontroller::crouchcheck() {
  CharacterCollision& world = controller ? *controller->collision() : CharacterCollision::of(this->world());
  // The ray guards the toggle both ways: under a low obstacle he can neither stand up nor duck.
  if (!world.raycast(transform().position(), math::kUp, kHeadRoomRay, mask)) crouching = !crouching;
}

void playercontroller::Damage(float damage) {
  // The camera gets a third of the damage as its kick, so 30 sends 10.
  if (Transform* recoil = recoilCamera.get()) sendMessage(recoil->sceneObject(), "dorecoil", damage / 3);
  AudioSource* source = myAudioSource.get();
  AudioSource* source2 = myAudioSource2.get();
  // With fewer than two pain sounds there is none to pick; the hurt still counts.
  if (source2 && hurtsounds.size() >= 2 && !(source && source->isPlaying()) && hitpoints >= 0) {
    Random& random = world().random();
    // Starting at 1 leaves out the clip played last, and the range has to end below the size for
    // the index to stay valid.
    const auto i = static_cast<std::size_t>(random.range(1, static_cast<int>(hurtsounds.size())));
    putClip(*source2, hurtsounds[i]);
    source2->pitch = 0.9f + 0.1f * random.value();
    source2->play();
    // The clip just played waits at the front, out of the draw next time.
    std::swap(hurtsounds[0], hurtsounds[i]);
  }
  // This may fall below zero; several hits before the next update simply add up.
  hitpoints -= damage;
}

const MessageTable* playercontroller::messages() const {
  static const MessageTable table{{"Damage", bindMessage(&playercontroller::Damage)}};
  return &table;
}

}  // namespace rw
