#pragma once
// Steps under the player of the "Assault" set: one step for every stride he
// covers on the ground, chosen by the tag of what he stands on (bare
// concrete when nothing matches), and a thud when he lands from a fall.
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace rw {

class AudioSource;
class CharacterController;

class FootstepSounds final : public Component {
 public:
  struct Surface {
    std::string tag;
    AudioClip step;
  };
  std::vector<Surface> surfaces;
  AudioClip defaultStep;
  AudioClip landing;
  Ref<CharacterController> controller;  // its own unless set
  Ref<AudioSource> feet;                // its own unless set
  float strideLength = 1.8f;
  float landingAfterSeconds = 0.35f;  // a shorter fall makes no thud

  void start() override;
  void update() override;
  int stepsTaken() const { return steps_; }

 private:
  const AudioClip& stepUnderfoot();
  Vec3 last_{0, 0, 0};
  float walked_ = 0;
  float airborne_ = 0;
  int steps_ = 0;
};

}  // namespace rw
