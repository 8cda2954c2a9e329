#pragma once
// While the showroom's guns are out, its stage in 3D (the camera and the
// light the models turn in) is on and the menu's flat backdrop steps aside
// so the stage shows through; both go back as the guns go away (the pop-up,
// the back key, another panel).
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class SceneObject;

class ShowroomScenery final : public Component {
 public:
  // Editor values.
  Ref<SceneObject> Stage;
  Ref<SceneObject> Backdrop;

  void onEnable() override { show(true); }
  void onDisable() override { show(false); }

 private:
  void show(bool on);
};

}  // namespace rw
