#pragma once
// Layout of a widget on the screen: anchored position and size in pixels; its
// rotation is the object's own Transform rotation about Z.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace rw {

class RectTransform final : public Component {
 public:
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};
  Vec2 pivot{0.5f, 0.5f};

  float rotationZ() const { return transform().localEulerAngles().z; }
  void setRotationZ(float degrees) {
    Vec3 e = transform().localEulerAngles();
    e.z = degrees;
    transform().setLocalEulerAngles(e);
  }

  void awake() override;
  void onDestroy() override;
};

}  // namespace rw
