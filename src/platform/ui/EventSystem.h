#pragma once
// The user interface's event system: which object was selected last (the
// button just tapped), and tapping buttons by their object name.
#include <functional>
#include <string>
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
  // A tap from outside the game (the pointer on a widget, a script, the
  // bot), made between frames: the click, and `onTap` hears of it, so a
  // recorder keeps it. A click the game makes for itself (the back key
  // tapping "pause") is not a tap: played again, the game makes it again.
  static bool tap(World& world, std::string_view objectName);
  static bool tap(Button& button);
  std::function<void(const std::string& objectName)> onTap;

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
