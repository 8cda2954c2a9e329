#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"

namespace rw {

void RecordingAudioBackend::started(const AudioSource& source, const AudioClipData& clip, bool oneShot) {
  events.push_back({source.name(), clip.name, oneShot});
}

AudioSystem::AudioSystem() : backend_(&recorder_) {}

AudioSystem& AudioSystem::of(World& world) {
  return world.getOrProvide<AudioSystem>();
}

void AudioSystem::setListenerPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  backend_->pauseChanged(paused);
}

int AudioSystem::timesPlayed(const std::string& clipName) const {
  return static_cast<int>(std::count_if(recorder_.events.begin(), recorder_.events.end(),
                                        [&](const auto& e) { return e.clip == clipName; }));
}

void AudioSystem::add(AudioSource* s) {
  if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) sources_.push_back(s);
}

void AudioSystem::remove(AudioSource* s) { sources_.erase(std::remove(sources_.begin(), sources_.end(), s), sources_.end()); }

void AudioSystem::present(World& world) {
  if (paused_) return;
  const float dt = world.time().unscaledDeltaTime();
  const auto sources = sources_;
  for (AudioSource* s : sources) s->advance(dt);
}

}  // namespace rw
