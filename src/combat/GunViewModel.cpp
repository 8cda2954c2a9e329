/*
 * Poses the first-person gun once a frame, by easing timers and offsets and folding them into one
 * gun matrix that the bones, muzzle and ejection port follow. The switch runs first, because it
 * settles which gun the later steps see. The gun's state is then read once, turned into kick, bolt
 * and swing by followShots, and used by writeBones and glow. The bolt, swing and throw timers run
 * from 0 to 1 and rest at 1, so an event starts a move by setting its timer to 0.
 */
#include "combat/GunViewModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"
#include "platform/shooter/CameraRig.h"
#include "platform/shooter/FrameworkWeapon.h"
#include "platform/shooter/PlayerArsenal.h"

namespace rw {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// `value` after `dt` seconds of falling towards zero at `rate` a second.
float decay(float value, float rate, float dt) { return value * std::exp(-rate * dt); }

// Eases in and out over 0 to 1, so a linear timer starts and stops softly: 0.25 gives 0.156 and
// 0.5 gives 0.5.
float ease(float t) { return rise(t, 0, 1); }

glm::mat4 placed(const Vec3& position, const Quat& rotation) {
  return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
}

Quat rotationOf(const glm::mat4& m) { return glm::normalize(glm::quat_cast(glm::mat3(m))); }

// A rotation whose +X is `along` and whose +Z stays as near `forward` as it can.
Quat facing(const Vec3& along, const Vec3& forward) {
  const Vec3 x = glm::normalize(along);
  // Taking out the part of forward that lies along x leaves a z at right angles to it.
  Vec3 z = forward - x * glm::dot(forward, x);
  z = glm::length(z) < 1e-5f ? Vec3(0, 0, 1) : glm::normalize(z);
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

}  // namespace

// The index outlives the frame, so it is checked against the list's present size. The pointer goes
// into `guns` and holds only until that vector changes.
const GunViewModel::HeldGun* GunViewModel::drawnGun() const {
  return pose_.drawn >= 0 && std::size_t(pose_.drawn) < guns.size() ? &guns[std::size_t(pose_.drawn)] : nullptr;
}

// With an arsenal, its answer is final: no current weapon, or one that is not listed, gives -1 and
// does not fall through to the active-object search.
int GunViewModel::wantedGun() const {
  if (const PlayerArsenal* a = arsenal.get()) {
    const FrameworkWeapon* current = a->current();
    for (std::size_t i = 0; i < guns.size(); ++i)
      if (current && guns[i].gun.get() == &current->sceneObject()) return int(i);
    return -1;
  }
  for (std::size_t i = 0; i < guns.size(); ++i)
    if (const SceneObject* g = guns[i].gun.get(); g && g->activeInHierarchy()) return int(i);
  return -1;
}

void GunViewModel::draw(int index) {
  // Set before drawnGun() is called, which reads it.
  pose_.drawn = index;
  // The new gun must not inherit the old one's recoil or a half-run bolt or swing. A throw is left
  // running, since it belongs to the off hand.
  ownKick_ = ownPitch_ = 0;
  bolt_ = swing_ = 1;
  const HeldGun* held = drawnGun();
  SkinnedMeshRenderer* r = renderer.get();
  if (!held || !r) return;
  const HeldGunLook& look = held->look;
  // Counting starts from the gun's lifetime total. A gun put away after 40 shots would otherwise
  // come back with 40 fresh ones and kick at once.
  lastShots_ = held->gun ? HeldGunState::of(*held->gun).shots : 0;
  r->model = look.model;
  r->materials = look.materials;
  r->bonePose.assign(kHeldBoneCount, glm::mat4(1.0f));
  // The glow is this gun's own copy: heating it leaves the art alone.
  if (look.glowMaterial >= 0 && std::size_t(look.glowMaterial) < r->materials.size() &&
      r->materials[std::size_t(look.glowMaterial)]) {
    Material& glowing = r->materials[std::size_t(look.glowMaterial)];
    // The reference is to the renderer's own slot, so this swaps the copy in there while the look
    // keeps its original. The base brightness is therefore read unheated each time the gun is
    // drawn.
    glowing = std::make_shared<MaterialData>(*glowing);
    glowBase_ = glowing->emissionIntensity;
  }
}

void GunViewModel::followSwitch(int wanted, float dt) {
  // Half the time goes down and half up: 0.5 s gives 0.25 s each way. The floor avoids a division
  // by zero.
  const float half = std::max(switchSeconds * 0.5f, 1e-3f);
  // If the player switches back before the old gun is fully down, it rises again from where it is,
  // without a redraw.
  if (wanted == pose_.drawn) {
    pose_.lowered = std::max(0.0f, pose_.lowered - dt / half);
    return;
  }
  // The gun in hand goes down first; the next one comes up from there.
  pose_.lowered = std::min(1.0f, pose_.lowered + dt / half);
  // With nothing in hand there is nothing to lower, so the swap happens at once.
  if (pose_.drawn < 0 || pose_.lowered >= 1) {
    // The gun the player starts with is in hand from the first frame, not
    // raised from below the view (its dark underside filled the corner).
    pose_.lowered = everDrawn_ ? 1.0f : 0.0f;
    everDrawn_ = everDrawn_ || wanted >= 0;
    draw(wanted);
  }
}

void GunViewModel::followShots(const HeldGunState& state, const HeldGunLook& look, float dt) {
  // Shots are found by comparing totals, so several fired within one frame all count. A total that
  // went down counts as none.
  const int fresh = state.shots - lastShots_;
  lastShots_ = state.shots;
  freshShots_ = std::max(fresh, 0);
  if (fresh > 0) {
    if (look.action == HeldGunLook::Action::Swing) {
      swing_ = 0;
    } else {
      bolt_ = 0;
      if (!state.kicksItself) {
        // Quick shots stack, but never past a few shots' worth.
        ownKick_ = std::min(ownKick_ + look.kickBack * float(fresh), look.kickBack * 3);
        ownPitch_ = std::min(ownPitch_ + look.kickPitch * float(fresh), look.kickPitch * 3);
      }
    }
  }
  // Exponential decay gives the same return at any frame rate. At a rate of 14, a 1/60 s frame
  // keeps about 79% of the kick.
  ownKick_ = decay(ownKick_, look.kickReturn, dt);
  ownPitch_ = decay(ownPitch_, look.kickReturn, dt);
  bolt_ = std::min(1.0f, bolt_ + dt / std::max(look.boltSeconds, 1e-3f));
  swing_ = std::min(1.0f, swing_ + dt / std::max(swingSeconds, 1e-3f));
  if (state.kicksItself) {
    // These two only report the recoil of a gun that kicks itself; writeBones uses its offset and
    // turn directly. The signs flip because back is -Z and tipping up is a negative pitch.
    pose_.kickBack = -state.kickOffset.z;
    pose_.kickPitch = -glm::degrees(glm::pitch(state.kickTurn));
  } else {
    pose_.kickBack = ownKick_;
    pose_.kickPitch = ownPitch_;
  }
}

void GunViewModel::followGrenades(float dt) {
  const FrameworkWeapon* g = grenades.get();
  const int left = g ? g->ammoCount() : -1;
  // A throw is seen as a drop in the count. -1 stands for no reading, so the first frame and a
  // missing grenade weapon do not count, nor does picking grenades up.
  if (lastGrenades_ >= 0 && left >= 0 && left < lastGrenades_) {
    // The off hand throws past the gun; a grenade held in hand is thrown by
    // it, and the next one comes up.
    const HeldGun* held = drawnGun();
    // Fully lowered while still the wanted gun, it is raised by followSwitch from the next frame
    // on.
    if (held && held->gun.get() == &g->sceneObject())
      pose_.lowered = 1;
    else
      throw_ = 0;
  }
  lastGrenades_ = left;
  throw_ = std::min(1.0f, throw_ + dt / std::max(throwSeconds, 1e-3f));
}

void GunViewModel::followBody(float dt) {
  const Transform* b = body.get();
  if (!b || dt <= 0) return;
  const Vec3 at = b->position();
  float speed = 0;
  // The first frame has no earlier place to compare with, so it counts as standing still.
  if (bodySeen_) {
    const Vec3 moved = at - lastBody_;
    // Only ground movement counts, so falling or jumping does not bob the gun.
    speed = std::sqrt(moved.x * moved.x + moved.z * moved.z) / dt;
  }
  lastBody_ = at;
  bodySeen_ = true;
  // 4.5 m/s at the default walk speed is a pace of 1; 9 m/s would be 2 but is held to 1.4.
  const float pace = std::min(speed / std::max(walkSpeed, 0.1f), 1.4f);
  // About two steps a second at a walk; the bob eases in and out with the pace.
  bobPhase_ = std::fmod(bobPhase_ + dt * kTwoPi * 0.95f * pace, kTwoPi);
  // The cap keeps a long frame from overshooting: 0.25 s would otherwise step 1.5 times the gap.
  pose_.bob += (pace - pose_.bob) * std::min(1.0f, 6 * dt);
}

void GunViewModel::followView(float dt) {
  const Transform* view = transform().parent();
  if (!view || dt <= 0) return;
  const Quat now = view->rotation();
  if (viewSeen_) {
    // Where the view looked last frame, seen from where it looks now: the gun
    // hangs back towards it.
    const Vec3 before = glm::inverse(now) * (lastView_ * math::kForward);
    // Half of each turn goes into the lag, so a 10 degree turn adds 5. Turning right puts the old
    // direction on the left, which makes the yaw negative and leaves the gun trailing left.
    lagYaw_ += 0.5f * glm::degrees(std::atan2(before.x, before.z));
    // The sign is reversed because positive pitch tips the nose down. The clamp keeps rounding
    // from pushing asin out of its domain.
    lagPitch_ -= 0.5f * glm::degrees(std::asin(std::clamp(before.y, -1.0f, 1.0f)));
  }
  lastView_ = now;
  viewSeen_ = true;
  lagYaw_ = std::clamp(decay(lagYaw_, 9, dt), -5.0f, 5.0f);
  lagPitch_ = std::clamp(decay(lagPitch_, 9, dt), -5.0f, 5.0f);
}

void GunViewModel::lateUpdate() {
  const float dt = world().time().deltaTime();
  clock_ += dt;
  followSwitch(wantedGun(), dt);
  followGrenades(dt);
  followBody(dt);
  followView(dt);
  const bool aiming = rig && rig->aiming();
  // Moves linearly either way, so letting go halfway up starts back down from there. writeBones
  // does the easing.
  pose_.aim = std::clamp(pose_.aim + (aiming ? dt : -dt) / std::max(aimSeconds, 1e-3f), 0.0f, 1.0f);

  SkinnedMeshRenderer* r = renderer.get();
  const HeldGun* held = drawnGun();
  if (r) r->setEnabled(held != nullptr);
  // Cleared before the early return, so a frame without a gun does not report the last frame's
  // shots.
  freshShots_ = 0;
  if (!held || !r || !held->gun) {
    state_ = {};
    return;
  }
  state_ = HeldGunState::of(*held->gun);
  // Must precede writeBones, which reads the kick, bolt and swing values advanced here. Both
  // writeBones and glow rely on the renderer check above.
  followShots(state_, held->look, dt);
  pose_.reload = state_.reload;
  writeBones(held->look, state_);
  glow(held->look, state_);
}

void GunViewModel::writeBones(const HeldGunLook& look, const HeldGunState& state) {
  HeldMove move;
  if (state.reload >= 0) move += reloadMove(look, state.reload);
  if (swing_ < 1) move += swingMove(swing_);
  if (throw_ < 1) move += throwMove(throw_);
  pose_.move = move;

  const float aim = ease(pose_.aim);
  // Fully aimed, a fifth of the sway and bob remains, so the sights stay nearly still.
  const float steady = 1 - 0.8f * aim;
  const float t = clock_;
  const Vec3 sway = Vec3(std::sin(t * 1.3f) * 0.0025f, std::sin(t * 2.1f) * 0.002f, 0) * steady;
  const Vec3 swayTurn = Vec3(std::sin(t * 1.7f) * 0.35f, std::sin(t * 1.1f) * 0.45f, 0) * steady;
  const float bob = pose_.bob * steady;
  // The dip has twice the frequency of the side swing, one for each foot. At a quarter cycle the
  // gun is 11 mm aside and 12 mm down; at half it is centred and level again.
  const Vec3 bobShift = Vec3(std::sin(bobPhase_) * 0.011f, -(0.5f - 0.5f * std::cos(2 * bobPhase_)) * 0.012f, 0) * bob;
  const float low = ease(pose_.lowered);

  const Vec3 at = glm::mix(look.hip, look.aim, aim) + sway + bobShift + move.shift + Vec3(0, -0.22f, -0.06f) * low;
  // The resting turn fades out with aiming so that the bore lines up with the view. Lowering tips
  // the nose down by 55 degrees.
  const Vec3 turn = look.restTurn * (1 - aim) + swayTurn + Vec3(lagPitch_, lagYaw_, std::sin(bobPhase_) * 1.5f * bob) +
                    move.turn + Vec3(55, 0, -12) * low;
  glm::mat4 kick(1.0f);
  if (state.kicksItself)
    kick = placed(state.kickOffset, state.kickTurn);
  else
    kick = placed({0, 0, -pose_.kickBack}, math::angleAxis(-pose_.kickPitch, math::kRight));
  // The kick is multiplied on the right, so it acts in the gun's own frame and pushes back along
  // the bore however the gun is turned.
  const glm::mat4 gun = placed(at, math::euler(turn)) * kick;
  pose_.gun = gun;

  SkinnedMeshRenderer& r = *renderer;
  r.bonePose.resize(kHeldBoneCount, glm::mat4(1.0f));
  r.bonePose[kGunBone] = gun;
  r.bonePose[kRightHandBone] = gun;
  r.bonePose[kMagazineBone] = gun * glm::translate(glm::mat4(1.0f), move.magazine);
  // The larger of the shot's and the reload's bolt movement wins, so together they cannot exceed
  // the travel. A finished cycle (bolt_ at 1) gives 0, which is home.
  const glm::mat4 bolt = gun * glm::translate(glm::mat4(1.0f), {0, 0, -look.boltTravel * std::max(boltMove(bolt_), move.bolt)});
  r.bonePose[kBoltBone] = bolt;
  const glm::mat4& held = look.offHandOnBolt ? bolt : gun;
  // The hand is modelled at its grip. Off the gun, its offset is a place in the view's frame, so
  // the grip is subtracted to land the hand exactly there.
  r.bonePose[kLeftHandBone] = move.offHandOnGun ? held * glm::translate(glm::mat4(1.0f), move.offHand)
                                                : glm::translate(glm::mat4(1.0f), move.offHand - look.offHandGrip);
  // A shell in hand shows only while the hand loads it.
  const bool magazineShown = move.magazineShown && (look.reload != HeldGunLook::Reload::Shells || state.reload >= 0);
  r.hiddenBones = magazineShown ? 0 : (1u << kMagazineBone);

  const Quat gunTurn = rotationOf(gun);
  if (Transform* m = muzzle.get()) {
    // The muzzle is a child of this object, and the gun matrix is in this object's frame, so the
    // result is already a local position.
    m->setLocalPosition(Vec3(gun * Vec4(look.muzzle, 1)));
    m->setLocalRotation(gunTurn);
  }
  if (Transform* port = ejectionPort.get()) {
    port->setLocalPosition(Vec3(gun * Vec4(look.ejectionPort, 1)));
    port->setLocalRotation(facing(gunTurn * look.ejectDirection, gunTurn * math::kForward));
  }
}

void GunViewModel::glow(const HeldGunLook& look, const HeldGunState& state) {
  SkinnedMeshRenderer& r = *renderer;
  if (look.glowMaterial < 0 || std::size_t(look.glowMaterial) >= r.materials.size()) return;
  MaterialData* glowing = r.materials[std::size_t(look.glowMaterial)].get();
  if (!glowing) return;
  // A burning beam flickers; a hot one glows brighter, an overheated one most.
  const float flicker = state.burning ? 0.85f + 0.3f * std::abs(std::sin(clock_ * 53.0f) * std::sin(clock_ * 31.0f)) : 1;
  const float heat = state.overheated ? 1.0f : state.heat;
  // Worked out from the stored base each frame, so it never builds up: a cold gun glows at 0.6 of
  // the base, a fully hot one at 3 times.
  glowing->emissionIntensity = glowBase_ * (0.6f + 2.4f * heat) * flicker;
}

}  // namespace rw
