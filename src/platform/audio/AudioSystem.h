#pragma once
// The World's audio: every AudioSource plays through it. It keeps the clock
// of every sounding clip, holds the global listener pause, the mute and the
// volumes, and each frame hands the sounds that matter most to the device's
// voices: importance (the source's priority) times what the listener hears
// of it (volume and distance), so a near gunshot keeps its voice when a far
// groan loses it. A sound without a voice runs on silently and takes one
// again when it matters more.
//
// The backend is the desktop's OpenAL device, or the recorder (headless and
// tests), or nothing at all.
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/FrameSystem.h"
#include "platform/core/Random.h"

namespace rw {

class World;
class AudioListener;

class AudioSystem final : public FrameSystem {
 public:
  static AudioSystem& of(World& world);
  AudioSystem();
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // The global pause: no sound advances or is heard while it is set; one-shots
  // started meanwhile are dropped. It outlives scenes.
  bool listenerPaused() const { return paused_; }
  void setListenerPaused(bool paused);
  // Silence without touching the pause, the volumes or any clock (the window
  // lost focus).
  bool muted() const { return muted_; }
  void setMuted(bool muted);

  // Volumes from 0 to 1 (anything else is clamped, not a number reads 1).
  float masterVolume() const { return master_; }
  void setMasterVolume(float volume);
  float channelVolume(AudioChannel channel) const;
  void setChannelVolume(AudioChannel channel, float volume);

  // Null puts the recorder back.
  void setBackend(AudioBackend* backend);
  AudioBackend& backend() { return *backend_; }
  RecordingAudioBackend& recorder() { return recorder_; }

  // How many times a clip of that name was started (play or one-shot),
  // heard or not.
  int timesPlayed(const std::string& clipName) const;
  struct Play {
    std::string object;
    std::string clip;
    bool oneShot;
    std::int64_t frame;  // the World's frame it started in
  };
  // The latest plays, oldest first; older ones are forgotten.
  static constexpr std::size_t kRecentPlays = 256;
  const std::deque<Play>& recentPlays() const { return recent_; }

  // Clips sounding now (with a voice or not), and those with a voice.
  int soundsPlaying() const;
  int voicesInUse() const { return static_cast<int>(voiced_.size()); }

  void present(World& world) override;

 private:
  friend class AudioSource;
  friend class AudioListener;
  AudioSource::Sounding begin(AudioSource& source, const AudioClip& clip, float volumeScale, bool oneShot);
  void add(AudioSource* s);
  void remove(AudioSource* s);
  void addListener(AudioListener* l);
  void removeListener(AudioListener* l);
  ListenerParams listenerParams(Vec3& right) const;
  void silenceAllVoices();

  struct Tally {
    int plays = 0;
    int lastVariation = -1;
  };
  std::vector<AudioSource*> sources_;
  std::vector<AudioListener*> listeners_;
  std::map<std::string, Tally, std::less<>> tallies_;  // one per clip name
  std::deque<Play> recent_;
  std::unordered_set<VoiceId> voiced_;
  RecordingAudioBackend recorder_;
  AudioBackend* backend_;
  Random random_{0x50a4d};  // variations and pitch jitter; apart from the game's own draws
  VoiceId nextId_ = 1;
  float master_ = 1;
  float music_ = 1;
  float effects_ = 1;
  bool paused_ = false;
  bool muted_ = false;
};

}  // namespace rw
