/*
 * Advances one angle per frame and applies it both to this object's rotation and to the picture's
 * width.
 */
#include "menus/GunTurntable.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/ui/Graphic.h"

namespace rw {
namespace {
// Side-on the picture keeps a sliver, so the gun never vanishes.
constexpr float kThinnest = 0.06f;
}  // namespace

void GunTurntable::start() { pose(); }

void GunTurntable::update() {
  // Wrapped at 360 so the angle does not grow and lose float precision.
  angle_ = std::fmod(angle_ + DegreesPerSecond * world().time().unscaledDeltaTime(), 360.0f);
  pose();
}

void GunTurntable::pose() {
  // The width follows the cosine: 60 degrees gives half, 90 falls back to kThinnest.
  const float facing = std::abs(std::cos(angle_ * 3.14159265f / 180.0f));
  transform().setLocalEulerAngles({0, angle_, 0});
  Image* picture = Picture.get();
  if (!picture) return;
  Vec3 scale = picture->transform().localScale();
  scale.x = std::max(kThinnest, facing);
  picture->transform().setLocalScale(scale);
}

}  // namespace rw
