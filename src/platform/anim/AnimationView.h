#pragma once
// Where the picture is taken from, as the animation system sees it: how
// often an animator at a place is played. Near the camera and in its view
// every frame; far away, where a step between two poses covers a pixel or
// two, every second or fourth frame; out of the view (only its shadow
// shows) every fourth, or every eighth past arm's length of a shadow. A
// body played less often keeps its pose in between, so what is drawn and
// what its hit zones answer for stay the same pose; one coming into view
// is played at once (AnimationSystem).
#include <optional>

#include "platform/core/Math.h"

namespace rw {

class World;

struct AnimationView {
  // Each animator plays every frame within this distance of the camera...
  static constexpr float kNear = 20.0f;
  // ... every second frame up to this one, every fourth beyond.
  static constexpr float kFar = 40.0f;
  static constexpr int kFarFrames = 4;
  // Out of view: every fourth frame within this distance, every eighth beyond.
  static constexpr float kShadowNear = 10.0f;
  static constexpr int kUnseenFrames = 8;
  // A character's reach round its origin, arms swung out included.
  static constexpr float kBodyRadius = 1.5f;

  Vec3 eye{0.0f};
  Vec3 forward{0.0f, 0.0f, 1.0f};
  // Cosine of half the view's widest angle (its diagonal, on a screen as
  // wide as 21:9), so nothing at a corner counts as out of view.
  float cosHalfAngle = 0.5f;

  // The main camera's view; none without one (then every animator plays
  // every frame).
  static std::optional<AnimationView> of(World& world);
  static AnimationView looking(const Vec3& eye, const Vec3& forward, float verticalFovDegrees);

  // Whether a character standing at `at` may show on screen.
  bool sees(const Vec3& at) const;
  // Frames between two plays of a character at `at` (1: every frame).
  int framesPerPlay(const Vec3& at, bool seen) const;
};

}  // namespace rw
