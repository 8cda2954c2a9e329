#pragma once
// How the player wants the HUD: the crosshair's colour, cues on screen for
// sounds out of sight (a groan behind the player), and subtitles for the
// spoken lines. The options screen changes it; the HUD's parts read it
// every frame.
#include "platform/core/Math.h"

namespace rw {

struct HudSettings {
  Color crosshair = Color::white();
  bool soundCues = false;
  bool subtitles = true;
};

}  // namespace rw
