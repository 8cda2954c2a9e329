#pragma once
// Tweens: a value moved from where it is to a target over some seconds along
// an easing curve. Tweens of an object's local position, of a widget's
// anchored position, of local scale and of a widget's alpha. A new tween
// takes the default ease unless it is given one; a tween whose target is
// destroyed ends quietly.
//
//   Tweener::of(world).setDefaultEase(Ease::InOutExpo);
//   Tweener::of(world).move(panel.transform(), {0, 0, 0}, 0.4f).setDelay(0.1f);
#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

#include "platform/core/FrameSystem.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/sdk/Easing.h"

namespace rw {

class Transform;
class RectTransform;
class Graphic;

using TweenId = std::uint64_t;

class Tweener;

// Changes a tween after it was made; harmless once the tween has ended.
class TweenHandle {
 public:
  TweenHandle(Tweener& tweener, TweenId id) : tweener_(&tweener), id_(id) {}
  TweenHandle& setEase(Ease ease);
  TweenHandle& setDelay(float seconds);
  // Real time instead of game time (runs while the game is paused).
  TweenHandle& setIgnoreTimeScale(bool on = true);
  TweenHandle& setOnComplete(std::function<void()> done);
  TweenId id() const { return id_; }

 private:
  Tweener* tweener_;
  TweenId id_;
};

class Tweener final : public FrameSystem {
 public:
  static Tweener& of(World& world);

  Ease defaultEase() const { return defaultEase_; }
  // For every tween made from now on.
  void setDefaultEase(Ease ease) { defaultEase_ = ease; }

  TweenHandle move(Transform& target, const Vec3& localPosition, float seconds);
  TweenHandle moveAnchored(RectTransform& target, const Vec2& anchoredPosition, float seconds);
  TweenHandle scale(Transform& target, const Vec3& localScale, float seconds);
  TweenHandle alpha(Graphic& target, float alpha, float seconds);

  void cancel(TweenId id);
  bool isTweening(TweenId id) const;
  std::size_t activeCount() const { return tweens_.size(); }

  void afterLateUpdate(World& world) override;

 private:
  friend class TweenHandle;
  enum class Kind { Move, MoveAnchored, Scale, Alpha };
  struct Tween {
    TweenId id;
    Kind kind;
    Ref<Object> target;
    Vec3 from{0}, to{0};  // alpha and anchored positions use the first parts
    float duration = 0, delay = 0, elapsed = 0;
    Ease ease = Ease::Linear;
    bool unscaled = false;
    bool begun = false;
    std::function<void()> onComplete;
  };
  TweenHandle add(Kind kind, Object& target, const Vec3& to, float seconds);
  Tween* findTween(TweenId id);
  static Vec3 current(const Tween& t);
  static void apply(const Tween& t, const Vec3& value);

  std::vector<Tween> tweens_;
  Ease defaultEase_ = Ease::OutQuad;
  TweenId lastId_ = 0;
};

}  // namespace rw
