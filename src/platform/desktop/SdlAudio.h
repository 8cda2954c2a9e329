#pragma once
// The desktop's sound: an AudioBackend that plays ToneSynth voices on the
// default SDL audio device. With no device it stays silent: one line in the
// log, no errors later. The listener pause pauses the device.
#include <SDL.h>

#include <string>

#include "platform/audio/AudioSystem.h"
#include "platform/desktop/ToneSynth.h"

namespace rw {

class SdlAudio final : public AudioBackend {
 public:
  SdlAudio() = default;
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // False when no device could be opened (then every call is a no-op).
  bool open();
  void close();
  bool opened() const { return device_ != 0; }
  const std::string& deviceName() const { return name_; }
  // Master volume for sounds started from now on; clamped to 0..1.
  void setVolume(float volume);
  float volume() const { return volume_; }

  void started(const AudioSource& source, const AudioClipData& clip, bool oneShot) override;
  void stopped(const AudioSource& source) override;
  void pauseChanged(bool paused) override;

 private:
  static void callback(void* self, Uint8* stream, int bytes);
  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec format_{};
  ToneSynth synth_;
  bool subsystem_ = false;
  bool paused_ = false;
  float volume_ = 1;
  std::string name_;
};

}  // namespace rw
