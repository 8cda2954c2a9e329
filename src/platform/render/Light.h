#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/RenderList.h"

namespace rw {

class Light final : public Component, public RenderListEntry {
 public:
  enum class Kind { Point, Spot, Directional } kind = Kind::Point;
  float intensity = 1;
  float range = 10;
  Color color = Color::white();
  // A spot's cone, edge to edge, in degrees; it softens over its outer part.
  float spotAngle = 60;
  // Casts shadows: the sun always may (see Environment); a few spots may.
  bool shadows = false;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace rw
