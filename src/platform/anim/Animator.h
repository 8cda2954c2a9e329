#pragma once
// Animator parameters: triggers (counted each time they are set), bools and
// floats that can be damped towards a target. The game drives parameters,
// and tests read them.
//
// With a controller the animator also plays: each frame the animation
// system moves it on by its parameters, writes the pose into its
// SkinnedMeshRenderer's bonePose and puts each linked object (the hit zones
// on the limbs) where its bone now is. Linked objects are children of the
// animator's object, whose frame is the skeleton's model frame.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationState.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/SkeletonPose.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class SkinnedMeshRenderer;
class Transform;

// An object placed on a bone (or a bone read off an object, for a
// ragdoll), at `offset` in the bone's frame: a limb's body sits at the
// limb's middle, where its mass is.
struct BoneLink {
  Ref<Transform> part;
  int bone = 0;
  BoneTransform offset;
};

class Animator final : public Component {
 public:
  void setTrigger(std::string_view name);
  int triggerCount(std::string_view name) const;
  // Game time the trigger was last set (0 when never).
  double triggerTime(std::string_view name) const;

  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;

  void setFloat(std::string_view name, float value);
  // Moves the float towards `value` with a critically damped spring.
  void setFloat(std::string_view name, float value, float dampTime, float deltaTime);
  float getFloat(std::string_view name) const;

  float speed = 1;

  // --- playing
  ControllerHandle controller;
  Ref<SkinnedMeshRenderer> renderer;  // found on the object when left empty
  std::vector<BoneLink> links;
  // Places `part` (a child of this object) on the named bone, at `offset`
  // in its frame; false when the skeleton has no such bone.
  bool link(Transform& part, std::string_view bone, const BoneTransform& offset = {});
  // The action of that trigger reaches its timed marker this many seconds
  // after the trigger (a swing landing when the game deals its blow).
  void setActionTiming(std::string_view trigger, float seconds);
  // The next flinch answers for the bone `part` is linked to (null, or a
  // part not linked: the default flinch).
  void noteHit(const Transform* part);

  // Where in its clips this animator starts (see AnimationState::startAt).
  void startAt(float phase, float idleSeconds) { state_.startAt(phase, idleSeconds); }

  // One frame of playing: called by the animation system.
  void play(float dt, SkeletonPose& scratch);
  const AnimationState& state() const { return state_; }
  // Each bone in the object's frame, as last played.
  const std::vector<BoneTransform>& modelPose() const { return model_; }
  int boneIndex(std::string_view name) const;

  void onEnable() override;
  void onDisable() override;

 private:
  friend class AnimationSystem;
  void gatherInputs();
  void bindParameters();

  std::map<std::string, int, std::less<>> triggerCounts_;
  std::map<std::string, double, std::less<>> triggerTimes_;
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, float, std::less<>> velocities_;

  std::vector<std::pair<std::string, float>> timings_;
  // The parameters the controller reads, found once for it: map entries
  // stay where they are, so a frame reads them without a lookup by name.
  struct Bound {
    const Animator* owner = nullptr;  // a copied animator binds its own maps
    const AnimatorController* controller = nullptr;
    const float* speed = nullptr;
    std::vector<const int*> actionCounts;
    std::vector<const double*> actionTimes;
    std::vector<float> actionTimings;
    const int* flinchCount = nullptr;
    const bool* final = nullptr;
  };
  Bound bound_;
  int hitBone_ = -1;
  AnimatorInputs inputs_;
  AnimationState state_;
  SkeletonPose pose_;
  std::vector<BoneTransform> model_;
  int systemSlot_ = -1;  // place in the animation system's list while playing
  std::uint32_t turn_ = 0;  // which frames it plays on when played every few
  float owed_ = 0;          // seconds not yet played
  bool seen_ = false;       // in the camera's view at the last look
};

}  // namespace rw
