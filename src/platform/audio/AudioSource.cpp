#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"

namespace rw {

void AudioSource::awake() {}

void AudioSource::onEnable() {
  AudioSystem::of(world()).add(this);
  if (playOnAwake && clip) play();
}

void AudioSource::onDisable() {
  // A disabled (or destroyed) source falls silent, as a muted speaker would;
  // the AudioSystem frees its voices at its next pass.
  main_.reset();
  paused_ = false;
  oneShots_.clear();
  AudioSystem::of(world()).remove(this);
}

void AudioSource::play() {
  if (!clip || !isActiveAndEnabled()) return;
  AudioSystem& system = AudioSystem::of(world());
  main_ = system.begin(*this, clip, 1, false);
  paused_ = false;
}

void AudioSource::playOneShot(const AudioClip& oneShot, float volumeScale) {
  if (!oneShot || !isActiveAndEnabled()) return;
  AudioSystem& system = AudioSystem::of(world());
  Sounding s = system.begin(*this, oneShot, volumeScale, true);
  // A one-shot started while the listener is paused is counted but never
  // heard: played later it would come stale, all at once with the others.
  if (!system.listenerPaused()) oneShots_.push_back(std::move(s));
}

void AudioSource::stop() {
  main_.reset();
  paused_ = false;
}

void AudioSource::pause() {
  if (main_) paused_ = true;
}

void AudioSource::unPause() { paused_ = false; }

void AudioSource::advance(float seconds) {
  const float rate = std::abs(pitch);
  const auto step = [&](Sounding& s) {
    if (!s.fresh) s.elapsed += seconds * rate * s.pitchFactor;
    s.fresh = false;
  };
  for (Sounding& s : oneShots_) step(s);
  oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                 [](const Sounding& s) { return s.elapsed >= s.clip->variationLength(s.variation); }),
                  oneShots_.end());
  if (!main_ || paused_) return;
  step(*main_);
  const float length = main_->clip->variationLength(main_->variation);
  if (main_->elapsed >= length) {
    if (loop)
      main_->elapsed = std::fmod(main_->elapsed, std::max(length, 1e-3f));
    else
      main_.reset();
  }
}

}  // namespace rw
