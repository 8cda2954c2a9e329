#pragma once
// What the AudioSystem asks of a sound device: voices that play a clip's
// variation from an offset, placed in the world or heard as they are, a
// listener, and the global pause. The system decides which sounds get a
// voice; a backend only realises them. Voice ids are never reused.
#include <cstdint>

#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"

namespace rw {

using VoiceId = std::uint64_t;

struct VoiceParams {
  Vec3 position{0, 0, 0};  // world position of a spatial voice
  bool spatial = false;
  float gain = 1;          // the source's volume times its channel's (the master volume is the listener's)
  float pitch = 1;
  bool loop = false;
  float minDistance = 1;   // inverse-distance attenuation, clamped to [min, max]
  float maxDistance = 60;
  // What the system worked out for the listener of this frame: the
  // attenuation by distance (1 at or inside minDistance) and the direction,
  // -1 full left to 1 full right. A device does its own; the recorder keeps these.
  float distanceGain = 1;
  float pan = 0;
};

struct ListenerParams {
  Vec3 position{0, 0, 0};
  Vec3 forward{0, 0, 1};
  Vec3 up{0, 1, 0};
  float gain = 1;  // the master volume (0 while muted)
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // How many voices sound at once.
  virtual int voiceLimit() const { return 32; }
  virtual void startVoice(VoiceId id, const AudioClip& clip, int variation, float offsetSeconds,
                          const VoiceParams& params) = 0;
  virtual void updateVoice(VoiceId id, const VoiceParams& params) = 0;
  virtual void stopVoice(VoiceId id) = 0;
  virtual void setListener(const ListenerParams& listener) = 0;
  // Paused voices hold where they are; voices started while paused wait.
  virtual void setPaused(bool paused) = 0;
};

}  // namespace rw

namespace rw {

// A device that plays nothing at all.
class NullAudioBackend final : public AudioBackend {
 public:
  void startVoice(VoiceId, const AudioClip&, int, float, const VoiceParams&) override {}
  void updateVoice(VoiceId, const VoiceParams&) override {}
  void stopVoice(VoiceId) override {}
  void setListener(const ListenerParams&) override {}
  void setPaused(bool) override {}
};

}  // namespace rw
