#pragma once
// The sound device: OpenAL Soft. Each voice is an OpenAL source, placed in
// the world with clamped inverse-distance attenuation and panned by the
// listener's orientation (the engine's +Z-forward frame turned into
// OpenAL's -Z-forward one); stereo clips (music, ambience) play unplaced.
// A clip's variations become buffers the first time they are played and
// stay until the device closes.
//
// With no sound device the game plays silently: open() says so in one log
// line, and the drivers' own complaints never reach the terminal. A
// loopback device (ALC_SOFT_loopback) renders the mix into memory instead of
// a speaker, so tests can listen to what the game plays.
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"

namespace rw {

class OpenAlBackend final : public AudioBackend {
 public:
  OpenAlBackend();
  ~OpenAlBackend() override;
  OpenAlBackend(const OpenAlBackend&) = delete;
  OpenAlBackend& operator=(const OpenAlBackend&) = delete;

  // The system's default output device; false when there is none.
  bool open();
  // A device that renders on demand (render()) at `sampleRate`, in stereo;
  // false where OpenAL has no loopback.
  bool openLoopback(int sampleRate);
  // Interleaved stereo frames of the mix; loopback only.
  void render(float* interleaved, int frames);
  void close();
  bool opened() const;
  const std::string& deviceName() const { return deviceName_; }

  int voiceLimit() const override;
  void startVoice(VoiceId id, const AudioClip& clip, int variation, float offsetSeconds,
                  const VoiceParams& params) override;
  void updateVoice(VoiceId id, const VoiceParams& params) override;
  void stopVoice(VoiceId id) override;
  void setListener(const ListenerParams& listener) override;
  void setPaused(bool paused) override;

 private:
  struct Device;
  bool attach();
  std::unique_ptr<Device> device_;
  std::string deviceName_;
  bool paused_ = false;
};

}  // namespace rw
