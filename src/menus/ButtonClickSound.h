#pragma once
// Every button clicks when pressed. Buttons whose scene wiring plays a click
// of its own (the main menu's) are not clicked twice: the press is heard at
// the end of the frame only if no other click sounded in it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace rw {

class ButtonClickSound final : public Component {
 public:
  AudioClip click;
  // Clips that already are a button's click.
  std::vector<std::string> ownClicks{"Click", "ClickPlay"};

  // A button was pressed: the scene's ButtonClickSound hears of it (one is
  // made, with a speaker, if the scene has none).
  static void pressed(World& world, const AudioClip& click);
  void lateUpdate() override;

 private:
  std::int64_t pressedFrame_ = -1;
};

}  // namespace rw
