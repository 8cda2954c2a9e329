#pragma once
// Where the framework hands a moment of combat to the level's on-screen
// feedback: a hit the player takes (the damage-direction arrow), a killing
// head shot (the banner) and every hit on a zombie's limb (wounds, blood). Each World keeps its own pair, and the feedback
// components wire themselves into their own World's, so a level in one World
// never shows another World's hits.
#include <functional>

#include "platform/core/Math.h"

namespace rw {

class HitZone;
class Transform;
class World;

// One hit on a zombie's limb, as it lands: for wounds and blood on the limb.
struct LimbHit {
  const HitZone& zone;   // its object is the limb; gone with the zombie after a kill
  Vec3 position;         // where the limb was when it was hit
  Vec3 direction;        // the hit's direction (zero from a zombie's blow)
  Vec3 from;             // where the hit came from
  float damage;          // as the zombie took it
  bool fromPlayer;
  bool explosion;
  bool killed;           // this hit brought the zombie down
  bool severed;          // and took the limb off (a head shot)
};

struct FeedbackHooks {
  static FeedbackHooks& of(World& world);

  // Raised with the attacker (or null) on each hit the player takes while
  // the body still has 10 hit points or more.
  std::function<void(Transform*)> damageArrow;
  // Raised once for a killing head shot from close by.
  std::function<void()> headShotBanner;
  // Raised for every hit that comes through a limb's hit zone.
  std::function<void(const LimbHit&)> limbHit;
};

}  // namespace rw
