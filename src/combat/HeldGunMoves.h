#pragma once
// The held gun's timed moves as plain curves of their progress (0 at the
// start, 1 at the end), so they are the same at any frame rate and a test
// can read any moment of them: the reload, a blade's swing and the off
// hand's grenade throw. Each gives how far the gun and its moving parts are
// from where they rest; GunViewModel adds them up.
#include "combat/HeldGunLook.h"

namespace rw {

struct HeldMove {
  Vec3 shift{0};         // the gun's move, in the view's frame
  Vec3 turn{0};          // the gun's turn: pitch (up is negative), yaw, roll, degrees
  Vec3 magazine{0};      // the magazine from its home, in the gun's frame
  bool magazineShown = true;
  Vec3 offHand{0};       // the off hand from its grip, in the gun's frame
  bool offHandOnGun = true;  // false: offHand is in the view's frame (a throw)
  float bolt = 0;        // 0 home .. 1 fully back

  HeldMove& operator+=(const HeldMove& other);
};

// Smooth 0 to 1 as t runs from a to b.
float rise(float t, float a, float b);
// 0, up to 1 halfway, back to 0, as t runs from a to b.
float bump(float t, float a, float b);

// A reload `progress` of the way through: the magazine out and a fresh one
// in (or shells pushed in one by one), the gun tilted to show its side, the
// off hand fetching, the bolt slapped home at the end.
HeldMove reloadMove(const HeldGunLook& look, float progress);
// A blade's strike: drawn back, cut across, back to guard.
HeldMove swingMove(float progress);
// The off hand throwing a grenade while the gun dips out of its way.
HeldMove throwMove(float progress);
// The bolt's run on a shot `progress` of the way through its cycle.
float boltMove(float progress);

}  // namespace rw
