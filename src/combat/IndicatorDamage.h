#pragma once
// The damage-direction arrow: when the player is hurt it turns towards the
// attacker and shows for two seconds. While an attacker is known the arrow
// follows it every frame, shown or not.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace rw {

class RectTransform;
class Transform;

class IndicatorDamage final : public Component {
 public:
  static Ref<IndicatorDamage> GlobalRefrence;
  static IndicatorDamage* instance();

  Ref<RectTransform> indicator;
  Ref<Transform> otherTransform;
  Ref<Transform> player;
  bool useDirection = false;
  float angle = 0;

  void indicatorArrow(Transform* obj);
  // Bearing of a hit coming along `incomingDir`, in degrees from the
  // player's facing, positive clockwise seen from above (right is +90).
  float GetHitAngle(const Transform& player, const Vec3& incomingDir) const;

  void awake() override;
  void update() override;

 private:
  Routine showArrow();
};

}  // namespace rw
