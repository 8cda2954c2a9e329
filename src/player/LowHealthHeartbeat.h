#pragma once
// The player hears his heart when his health runs low: a loop that grows
// louder and quicker the closer he is to death, and stops when he heals or
// dies.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class AudioSource;
class PlayerBody;

class LowHealthHeartbeat final : public Component {
 public:
  Ref<PlayerBody> body;
  Ref<AudioSource> speaker;  // its own unless set
  AudioClip beat;
  float below = 35;  // hit points under which the heart is heard

  void start() override;
  void update() override;
};

}  // namespace rw
