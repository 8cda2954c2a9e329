/*
 * Both methods set the listener pause and the two indicators together, one from the stored
 * setting, the other from its argument, which it also stores.
 */
#include "level/Sound.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/store/ProgressStore.h"

namespace rw {

void Sound::audioStatus() {
  // With nothing stored the sound is on; any value but 1 means off.
  const bool on = world().get<ProgressStore>().getInt("audio", 1) == 1;
  AudioSystem::of(world()).setListenerPaused(!on);
  showObject(SoundOn, on);
  showObject(SoundOff, !on);
}

void Sound::AudioController(bool _isOn) {
  AudioSystem::of(world()).setListenerPaused(_isOn);
  world().get<ProgressStore>().setInt("audio", _isOn ? 0 : 1);
  showObject(SoundOn, !_isOn);
  showObject(SoundOff, _isOn);
}

}  // namespace rw
