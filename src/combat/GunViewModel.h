#pragma once
// The gun in the player's hands, drawn first-person: one rigid model on the
// held bones (HeldGunLook), posed every frame from what the gun in hand is
// doing (HeldGunState) and how the player moves, never from the controls, so
// the player, the bot and a script see the same hands:
//  - at rest it sways a little and lags behind a turning view;
//  - walking bobs it in step with the body's speed;
//  - while the camera rig aims it comes up to the eye, its sights on the
//    middle of the view;
//  - each shot kicks it back and up (by the gun's own recoil where its firing
//    code kicks its model, else by the look's kick) and cycles its bolt; a
//    blade swings instead;
//  - a reload takes the magazine out and a fresh one in over the gun's
//    reload time, the off hand fetching it;
//  - a thrown grenade takes the off hand off the gun for a moment;
//  - when the gun in hand changes, the old one goes down, the new one up.
// It keeps two transforms on the drawn gun, its muzzle and its ejection port
// (the ejection port's +X points the way shells fly), for what a shot
// starts there. It runs in LateUpdate, after the guns have fired.
#include <vector>

#include "combat/HeldGunLook.h"
#include "combat/HeldGunMoves.h"
#include "combat/HeldGunState.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class CameraRig;
class FrameworkWeapon;
class PlayerArsenal;
class SceneObject;
class SkinnedMeshRenderer;
class Transform;

class GunViewModel final : public Component {
 public:
  struct HeldGun {
    Ref<SceneObject> gun;  // the weapon's object
    HeldGunLook look;
  };
  std::vector<HeldGun> guns;
  // The gun in hand: the arsenal's current weapon when there is an arsenal,
  // else the first listed gun whose object is active.
  Ref<PlayerArsenal> arsenal;
  Ref<CameraRig> rig;             // the gun aims while it does
  Ref<Transform> body;            // the gun bobs while it walks
  Ref<FrameworkWeapon> grenades;  // each throw takes the off hand
  Ref<SkinnedMeshRenderer> renderer;
  Ref<Transform> muzzle;        // children of this object, kept on the drawn gun
  Ref<Transform> ejectionPort;

  float switchSeconds = 0.5f;  // down, swap and up
  float aimSeconds = 0.15f;
  float swingSeconds = 0.4f;
  float throwSeconds = 0.55f;
  float walkSpeed = 4.5f;  // the body's speed of a full bob

  // What the hands look like this frame.
  struct Pose {
    int drawn = -1;         // the index of the gun drawn in `guns`; -1: none
    float aim = 0;          // 0 at the hip .. 1 aimed
    float lowered = 1;      // 0 up .. 1 down out of sight
    float reload = -1;      // how far through the reload playing; -1: none
    float kickBack = 0;     // metres recoil has pushed the gun back
    float kickPitch = 0;    // degrees recoil has tipped it up
    float bob = 0;          // 0 still .. 1 walking
    HeldMove move;          // the timed move playing (reload, swing, throw)
    glm::mat4 gun{1.0f};    // the gun bone, in this object's frame
  };
  const Pose& pose() const { return pose_; }
  const HeldGun* drawnGun() const;
  // Shots the drawn gun fired since the frame before, and what it does now.
  int freshShots() const { return freshShots_; }
  const HeldGunState& state() const { return state_; }

  void lateUpdate() override;

 private:
  int wantedGun() const;
  void followSwitch(int wanted, float dt);
  void draw(int index);
  void followShots(const HeldGunState& state, const HeldGunLook& look, float dt);
  void followGrenades(float dt);
  void followBody(float dt);
  void followView(float dt);
  void writeBones(const HeldGunLook& look, const HeldGunState& state);
  void glow(const HeldGunLook& look, const HeldGunState& state);

  Pose pose_;
  HeldGunState state_;
  int freshShots_ = 0;
  int lastShots_ = 0;
  int lastGrenades_ = -1;
  float ownKick_ = 0, ownPitch_ = 0;  // the look's kick, for guns that do not kick themselves
  float bolt_ = 1;                    // through the bolt's cycle; 1: home
  float swing_ = 1, throw_ = 1;
  float bobPhase_ = 0;
  Vec3 lastBody_{0};
  bool bodySeen_ = false;
  bool everDrawn_ = false;  // a gun has been in hand: the next one is raised
  Quat lastView_{1, 0, 0, 0};
  bool viewSeen_ = false;
  float lagYaw_ = 0, lagPitch_ = 0;
  float clock_ = 0;
  float glowBase_ = 1;
};

}  // namespace rw
