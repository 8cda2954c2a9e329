#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"

namespace rw {

void AudioSource::awake() {
  if (playOnAwake && clip) play();
}

void AudioSource::onEnable() { AudioSystem::of(world()).add(this); }

void AudioSource::onDisable() {
  // A disabled (or destroyed) source falls silent, as a muted speaker would:
  // the device is told too, or its voice would sound on to the clip's end.
  AudioSystem& system = AudioSystem::of(world());
  if (playing_) system.backend().stopped(*this);
  playing_ = false;
  paused_ = false;
  position_ = 0;
  oneShots_.clear();
  system.remove(this);
}

void AudioSource::play() {
  if (!clip || !isActiveAndEnabled()) return;
  playing_ = true;
  paused_ = false;
  position_ = 0;
  AudioSystem::of(world()).backend().started(*this, *clip, false);
}

void AudioSource::playOneShot(const AudioClip& oneShot, float) {
  if (!oneShot || !isActiveAndEnabled()) return;
  oneShots_.push_back({oneShot, oneShot->length});
  AudioSystem::of(world()).backend().started(*this, *oneShot, true);
}

void AudioSource::stop() {
  if (!playing_) return;
  playing_ = false;
  paused_ = false;
  position_ = 0;
  if (alive()) AudioSystem::of(world()).backend().stopped(*this);
}

void AudioSource::pause() {
  if (playing_) paused_ = true;
}

void AudioSource::unPause() { paused_ = false; }

void AudioSource::advance(float seconds) {
  const float step = seconds * std::abs(pitch);
  for (auto& s : oneShots_) s.left -= step;
  oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(), [](const OneShot& s) { return s.left <= 0; }),
                  oneShots_.end());
  if (!playing_ || paused_ || !clip) return;
  position_ += step;
  if (position_ >= clip->length) {
    if (loop)
      position_ = std::fmod(position_, std::max(clip->length, 1e-3f));
    else
      playing_ = false;
  }
}

}  // namespace rw
