#pragma once
// A tutorial arrow's cue for the device in use: on a touch screen the arrow
// points at the on-screen control itself; with a keyboard and mouse or a
// controller, a key cap at the control's place names what the player
// presses for it there ("G", "Left mouse", "LB"), as the bindings hold it.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class SceneObject;
class Text;

class DeviceCue final : public Component {
 public:
  // Editor values: the action named ("Move", "Look" or a bindable button
  // such as "Fire1"), the key cap and its words.
  std::string Action;
  Ref<SceneObject> Key;
  Ref<Text> KeyText;

  void update() override;
};

}  // namespace rw
