#pragma once
// A light that bursts where its object appears and fades out: the flash of
// a shot, a blast lighting the street. It asks the renderer for a flash once
// and holds no light of its own, so a hundred of them cost nothing after.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace rw {

class LightBurst final : public Component {
 public:
  Color color{1, 0.8f, 0.5f, 1};
  float intensity = 4;
  float range = 6;
  float seconds = 0.06f;

  void awake() override;
};

}  // namespace rw
