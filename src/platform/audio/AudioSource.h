#pragma once
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace rw {

class AudioSource final : public Component {
 public:
  AudioClip clip;
  bool loop = false;
  bool playOnAwake = false;
  float pitch = 1;
  float volume = 1;

  void play();
  void playOneShot(const AudioClip& oneShot, float volumeScale = 1);
  void stop();
  void pause();
  void unPause();
  // The main clip is playing (one-shots do not count).
  bool isPlaying() const { return playing_ && !paused_; }
  float time() const { return position_; }

  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  friend class AudioSystem;
  void advance(float seconds);
  bool playing_ = false;
  bool paused_ = false;
  float position_ = 0;
  struct OneShot {
    AudioClip clip;
    float left;
  };
  std::vector<OneShot> oneShots_;
};

}  // namespace rw
