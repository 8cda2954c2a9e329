/*
 * Opens the default device and lets SDL's audio thread pull samples from synth_ through
 * callback(). started() and stopped() change the same synth_ from the caller's side, so they hold
 * the device lock meanwhile. Until open() succeeds they return at once.
 */
#include "platform/desktop/SdlAudio.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"

namespace rw {

SdlAudio::~SdlAudio() { close(); }

bool SdlAudio::open() {
  if (device_) return true;
  if (!subsystem_) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::info(std::string("No sound: ") + SDL_GetError());
      return false;
    }
    subsystem_ = true;
  }
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 512;
  want.callback = &SdlAudio::callback;
  want.userdata = this;
  // With no changes allowed, SDL converts to the device's own format itself, so callback() can
  // count on floats.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &format_, 0);
  if (!device_) {
    Log::info(std::string("No sound: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
    return false;
  }
  // SDL opens a device paused, so callback() is not yet running and synth_ can be replaced without
  // the lock.
  synth_ = ToneSynth(format_.freq);
  name_ = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "audio";
  SDL_PauseAudioDevice(device_, paused_ ? 1 : 0);
  return true;
}

void SdlAudio::close() {
  // The device goes first: once it is closed, callback() no longer runs.
  if (device_) SDL_CloseAudioDevice(device_);
  device_ = 0;
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  subsystem_ = false;
}

void SdlAudio::callback(void* self, Uint8* stream, int bytes) {
  auto& audio = *static_cast<SdlAudio*>(self);
  std::memset(stream, 0, std::size_t(bytes));
  const int channels = audio.format_.channels;
  // Bytes to frames: 4096 bytes are 1024 floats, or 512 stereo frames.
  audio.synth_.mix(reinterpret_cast<float*>(stream), bytes / int(sizeof(float)) / channels, channels);
}

void SdlAudio::setVolume(float volume) { volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f; }

void SdlAudio::started(const AudioSource& source, const AudioClipData& clip, bool oneShot) {
  if (!device_) return;
  SDL_LockAudioDevice(device_);
  synth_.start(source.id(), clip.name, {clip.length, source.volume * volume_, source.pitch, source.loop, oneShot});
  SDL_UnlockAudioDevice(device_);
}

void SdlAudio::stopped(const AudioSource& source) {
  if (!device_) return;
  SDL_LockAudioDevice(device_);
  synth_.stop(source.id());
  SDL_UnlockAudioDevice(device_);
}

void SdlAudio::pauseChanged(bool paused) {
  // Kept even with no device, so that a later open() starts in the right state.
  paused_ = paused;
  if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

}  // namespace rw
