/*
 * Keeps a counted total and a banked total, whose difference is what takeUnbanked hands out.
 */
#include "level/LevelRun.h"

#include <climits>

#include "platform/core/World.h"

namespace rw {

LevelRun& LevelRun::of(World& world) { return world.getOrProvide<LevelRun>(); }

const LevelRun& LevelRun::ofCurrent() {
  static const LevelRun empty;
  const World* w = World::current();
  const LevelRun* run = w ? w->tryGet<LevelRun>() : nullptr;
  return run ? *run : empty;
}

void LevelRun::addCoins(int value) {
  // Summed in 64 bits so the clamp sees the true total: INT_MAX plus 5 stays INT_MAX instead of
  // overflowing.
  const long long sum = static_cast<long long>(coins_) + value;
  coins_ = sum > INT_MAX ? INT_MAX : sum < 0 ? 0 : static_cast<int>(sum);
}

void LevelRun::startCount() {
  coins_ = 0;
  banked_ = 0;
}

int LevelRun::takeUnbanked() {
  const int unbanked = coins_ - banked_;
  banked_ = coins_;
  return unbanked;
}

}  // namespace rw
