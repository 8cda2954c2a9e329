#pragma once
// The user interface's event system: which object was selected last (the
// button just tapped), and tapping buttons by their object name.
#include <string_view>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace rw {

class World;
class Button;

class EventSystem {
 public:
  static EventSystem& of(World& world);

  SceneObject* selected() const { return selected_.get(); }
  void setSelected(SceneObject* object) { selected_ = Ref<SceneObject>(object); }

  // The usable button on an active object of that name, if any.
  static Button* findButton(World& world, std::string_view objectName);
  // Taps it; false when there is no such usable button.
  static bool click(World& world, std::string_view objectName);

 private:
  Ref<SceneObject> selected_;
};

// The screen the game draws on, in pixels.
struct Screen {
  static Screen& of(World& world);
  float width = 1280;
  float height = 720;
};

}  // namespace rw
