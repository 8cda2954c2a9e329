#pragma once
// A mark left on the ground under where its object appears: a blast's
// scorch. It lies on the first surface below, within `reach`, and goes after
// `seconds`.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Material.h"

namespace rw {

class GroundMark final : public Component {
 public:
  Material material;
  float size = 3;
  float reach = 2;
  float seconds = 30;

  void awake() override;
};

}  // namespace rw
