/*
 * Combines two sources of red, a flush after lost hit points and a low-health pulse, and shows the
 * stronger on the edge image. Unscaled time keeps both independent of the game's time scale.
 */
#include "player/HurtScreen.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/shooter/PlayerBody.h"
#include "platform/ui/Graphic.h"

namespace rw {

void HurtScreen::update() {
  const PlayerBody* b = body.get();
  if (!b) return;
  const float dt = world().time().unscaledDeltaTime();
  const float maximum = std::max(b->maxHitPoints, 1.0f);
  const float hp = b->dead() ? 0 : b->hitPoints;
  // The initial -1 keeps the first reading from counting as a hit. Losing 20 of 100 adds 0.35 +
  // 0.5 = 0.85.
  if (lastHitPoints_ >= 0 && hp < lastHitPoints_)
    flush_ = std::min(1.0f, flush_ + 0.35f + 2.5f * (lastHitPoints_ - hp) / maximum);
  lastHitPoints_ = hp;
  flush_ = std::max(0.0f, flush_ - dt / std::max(fadeSeconds, 0.01f));

  // A heartbeat: from one a second at the threshold to two near death.
  float pulse = 0;
  const float share = hp / maximum;
  if (!b->dead() && share < lowHealth) {
    // At a share of 0.15 with lowHealth 0.3, danger is 0.5, giving 1.5 beats a second.
    const float danger = 1 - share / lowHealth;
    beat_ = std::fmod(beat_ + dt * (1 + danger), 1.0f);
    pulse = (0.25f + 0.35f * danger) * std::pow(std::sin(3.14159265f * beat_), 4.0f);
  }
  redness_ = std::clamp(std::max(flush_, pulse), 0.0f, 1.0f);
  if (Image* e = edge.get()) {
    e->color.a = redness_;
    e->sceneObject().setActive(redness_ > 0.001f);
  }
}

}  // namespace rw
