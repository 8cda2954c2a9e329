/*
 * The playback state of one character moves forward in advance() and is turned into a pose by
 * pose(), which changes none of it. advance() picks the gaits from the speed, then starts or ages
 * the action, the flinch and the final clip by comparing trigger counts with those already seen.
 * pose() layers the results in a fixed order: standing or gaits, action, flinch, final. Indices
 * and the flinch pointer are kept between calls, so both methods need the same controller, with
 * its clips still alive.
 */
#include "platform/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

namespace rw {

void AnimationState::advanceGaits(const AnimatorController& controller, float speed, float dt) {
  const std::vector<Gait>& gaits = controller.gaits;
  idleTime_ += dt;
  if (gaits.empty() || gaits.front().groundSpeed <= 0) {
    gaitFrom_ = gaitTo_ = -1;
    idleWeight_ = 1;
    gaitRate_ = 0;
    return;
  }
  const float slowest = gaits.front().groundSpeed;
  // The standing clip fades out well before the slowest gait's own speed: with a share of 0.5 and
  // a slowest gait of 1.6, the weight is 0.5 at speed 0.4 and 0 from 0.8 on.
  idleWeight_ = controller.idle ? std::clamp(1.0f - speed / (controller.idleBlendShare * slowest), 0.0f, 1.0f) : 0.0f;
  // The two gaits around the speed, and how far between them it lies.
  std::size_t from = 0;
  while (from + 1 < gaits.size() && gaits[from + 1].groundSpeed <= speed) ++from;
  // The search stops at the first faster gait, so the list must rise in ground speed. Past the
  // fastest gait both indices are equal and the blend stays 0; between gaits of 1.5 and 4, a speed
  // of 2.75 gives 0.5.
  const std::size_t to = std::min(from + 1, gaits.size() - 1);
  float blend = 0;
  if (to != from) blend = std::clamp((speed - gaits[from].groundSpeed) / (gaits[to].groundSpeed - gaits[from].groundSpeed), 0.0f, 1.0f);
  gaitFrom_ = static_cast<int>(from);
  gaitTo_ = static_cast<int>(to);
  gaitBlend_ = blend;
  // Both gaits share one phase, which moves on by the distance walked: at
  // any speed the planted foot keeps pace with the ground.
  const float distance = gaits[from].cycleDistance() + (gaits[to].cycleDistance() - gaits[from].cycleDistance()) * blend;
  if (distance <= 0) return;
  // At speed 3 with a cycle of 1.5, a dt of 0.1 moves the phase by 0.2.
  phase_ = std::fmod(phase_ + speed * dt / distance, 1.0f);
  gaitRate_ = gaits[from].clip->duration() * speed / distance;
}

void AnimationState::startAt(float phase, float idleSeconds) {
  // Taking off the floor wraps either way: 2.25 becomes 0.25, and -0.25 becomes 0.75.
  phase_ = phase - std::floor(phase);
  idleTime_ = std::max(idleSeconds, 0.0f);
}

void AnimationState::advance(const AnimatorController& controller, const AnimatorInputs& inputs, float dt) {
  advanceGaits(controller, std::max(inputs.speed, 0.0f), dt);

  seenActions_.resize(controller.actions.size(), 0);
  bool started = false;
  for (std::size_t a = 0; a < controller.actions.size(); ++a) {
    const int count = a < inputs.actionTriggers.size() ? inputs.actionTriggers[a] : 0;
    // Counts rather than flags are compared, so several sets between two plays start the action
    // once. When several actions start together, the one with the highest index wins.
    if (count <= seenActions_[a]) continue;
    seenActions_[a] = count;
    const AnimatorAction& action = controller.actions[a];
    if (!action.clip) continue;
    // A trigger set again restarts the action. It counts from the moment
    // the trigger was set, so the swing keeps time with the game's clock
    // whatever part of the frame set it.
    action_ = static_cast<int>(a);
    const float timing = a < inputs.actionTimings.size() ? inputs.actionTimings[a] : 0.0f;
    const float marker = action.timedMarker.empty() ? -1.0f : action.clip->markerTime(action.timedMarker);
    // A marker 0.6 s into the clip that must land after 0.3 s gives rate 2. A missing marker comes
    // back as -1 and leaves the rate at 1.
    actionRate_ = timing > 0 && marker > 0 ? marker / timing : 1.0f;
    actionTime_ = (a < inputs.actionAges.size() ? inputs.actionAges[a] : 0.0f) * actionRate_;
    started = true;
  }
  if (action_ >= 0) {
    // A fresh start already took its time from the trigger's age, so adding dt would count this
    // frame twice.
    if (!started) actionTime_ += dt * actionRate_;
    if (actionTime_ >= controller.actions[static_cast<std::size_t>(action_)].clip->duration()) action_ = -1;
  }

  if (inputs.flinchTriggers > seenFlinches_) {
    seenFlinches_ = inputs.flinchTriggers;
    flinch_ = controller.flinchFor(inputs.hitBone);
    flinchTime_ = 0;
  } else if (flinch_) {
    flinchTime_ += dt;
    if (flinchTime_ >= flinch_->duration()) flinch_ = nullptr;
  }

  const float fade = controller.final.fadeIn > 0 ? dt / controller.final.fadeIn : 1.0f;
  if (inputs.final && controller.final.clip) {
    finalWeight_ = std::min(1.0f, finalWeight_ + fade);
    finalTime_ += dt;
  } else {
    // The weight can only rise while there is a final clip, so pose() may use the clip unchecked
    // whenever the weight is above 0. The clip's time stands still during the fade out and starts
    // over once that is done.
    finalWeight_ = std::max(0.0f, finalWeight_ - fade);
    if (finalWeight_ == 0) finalTime_ = 0;
  }
}

float AnimationState::actionWeight(const AnimatorController& controller) const {
  if (action_ < 0) return 0;
  const AnimatorAction& a = controller.actions[static_cast<std::size_t>(action_)];
  const float in = a.fadeIn > 0 ? actionTime_ / a.fadeIn : 1.0f;
  const float out = a.fadeOut > 0 ? (a.clip->duration() - actionTime_) / a.fadeOut : 1.0f;
  // The smaller ramp wins, so an action too short for both fades never reaches full weight.
  return std::clamp(std::min(in, out), 0.0f, 1.0f);
}

void AnimationState::pose(const AnimatorController& controller, SkeletonPose& out, SkeletonPose& scratch) const {
  const Skeleton& skeleton = *controller.skeleton;
  out.setToRest(skeleton);
  if (finalWeight_ >= 1) {
    controller.final.clip->sample(finalTime_, out);
    return;
  }
  const bool standing = controller.idle && (gaitFrom_ < 0 || idleWeight_ >= 1);
  if (standing) {
    controller.idle->sample(idleTime_, out);
  } else if (gaitFrom_ >= 0) {
    const Gait& from = controller.gaits[static_cast<std::size_t>(gaitFrom_)];
    from.clip->sample(phase_ * from.clip->duration(), out);
    if (gaitTo_ != gaitFrom_ && gaitBlend_ > 0) {
      const Gait& to = controller.gaits[static_cast<std::size_t>(gaitTo_)];
      // The scratch pose still holds earlier work, so bones without a track in this clip must be
      // put back to rest first.
      scratch.setToRest(skeleton);
      to.clip->sample(phase_ * to.clip->duration(), scratch);
      out.blendTowards(scratch, gaitBlend_);
    }
    if (controller.idle && idleWeight_ > 0) {
      scratch.setToRest(skeleton);
      controller.idle->sample(idleTime_, scratch);
      out.blendTowards(scratch, idleWeight_);
    }
  }
  if (action_ >= 0) {
    const AnimatorAction& a = controller.actions[static_cast<std::size_t>(action_)];
    scratch = out;  // bones the action leaves alone keep the gait
    a.clip->sample(actionTime_, scratch);
    out.blendTowards(scratch, actionWeight(controller), a.mask.empty() ? nullptr : &a.mask);
  }
  if (flinch_) flinch_->sampleAdditive(flinchTime_, out, 1.0f);
  if (finalWeight_ > 0) {
    scratch = out;
    controller.final.clip->sample(finalTime_, scratch);
    out.blendTowards(scratch, finalWeight_);
  }
}

}  // namespace rw
