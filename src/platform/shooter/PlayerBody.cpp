/*
 * Keeps the hit points and the slowed clock. Damage and outside health changes both end in die(),
 * which runs once until revive() clears the flag; while dead, healing and damage are ignored.
 * Bullet time runs separately, started by a call and counted down in update().
 */
#include "platform/shooter/PlayerBody.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/World.h"
#include "platform/shooter/FeedbackHooks.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/Graphic.h"

namespace rw {

void PlayerBody::start() {
  if (auto* store = world().tryGet<ProgressStore>()) gameType_ = store->getInt("Game Type");
  refreshTexts();
}

void PlayerBody::refreshTexts() {
  // 0.2 hit points show as 1, and anything below zero shows as 0.
  const int shown = static_cast<int>(std::ceil(std::max(0.0f, hitPoints)));
  for (auto& t : hitPointTexts)
    if (t) t->text = std::to_string(shown);
}

void PlayerBody::heal(float amount, bool) {
  if (dead_) return;
  // A negative amount counts as 0, so healing cannot hurt.
  hitPoints = std::min(maxHitPoints, hitPoints + std::max(0.0f, amount));
  refreshTexts();
}

void PlayerBody::revive() {
  dead_ = false;
  hitPoints = 100;
  refreshTexts();
}

void PlayerBody::applyDamage(float damage, Transform* attacker, bool) {
  if (dead_ || damage <= 0) return;
  // Judged on the hit points before this hit: the killing blow of a healthy
  // player still shows where it came from.
  if (hitPoints >= 10)
    if (const auto& arrow = FeedbackHooks::of(world()).damageArrow) arrow(attacker);
  hitPoints -= damage;
  refreshTexts();
  if (onDamaged) onDamaged(damage, attacker);
  // Read after `onDamaged` has run, so a listener that heals the body there can still keep it
  // alive.
  if (hitPoints <= 0) die();
}

void PlayerBody::setHitPoints(float value) {
  if (dead_) return;
  hitPoints = std::min(value, maxHitPoints);
  refreshTexts();
  if (hitPoints <= 0) die();
}

void PlayerBody::die() {
  if (dead_) return;
  // Set before `onDied`, so damage dealt from inside that callback cannot kill the body twice.
  dead_ = true;
  hitPoints = 0;
  refreshTexts();
  if (onDied) onDied();
}

void PlayerBody::bulletTime(float seconds, float timeScale) {
  if (seconds <= 0) return;
  // Saved just when no slowdown is running. A second call during the first would otherwise save
  // 0.3 as the normal scale and leave the game slow.
  if (bulletTimeLeft_ <= 0) savedTimeScale_ = world().time().timeScale();
  bulletTimeLeft_ = std::max(bulletTimeLeft_, seconds);
  world().time().setTimeScale(timeScale);
}

void PlayerBody::update() {
  if (bulletTimeLeft_ <= 0) return;
  // Unscaled time, as the slowed clock would stretch the wait: 3 seconds at 0.3 would last 10.
  bulletTimeLeft_ -= world().time().unscaledDeltaTime();
  if (bulletTimeLeft_ > 0) return;
  // A pause or a result panel that set the clock to 0 meanwhile wins.
  if (world().time().timeScale() > 0) world().time().setTimeScale(savedTimeScale_);
}

}  // namespace rw
