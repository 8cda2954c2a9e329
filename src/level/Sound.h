#pragma once
// The sound on/off switch with its stored setting "audio". It touches no
// volume, only the global audio pause.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class SceneObject;

class Sound final : public Component {
 public:
  Ref<SceneObject> SoundOn;
  Ref<SceneObject> SoundOff;

  void audioStatus();
  // true switches the sound off, false switches it on.
  void AudioController(bool _isOn);

  void start() override { audioStatus(); }
};

}  // namespace rw
