#pragma once
// Bakes keyed poses and curves into an AnimationClip: each bone's turn away
// from its rest pose given as Euler keys (degrees, eased through with a
// smooth spline, wrapping for a looping clip) or as a curve of time, and a
// shift of its rest place. Several calls on one bone stack, first outermost.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Skeleton.h"

namespace rw {

struct EulerKey {
  float time;
  Vec3 degrees;
};

class ClipBuilder {
 public:
  ClipBuilder(const Skeleton& skeleton, std::string name, float duration, bool loop, float sampleRate = 30);

  ClipBuilder& keys(std::string_view bone, std::vector<EulerKey> keys);
  ClipBuilder& turn(std::string_view bone, std::function<Quat(float seconds)> curve);
  ClipBuilder& shift(std::string_view bone, std::function<Vec3(float seconds)> offset);
  ClipBuilder& marker(std::string name, float time);

  // A clip of turns alone, applied on top of another clip (a flinch): bones
  // keep no rest turn of their own in it.
  ClipHandle buildAdditive() const { return bake(true); }
  ClipHandle build() const { return bake(false); }

  // The Euler keys at a moment, as keys() would ease them.
  static Vec3 ease(const std::vector<EulerKey>& keys, float time, float duration, bool loop);

 private:
  struct Channel {
    int bone;
    std::function<Quat(float)> turn;
    std::function<Vec3(float)> shift;
  };
  int boneOf(std::string_view name) const;
  ClipHandle bake(bool additive) const;

  const Skeleton& skeleton_;
  std::string name_;
  float duration_;
  bool loop_;
  float rate_;
  std::vector<Channel> channels_;
  std::vector<std::pair<std::string, float>> markers_;
};

}  // namespace rw
