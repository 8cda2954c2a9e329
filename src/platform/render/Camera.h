#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/RenderList.h"

namespace rw {

class World;

class Camera final : public Component, public RenderListEntry {
 public:
  float fieldOfView = 60;
  float nearClip = 0.05f;
  float farClip = 500;
  Color background{0.05f, 0.06f, 0.08f, 1};
  // The camera tagged "MainCamera" that is active, if any (the one made
  // first when there are several).
  static Camera* main(World& world);

  void onEnable() override;
  void onDisable() override;
};

}  // namespace rw
