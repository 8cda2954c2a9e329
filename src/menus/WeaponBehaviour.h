#pragma once
// Shows one gun picture when it is created; the others stay as the scene
// holds them.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class SceneObject;

class WeaponBehaviour final : public Component {
 public:
  std::vector<Ref<SceneObject>> WeaponImage;
  int CurrentWeapon = 0;

  void awake() override { FirstWeapon(); }
  void FirstWeapon();
};

}  // namespace rw
