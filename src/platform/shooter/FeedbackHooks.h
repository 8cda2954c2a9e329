#pragma once
// Where the framework hands a moment of combat to the level's on-screen
// feedback: a hit the player takes (the damage-direction arrow) and a killing
// head shot (the banner). Each World keeps its own pair, and the feedback
// components wire themselves into their own World's, so a level in one World
// never shows another World's hits.
#include <functional>

namespace rw {

class Transform;
class World;

struct FeedbackHooks {
  static FeedbackHooks& of(World& world);

  // Raised with the attacker (or null) on each hit the player takes while
  // the body still has 10 hit points or more.
  std::function<void(Transform*)> damageArrow;
  // Raised once for a killing head shot from close by.
  std::function<void()> headShotBanner;
};

}  // namespace rw
