#pragma once
// Shows and hides the flame thrower's flame effect. Controls or animation
// events of the scene call FlamOn and FlamOff.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class SceneObject;

class FlamThrower final : public Component {
 public:
  // The flame gun's place in the weapon switcher.
  static constexpr int kFlameWeaponIndex = 2;
  Ref<SceneObject> FlamParticle;

  void FlamOn();
  void FlamOff();
  const MessageTable* messages() const override;

 private:
  void showFlame(bool on);
};

}  // namespace rw
