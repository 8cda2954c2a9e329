#pragma once
// A speaker on a scene object. It plays one main clip (play, stop, pause,
// looping) and any number of one-shots over it. What it plays is model
// state; the AudioSystem hands the loudest and most important of all
// sounding clips to the device's voices each frame.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace rw {

class AudioSource final : public Component {
 public:
  AudioClip clip;
  bool loop = false;
  bool playOnAwake = false;  // plays the clip whenever the source is switched on
  float pitch = 1;
  float volume = 1;
  // A spatial sound sits at its object and is heard by distance and
  // direction; any other is heard as it is (music, menus, the player's own).
  bool spatial = false;
  float minDistance = 1.5f;  // full volume up to here
  float maxDistance = 60;    // no quieter beyond here
  // 0 is the most important, 256 the least: with more sounds than voices,
  // importance times loudness decides which are heard.
  int priority = 128;

  void play();
  void playOneShot(const AudioClip& oneShot, float volumeScale = 1);
  void stop();
  void pause();
  void unPause();
  // The main clip is playing (one-shots do not count).
  bool isPlaying() const { return main_ && !paused_; }
  float time() const { return main_ ? main_->elapsed : 0; }
  // Seconds of the take the main clip plays (0 when none plays).
  float clipLength() const { return main_ ? main_->clip->variationLength(main_->variation) : 0; }
  int oneShotsSounding() const { return static_cast<int>(oneShots_.size()); }

  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  friend class AudioSystem;
  // One clip sounding on this source.
  struct Sounding {
    AudioClip clip;
    std::uint64_t id;    // the AudioSystem's handle of this play
    int variation;
    float pitchFactor;   // this play's own pitch jitter
    float volumeScale;
    float elapsed = 0;   // seconds into the clip
    // Started since the last audio pass: it is heard from its very first
    // sample, so the frame it starts in does not count against it.
    bool fresh = true;
  };
  void advance(float seconds);
  std::optional<Sounding> main_;
  bool paused_ = false;
  std::vector<Sounding> oneShots_;
};

}  // namespace rw
