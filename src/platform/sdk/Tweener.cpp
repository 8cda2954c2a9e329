/*
 * Keeps the running tweens in one list and advances them in afterLateUpdate. A handle holds only
 * an id and looks its tween up on each call, since the list may move its elements as it grows.
 * Each update uses up the delay, captures the start value, writes the eased value and marks
 * finished tweens by clearing their target. Those are then erased together with the ones whose
 * target was destroyed, and the completions run last.
 */
#include "platform/sdk/Tweener.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace rw {

Tweener& Tweener::of(World& world) {
  return world.getOrProvide<Tweener>();
}

TweenHandle& TweenHandle::setEase(Ease ease) {
  if (auto* t = tweener_->findTween(id_)) t->ease = ease;
  return *this;
}

TweenHandle& TweenHandle::setDelay(float seconds) {
  // A negative delay counts as none. Setting one on a tween that has already begun holds it where
  // it is, and it keeps its first start value.
  if (auto* t = tweener_->findTween(id_)) t->delay = std::max(0.0f, seconds);
  return *this;
}

TweenHandle& TweenHandle::setIgnoreTimeScale(bool on) {
  if (auto* t = tweener_->findTween(id_)) t->unscaled = on;
  return *this;
}

TweenHandle& TweenHandle::setOnComplete(std::function<void()> done) {
  if (auto* t = tweener_->findTween(id_)) t->onComplete = std::move(done);
  return *this;
}

TweenHandle Tweener::add(Kind kind, Object& target, const Vec3& to, float seconds) {
  Tween t;
  // Ids start at 1 and are not reused, so an old handle cannot reach a newer tween.
  t.id = ++lastId_;
  t.kind = kind;
  t.target = Ref<Object>(&target);
  t.to = to;
  t.duration = std::max(0.0f, seconds);
  // The default ease is copied now; changing it later leaves this tween as it is.
  t.ease = defaultEase_;
  tweens_.push_back(std::move(t));
  return TweenHandle(*this, lastId_);
}

TweenHandle Tweener::move(Transform& target, const Vec3& localPosition, float seconds) {
  return add(Kind::Move, target, localPosition, seconds);
}

TweenHandle Tweener::moveAnchored(RectTransform& target, const Vec2& anchoredPosition, float seconds) {
  return add(Kind::MoveAnchored, target, Vec3(anchoredPosition, 0), seconds);
}

TweenHandle Tweener::scale(Transform& target, const Vec3& localScale, float seconds) {
  return add(Kind::Scale, target, localScale, seconds);
}

TweenHandle Tweener::alpha(Graphic& target, float alpha, float seconds) {
  return add(Kind::Alpha, target, Vec3(alpha, 0, 0), seconds);
}

Tweener::Tween* Tweener::findTween(TweenId id) {
  for (Tween& t : tweens_)
    if (t.id == id) return &t;
  return nullptr;
}

void Tweener::cancel(TweenId id) {
  // The target keeps the value it has reached, and the completion is not called.
  std::erase_if(tweens_, [id](const Tween& t) { return t.id == id; });
}

bool Tweener::isTweening(TweenId id) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [id](const Tween& t) { return t.id == id; });
}

// The target must be alive, which the update checks first. The casts hold because each public
// method pairs its kind with the matching target type.
Vec3 Tweener::current(const Tween& t) {
  Object* o = t.target.get();
  switch (t.kind) {
    case Kind::Move: return static_cast<Transform*>(o)->localPosition();
    case Kind::MoveAnchored: return Vec3(static_cast<RectTransform*>(o)->anchoredPosition, 0);
    case Kind::Scale: return static_cast<Transform*>(o)->localScale();
    case Kind::Alpha: return Vec3(static_cast<Graphic*>(o)->color.a, 0, 0);
  }
  return Vec3(0);
}

void Tweener::apply(const Tween& t, const Vec3& value) {
  Object* o = t.target.get();
  switch (t.kind) {
    case Kind::Move: static_cast<Transform*>(o)->setLocalPosition(value); break;
    case Kind::MoveAnchored: static_cast<RectTransform*>(o)->anchoredPosition = Vec2(value); break;
    case Kind::Scale: static_cast<Transform*>(o)->setLocalScale(value); break;
    case Kind::Alpha: static_cast<Graphic*>(o)->color.a = value.x; break;
  }
}

void Tweener::afterLateUpdate(World& world) {
  const Time& time = world.time();
  std::vector<std::function<void()>> finished;
  // New tweens made by a completion wait for the next frame.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Tween& t = tweens_[i];
    if (!t.target) continue;
    float dt = t.unscaled ? time.unscaledDeltaTime() : time.deltaTime();
    if (t.delay > 0) {
      // Time left over from the delay goes into the movement: with a delay of 0.1 and a step of
      // 0.25, the tween advances by 0.15 in this same update.
      const float used = std::min(t.delay, dt);
      t.delay -= used;
      dt -= used;
      if (t.delay > 0) continue;
    }
    if (!t.begun) {
      t.begun = true;  // it starts from wherever the target is when the delay ends
      t.from = current(t);
    }
    t.elapsed += dt;
    // A duration of zero counts as complete, which also avoids dividing by it. With 0.1 of 0.4
    // seconds gone the fraction is 0.25, so a linear move from 0 to 8 stands at 2.
    const float fraction = t.duration > 0 ? std::min(1.0f, t.elapsed / t.duration) : 1.0f;
    const float k = evaluateEase(t.ease, fraction);
    // The last step writes the target value itself, so neither rounding nor the curve can leave it
    // slightly off. Where two tweens drive the same value, the one added later wins.
    apply(t, fraction >= 1 ? t.to : t.from + (t.to - t.from) * k);
    if (fraction >= 1) {
      if (t.onComplete) finished.push_back(std::move(t.onComplete));
      // Clearing the target marks the tween as ended for the erase below.
      t.target.reset();
    }
  }
  // Erased before the completions run, so they no longer find the ended tweens and may add or
  // cancel others freely.
  std::erase_if(tweens_, [](const Tween& t) { return !t.target; });
  for (auto& done : finished) done();
}

}  // namespace rw
