/*
 * Plays the voices it is given through a fixed pool of OpenAL sources. open or openLoopback
 * creates the device and context, and attach then fills the pool; startVoice takes a source from
 * it, updateVoice finds that source by voice id, and stopVoice puts it back. Without a device the
 * calls do nothing and voiceLimit is 0, but the pause is still remembered for voices started
 * later. OpenAL calls act on the current context, so the methods make their own current before
 * touching sources or buffers.
 */
#include "platform/audio/OpenAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cstdio>
#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/QuietStderr.h"

namespace rw {
namespace {

constexpr int kMaxVoices = 32;

// The engine looks along +Z with +X to the right; OpenAL along -Z.
void toOpenAl(const Vec3& v, ALfloat out[3]) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = -v.z;
}

}  // namespace

// What exists only while a device is open. A source in use is in voices, an idle one in
// freeSources, and sources lists them both for close.
struct OpenAlBackend::Device {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
  std::vector<ALuint> sources;
  std::vector<ALuint> freeSources;
  std::unordered_map<VoiceId, ALuint> voices;
  std::vector<ALuint> held;  // paused with the listener, or started while it was
  struct ClipBuffers {
    AudioClip keep;  // the samples outlive the buffers made of them
    std::vector<ALuint> buffers;
  };
  std::unordered_map<const AudioClipData*, ClipBuffers> clips;

  void makeCurrent() const {
    // The current context is shared by the whole process, so another backend may have replaced
    // this one since the last call.
    if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
  }

  // Returns the OpenAL buffer of one variation, filling it on first use. A name of 0 means not
  // made; a failed upload goes back to 0, so the next request tries again.
  ALuint buffer(const AudioClip& clip, int variation) {
    ClipBuffers& entry = clips[clip.get()];
    if (!entry.keep) {
      entry.keep = clip;
      entry.buffers.assign(static_cast<std::size_t>(clip->variationCount()), 0);
    }
    ALuint& name = entry.buffers[static_cast<std::size_t>(variation)];
    if (name == 0) {
      const auto& samples = clip->samples(variation);
      alGenBuffers(1, &name);
      alBufferData(name, clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                   static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip->sampleRate);
      if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &name);
        name = 0;
      }
    }
    return name;
  }
};

OpenAlBackend::OpenAlBackend() = default;

OpenAlBackend::~OpenAlBackend() { close(); }

bool OpenAlBackend::opened() const { return device_ != nullptr; }

bool OpenAlBackend::open() {
  // A device already open is kept, whichever of the two open methods made it.
  if (device_) return true;
  auto d = std::make_unique<Device>();
  {
    QuietStderr quiet;  // ALSA's and OpenAL's own lines: a screenful on a machine without sound
    d->device = alcOpenDevice(nullptr);
    if (d->device) d->context = alcCreateContext(d->device, nullptr);
  }
  // The device can open and its context still fail, so the device has to be closed here by hand.
  if (!d->device || !d->context) {
    if (d->device) alcCloseDevice(d->device);
    Log::notice("No sound device: the game plays silently");
    return false;
  }
  // Stored only once both device and context exist, so the other methods need to test device_
  // alone.
  device_ = std::move(d);
  const ALCchar* name = alcGetString(device_->device, ALC_DEVICE_SPECIFIER);
  deviceName_ = name ? name : "sound device";
  return attach();
}

bool OpenAlBackend::openLoopback(int sampleRate) {
  if (device_) return true;
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
  auto openLoop = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (!openLoop || !render) return false;
  auto d = std::make_unique<Device>();
  d->device = openLoop(nullptr);
  if (!d->device) return false;
  std::vector<ALCint> attributes = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                    ALC_FREQUENCY, sampleRate};
  // Plain panning: a head-related filter would colour what tests measure.
  if (alcIsExtensionPresent(d->device, "ALC_SOFT_HRTF")) attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE});
  // OpenAL reads the attributes as pairs up to a terminating zero.
  attributes.push_back(0);
  d->context = alcCreateContext(d->device, attributes.data());
  if (!d->context) {
    alcCloseDevice(d->device);
    return false;
  }
  d->renderSamples = render;
  device_ = std::move(d);
  deviceName_ = "loopback";
  return attach();
}

bool OpenAlBackend::attach() {
  Device& d = *device_;
  alcMakeContextCurrent(d.context);
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  // A device may give fewer sources than asked for. The loop keeps those it got, and voiceLimit
  // reports that number.
  for (int i = 0; i < kMaxVoices; ++i) {
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) break;
    d.sources.push_back(source);
  }
  d.freeSources = d.sources;
  // Sources are taken from the back, so reversing hands them out in the order they were made.
  std::reverse(d.freeSources.begin(), d.freeSources.end());
  if (d.sources.empty()) {
    Log::notice("No sound device: the game plays silently (" + deviceName_ + " gives no voices)");
    close();
    return false;
  }
  return true;
}

void OpenAlBackend::close() {
  if (!device_) return;
  Device& d = *device_;
  d.makeCurrent();
  if (!d.sources.empty()) {
    alSourceStopv(static_cast<ALsizei>(d.sources.size()), d.sources.data());
    // A buffer still attached to a source cannot be deleted, so sources let go of theirs before
    // the buffers are deleted below.
    for (ALuint s : d.sources) alSourcei(s, AL_BUFFER, 0);
    alDeleteSources(static_cast<ALsizei>(d.sources.size()), d.sources.data());
  }
  for (auto& [clip, entry] : d.clips)
    for (ALuint b : entry.buffers)
      if (b) alDeleteBuffers(1, &b);
  // The context must stop being current before it is destroyed, and only after the deletions
  // above, which need it.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(d.context);
  alcCloseDevice(d.device);
  device_.reset();
}

void OpenAlBackend::render(float* interleaved, int frames) {
  // renderSamples is set by openLoopback alone; on an ordinary device the caller's memory is left
  // untouched.
  if (!device_ || !device_->renderSamples || frames <= 0) return;
  device_->makeCurrent();
  device_->renderSamples(device_->device, interleaved, frames);
}

int OpenAlBackend::voiceLimit() const { return device_ ? static_cast<int>(device_->sources.size()) : 0; }

namespace {

// Sets everything about a voice that can change while it sounds. The distanceGain and pan worked
// out by AudioSystem are not used here: OpenAL derives its own from position and distances.
void applyParams(ALuint source, const VoiceParams& p) {
  ALfloat position[3] = {0, 0, 0};
  if (p.spatial) {
    toOpenAl(p.position, position);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
    alSourcef(source, AL_REFERENCE_DISTANCE, std::max(p.minDistance, 1e-3f));
    alSourcef(source, AL_MAX_DISTANCE, std::max(p.maxDistance, p.minDistance));
    alSourcef(source, AL_ROLLOFF_FACTOR, 1);
  } else {
    // Placed at the listener itself with no rolloff, the sound keeps its own gain wherever the
    // listener goes.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0);
  }
  alSourcefv(source, AL_POSITION, position);
  alSourcef(source, AL_GAIN, std::max(p.gain, 0.0f));
  alSourcef(source, AL_PITCH, std::clamp(p.pitch, 0.05f, 8.0f));
  alSourcei(source, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
}

}  // namespace

void OpenAlBackend::startVoice(VoiceId id, const AudioClip& clip, int variation, float offsetSeconds,
                               const VoiceParams& params) {
  if (!device_ || !clip || !clip->hasSamples() || device_->freeSources.empty()) return;
  if (variation < 0 || variation >= clip->variationCount()) return;
  Device& d = *device_;
  d.makeCurrent();
  // The buffer is fetched before a source is taken, so a failure here costs the pool nothing.
  const ALuint buffer = d.buffer(clip, variation);
  if (!buffer) return;
  const ALuint source = d.freeSources.back();
  d.freeSources.pop_back();
  d.voices[id] = source;
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  applyParams(source, params);
  // Set before playing, so a sound that regains its voice joins at its elapsed time instead of its
  // start.
  if (offsetSeconds > 0 && offsetSeconds < clip->variationLength(variation))
    alSourcef(source, AL_SEC_OFFSET, offsetSeconds);
  // A voice started during a pause waits in held until setPaused(false) plays it.
  if (paused_)
    d.held.push_back(source);
  else
    alSourcePlay(source);
}

void OpenAlBackend::updateVoice(VoiceId id, const VoiceParams& params) {
  if (!device_) return;
  const auto it = device_->voices.find(id);
  if (it == device_->voices.end()) return;
  device_->makeCurrent();
  applyParams(it->second, params);
}

void OpenAlBackend::stopVoice(VoiceId id) {
  if (!device_) return;
  Device& d = *device_;
  const auto it = d.voices.find(id);
  if (it == d.voices.end()) return;
  const ALuint source = it->second;
  d.voices.erase(it);
  d.makeCurrent();
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, 0);
  // Left in held, the source would be played on resume although it is idle or serves another voice
  // by then.
  d.held.erase(std::remove(d.held.begin(), d.held.end(), source), d.held.end());
  d.freeSources.push_back(source);
}

void OpenAlBackend::setListener(const ListenerParams& listener) {
  if (!device_) return;
  device_->makeCurrent();
  ALfloat position[3];
  toOpenAl(listener.position, position);
  // OpenAL takes the orientation as six numbers, forward first and then up.
  ALfloat orientation[6];
  toOpenAl(listener.forward, orientation);
  toOpenAl(listener.up, orientation + 3);
  alListenerfv(AL_POSITION, position);
  alListenerfv(AL_ORIENTATION, orientation);
  alListenerf(AL_GAIN, std::max(listener.gain, 0.0f));
}

void OpenAlBackend::setPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  if (!device_) return;
  Device& d = *device_;
  d.makeCurrent();
  if (paused) {
    for (const auto& [id, source] : d.voices) {
      ALint state = 0;
      alGetSourcei(source, AL_SOURCE_STATE, &state);
      // Only sources that are really playing are held. One that has already finished would
      // otherwise start again from its beginning on resume.
      if (state == AL_PLAYING) {
        alSourcePause(source);
        d.held.push_back(source);
      }
    }
  } else {
    for (ALuint source : d.held) alSourcePlay(source);
    d.held.clear();
  }
}

}  // namespace rw
