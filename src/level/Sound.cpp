#include "level/Sound.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/store/ProgressStore.h"

namespace rw {
namespace {
void show(const Ref<SceneObject>& o, bool on) {
  if (o) o->setActive(on);
}
}  // namespace

void Sound::audioStatus() {
  const bool on = world().get<ProgressStore>().getInt("audio", 1) == 1;
  AudioSystem::of(world()).setListenerPaused(!on);
  show(SoundOn, on);
  show(SoundOff, !on);
}

void Sound::AudioController(bool _isOn) {
  AudioSystem::of(world()).setListenerPaused(_isOn);
  world().get<ProgressStore>().setInt("audio", _isOn ? 0 : 1);
  show(SoundOn, !_isOn);
  show(SoundOff, _isOn);
}

}  // namespace rw
