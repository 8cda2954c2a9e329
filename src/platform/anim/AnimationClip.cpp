/*
 * Keyframe tracks are turned into bone poses here. The setters bring each key list to exactly
 * frames_ entries, and locate() maps a time to a key index and fraction within that length, so
 * both sampling methods can read a key and its follower unchecked. sample() overwrites the bones
 * it has keys for, while sampleAdditive() turns them further from where they are. groundSpeed()
 * replays the clip through sample() to measure how the feet slide.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace rw {

namespace {

// A foot this close above its lowest point, moving back under the body, is
// on the ground (one that drags forward low is not).
constexpr float kContactHeight = 0.01f;

}  // namespace

// The key count is rounded to a whole number first and rate_ is then fitted to it, so the last key
// lands on the clip's end: 0.51 s at 30 gives 16 keys and a rate of about 29.4. There are at least
// two keys, which locate() relies on.
AnimationClip::AnimationClip(std::string name, float duration, bool loop, float sampleRate)
    : name_(std::move(name)),
      duration_(std::max(duration, 1e-3f)),
      loop_(loop),
      rate_(std::max(sampleRate, 1.0f)),
      frames_(std::max(2, static_cast<int>(std::lround(duration_ * rate_)) + 1)) {
  // The keys sit evenly over the whole clip, first and last included.
  rate_ = static_cast<float>(frames_ - 1) / duration_;
}

AnimationClip::Track& AnimationClip::track(int bone) {
  for (Track& t : tracks_)
    if (t.bone == bone) return t;
  // Growing the list may move the tracks, so a returned reference holds only until the next call.
  tracks_.push_back(Track{bone, {}, {}});
  return tracks_.back();
}

void AnimationClip::setRotations(int bone, std::vector<Quat> keys) {
  // A short list is padded with its last key, a long one is cut, and an empty one becomes no turn
  // at all.
  keys.resize(static_cast<std::size_t>(frames_), keys.empty() ? Quat(1, 0, 0, 0) : keys.back());
  track(bone).rotations = std::move(keys);
}

void AnimationClip::setPositions(int bone, std::vector<Vec3> keys) {
  keys.resize(static_cast<std::size_t>(frames_), keys.empty() ? Vec3(0) : keys.back());
  track(bone).positions = std::move(keys);
}

bool AnimationClip::moves(int bone) const {
  return std::any_of(tracks_.begin(), tracks_.end(), [bone](const Track& t) { return t.bone == bone; });
}

void AnimationClip::addMarker(std::string name, float time) { markers_.push_back({std::move(name), time}); }

float AnimationClip::markerTime(std::string_view name) const {
  for (const Marker& m : markers_)
    if (m.name == name) return m.time;
  return -1;
}

void AnimationClip::locate(float time, int& key, float& fraction) const {
  float t = time;
  if (loop_) {
    t = std::fmod(t, duration_);
    // fmod keeps the sign: -0.25 in a 1 s loop becomes 0.75.
    if (t < 0) t += duration_;
  } else {
    t = std::clamp(t, 0.0f, duration_);
  }
  const float f = t * rate_;
  // Stopping one short of the last key keeps key + 1 valid: at the end of a held clip of 16 keys,
  // f is 15, key 14 and fraction 1.
  key = std::min(static_cast<int>(f), frames_ - 2);
  fraction = std::clamp(f - static_cast<float>(key), 0.0f, 1.0f);
}

void AnimationClip::sample(float time, SkeletonPose& pose) const {
  int k;
  float f;
  locate(time, k, f);
  const auto i = static_cast<std::size_t>(k);
  for (const Track& t : tracks_) {
    // The cast makes a negative bone index huge, so it is skipped too.
    if (static_cast<std::size_t>(t.bone) >= pose.bones.size()) continue;
    BoneTransform& bone = pose.bones[static_cast<std::size_t>(t.bone)];
    if (!t.rotations.empty()) bone.rotation = nlerp(t.rotations[i], t.rotations[i + 1], f);
    if (!t.positions.empty()) {
      const Vec3 rest = pose.skeleton ? pose.skeleton->bone(t.bone).position : Vec3(0);
      bone.position = rest + t.positions[i] + (t.positions[i + 1] - t.positions[i]) * f;
    }
  }
}

void AnimationClip::sampleAdditive(float time, SkeletonPose& pose, float weight) const {
  if (weight <= 0) return;
  int k;
  float f;
  locate(time, k, f);
  const auto i = static_cast<std::size_t>(k);
  const Quat none(1, 0, 0, 0);
  for (const Track& t : tracks_) {
    if (t.rotations.empty() || static_cast<std::size_t>(t.bone) >= pose.bones.size()) continue;
    const Quat turn = nlerp(none, nlerp(t.rotations[i], t.rotations[i + 1], f), std::min(weight, 1.0f));
    BoneTransform& bone = pose.bones[static_cast<std::size_t>(t.bone)];
    // Multiplying on the right applies the turn in the bone's own frame.
    bone.rotation = glm::normalize(bone.rotation * turn);
  }
}

float AnimationClip::groundSpeed(const Skeleton& skeleton, const std::vector<int>& feet) const {
  std::vector<std::vector<Vec3>> paths(feet.size());
  SkeletonPose pose;
  std::vector<BoneTransform> model;
  const float step = 1.0f / rate_;
  for (int k = 0; k < frames_; ++k) {
    pose.setToRest(skeleton);
    sample(static_cast<float>(k) * step, pose);
    pose.toModel(skeleton, model);
    for (std::size_t f = 0; f < feet.size(); ++f)
      if (feet[f] >= 0 && feet[f] < skeleton.boneCount()) paths[f].push_back(model[static_cast<std::size_t>(feet[f])].position);
  }
  // The backward speed of each foot between two keys that both touch the ground.
  float travelled = 0, time = 0;
  for (const std::vector<Vec3>& path : paths) {
    if (path.empty()) continue;
    float lowest = path.front().y;
    for (const Vec3& p : path) lowest = std::min(lowest, p.y);
    for (std::size_t k = 0; k + 1 < path.size(); ++k) {
      if (path[k].y > lowest + kContactHeight || path[k + 1].y > lowest + kContactHeight) continue;
      if (path[k + 1].z >= path[k].z) continue;
      // Distance and time are summed over the feet, so the result is an average: 0.05 back in a
      // 1/30 s step is 1.5 per second, for one foot or two.
      travelled += path[k].z - path[k + 1].z;
      time += step;
    }
  }
  return time > 0 ? std::max(travelled / time, 0.0f) : 0.0f;
}

}  // namespace rw
