#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace rw {

class Light final : public Component {
 public:
  enum class Kind { Point, Spot, Directional } kind = Kind::Point;
  float intensity = 1;
  float range = 10;
  Color color = Color::white();
};

}  // namespace rw
