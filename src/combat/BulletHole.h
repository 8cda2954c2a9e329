#pragma once
// One bullet hole: it sticks to the surface under it, so it moves with what
// it marks. A pooled hole lives until its pool moves it again; an unpooled
// one fades after startFadeTime and goes at lifetime.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace rw {

class SceneObject;

class BulletHole final : public Component {
 public:
  // How far below its decal a hole looks for the surface it marks.
  static constexpr float kSurfaceProbe = 0.1f;

  Ref<SceneObject> bulletHoleMesh;
  bool usePooling = true;
  float lifetime = 28;
  float startFadeTime = 10;
  float timer = 0;
  float fadeRate = 0.001f;
  Color targetColor = Color::clear();

  void AttachToParent();
  void Refresh() { AttachToParent(); }
  void FadeAndDieOverTime();

  void start() override;
  void update() override;
};

}  // namespace rw
