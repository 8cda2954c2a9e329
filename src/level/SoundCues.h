#pragma once
// Cues on screen for sounds the player hears but cannot see (a groan
// behind him, a snarl round a corner), when the options ask for them: a
// mark on a ring around the crosshair in the sound's direction, the
// nearest sounds first, fainter the farther they are. Zombies in view need
// no cue.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class RectTransform;
class HordeRoster;

class SoundCues final : public Component {
 public:
  // Editor values: the marks (at most this many cues at once), the ring's
  // radius in pixels and how far a voice is heard.
  std::vector<Ref<RectTransform>> Marks;
  float Radius = 190;
  float Reach = 25;

  void lateUpdate() override;

 private:
  Ref<HordeRoster> roster_;
};

}  // namespace rw
