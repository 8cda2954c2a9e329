#pragma once
// The World's audio: every AudioSource plays through it, it holds the global
// listener pause, and it hands what plays to a backend (SDL on the desktop, a
// recorder headless).
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/FrameSystem.h"

namespace rw {

class World;
class AudioSource;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void started(const AudioSource& source, const AudioClipData& clip, bool oneShot) = 0;
  virtual void stopped(const AudioSource& source) = 0;
  virtual void pauseChanged(bool paused) = 0;
};

// Headless: remembers what played.
class RecordingAudioBackend final : public AudioBackend {
 public:
  struct Event {
    std::string object;
    std::string clip;
    bool oneShot;
  };
  void started(const AudioSource& source, const AudioClipData& clip, bool oneShot) override;
  void stopped(const AudioSource&) override {}
  void pauseChanged(bool) override {}
  std::vector<Event> events;
};

class AudioSystem final : public FrameSystem {
 public:
  static AudioSystem& of(World& world);
  AudioSystem();

  // The global pause: no source advances while it is set. It outlives scenes.
  bool listenerPaused() const { return paused_; }
  void setListenerPaused(bool paused);

  void setBackend(AudioBackend* backend) { backend_ = backend ? backend : &recorder_; }
  AudioBackend& backend() { return *backend_; }
  RecordingAudioBackend& recorder() { return recorder_; }

  // How many times a clip of that name was started (play or one-shot).
  int timesPlayed(const std::string& clipName) const;

  void present(World& world) override;

 private:
  friend class AudioSource;
  void add(AudioSource* s);
  void remove(AudioSource* s);
  std::vector<AudioSource*> sources_;
  RecordingAudioBackend recorder_;
  AudioBackend* backend_;
  bool paused_ = false;
};

}  // namespace rw
