#pragma once
// An animation clip as engine data: keys per bone at an even rate (the
// generators bake their keyed poses and curves into it), markers for the
// moments the game times against ("Impact"), and whether it loops. Bones
// without a track keep whatever the pose held, so a clip can move the arms
// alone. A looping clip's last key equals its first.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/SkeletonPose.h"
#include "platform/anim/Skeleton.h"

namespace rw {

class AnimationClip {
 public:
  AnimationClip(std::string name, float duration, bool loop, float sampleRate = 30);

  const std::string& name() const { return name_; }
  float duration() const { return duration_; }
  bool loops() const { return loop_; }
  float sampleRate() const { return rate_; }
  int frameCount() const { return frames_; }

  // frameCount() keys each: the bone's turn in its parent's frame, or its
  // shift from its rest place (so one clip serves bodies of any size).
  void setRotations(int bone, std::vector<Quat> keys);
  void setPositions(int bone, std::vector<Vec3> keys);
  bool moves(int bone) const;

  void addMarker(std::string name, float time);
  // Seconds into the clip of that marker, or -1.
  float markerTime(std::string_view name) const;

  // The tracked bones at `time` (wrapped when looping, held at the ends
  // otherwise) are written into `pose`; the others are left alone.
  void sample(float time, SkeletonPose& pose) const;
  // Each tracked bone turns further by its key (a turn away from rest),
  // `weight` of the way: a flinch on top of whatever plays.
  void sampleAdditive(float time, SkeletonPose& pose, float weight) const;

  // How fast the body must move for the planted feet to stay put: the
  // speed at which a foot on the ground slides back under the body while
  // the clip plays at rate 1 (a foot dragged forward low is not planted).
  // Zero when the feet never travel.
  float groundSpeed(const Skeleton& skeleton, const std::vector<int>& feet) const;

 private:
  struct Track {
    int bone = 0;
    std::vector<Quat> rotations;
    std::vector<Vec3> positions;
  };
  struct Marker {
    std::string name;
    float time;
  };
  Track& track(int bone);
  // Key index and blend fraction for a time.
  void locate(float time, int& key, float& fraction) const;

  std::string name_;
  float duration_;
  bool loop_;
  float rate_;
  int frames_;
  std::vector<Track> tracks_;
  std::vector<Marker> markers_;
};

using ClipHandle = std::shared_ptr<const AnimationClip>;

}  // namespace rw
