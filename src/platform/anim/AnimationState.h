#pragma once
// Where one character is in its controller's clips: the gaits' shared
// phase, the standing clip's time, the action, flinch and final clip under
// way and their weights. advance() moves it on by the game's parameters;
// pose() blends the clips it points at into a pose.
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/SkeletonPose.h"

namespace rw {

// The parameter values a controller reads, gathered by the animator.
struct AnimatorInputs {
  float speed = 0;
  std::vector<int> actionTriggers;     // times each action's trigger was set, by action
  std::vector<float> actionAges;       // seconds since each was last set
  std::vector<float> actionTimings;    // seconds from trigger to the timed marker; 0: rate 1
  int flinchTriggers = 0;
  int hitBone = -1;                    // the bone the latest hit came through
  bool final = false;
};

class AnimationState {
 public:
  void advance(const AnimatorController& controller, const AnimatorInputs& inputs, float dt);
  // Starts the gaits' cycle and the standing clip elsewhere than at their
  // beginnings, so a crowd made at one moment does not sway in step.
  void startAt(float phase, float idleSeconds);
  // `scratch` is working space, kept by the caller between calls.
  void pose(const AnimatorController& controller, SkeletonPose& out, SkeletonPose& scratch) const;

  // --- what it plays, for tests and tools
  float phase() const { return phase_; }             // the gaits' cycle, 0 to 1
  float idleWeight() const { return idleWeight_; }
  int gaitFrom() const { return gaitFrom_; }         // the two gaits blended, by index
  int gaitTo() const { return gaitTo_; }
  float gaitBlend() const { return gaitBlend_; }
  float gaitRate() const { return gaitRate_; }       // playback rate of gaitFrom
  int action() const { return action_; }             // -1: none
  float actionTime() const { return actionTime_; }   // seconds into its clip
  float actionRate() const { return actionRate_; }
  float actionWeight(const AnimatorController& controller) const;
  const AnimationClip* flinch() const { return flinch_; }
  float flinchTime() const { return flinchTime_; }
  float finalWeight() const { return finalWeight_; }

 private:
  void advanceGaits(const AnimatorController& controller, float speed, float dt);

  float phase_ = 0;
  float idleTime_ = 0;
  float idleWeight_ = 1;
  int gaitFrom_ = -1, gaitTo_ = -1;
  float gaitBlend_ = 0;
  float gaitRate_ = 0;
  std::vector<int> seenActions_;
  int action_ = -1;
  float actionTime_ = 0;
  float actionRate_ = 1;
  int seenFlinches_ = 0;
  const AnimationClip* flinch_ = nullptr;
  float flinchTime_ = 0;
  float finalTime_ = 0;
  float finalWeight_ = 0;
};

}  // namespace rw
