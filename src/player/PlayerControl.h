#pragma once
// Leaves exactly one of the level's two player control sets active when the
// level starts, by the weapon family stored in "Weapons": the framework set
// ("Assault", shown by its camera's object) or the game's own set
// ("Exective"). Any other value leaves both as the scene holds them.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class Button;
class Camera;
class SceneObject;

class PlayerControl final : public Component {
 public:
  // The current World's live instance, set before its first frame (none
  // before that, or when no World is alive).
  static PlayerControl* playerController();
  Ref<Camera> HarrowControl;
  Ref<SceneObject> KestrelControl;
  Ref<SceneObject> HarrowControlUI;
  Ref<SceneObject> KestrelControlUI;
  Ref<Button> Control1;
  Ref<Button> Control2;
  // The current World's control flag; nothing sets it, so it reads false.
  static bool isController();

  // The "Assault" set on, the "Exective" set off.
  void Controller1();
  // The "Exective" set on, the "Assault" set off.
  void Controller2();
  void ActiveControl();

  void start() override;

 private:
  Routine activeControlSteps();
};

}  // namespace rw
