#pragma once
// The on-screen controls of a control set (the move stick, the fire, reload
// and grenade buttons): drawn while the player's last input came from a
// touch screen, or always when the options say so, and faded out
// otherwise. Faded, they stay in the scene: whatever presses them by name
// (a script, the bot) still can; the mouse goes through them.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class SceneObject;
class Graphic;

class TouchControls final : public Component {
 public:
  static constexpr float kFadeSeconds = 0.3f;

  // Editor value: the controls, each faded with everything drawn on it.
  std::vector<Ref<SceneObject>> Controls;

  // Whether they are shown now (or fading in).
  bool shown() const { return shown_; }

  void start() override;
  void update() override;

 private:
  bool wanted() const;
  void fadeTo(bool on, float seconds);
  std::vector<Ref<Graphic>> graphics_;
  bool shown_ = true;
};

}  // namespace rw
