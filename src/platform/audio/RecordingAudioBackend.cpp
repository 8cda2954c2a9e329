/*
 * Keeps the state of each voice in a map instead of making sound, so that what AudioSystem decided
 * can be read back.
 */
#include "platform/audio/RecordingAudioBackend.h"

namespace rw {

void RecordingAudioBackend::startVoice(VoiceId id, const AudioClip& clip, int variation, float offsetSeconds,
                                       const VoiceParams& params) {
  // Starting an id that is already present replaces its entry, and still counts as a start.
  voices_[id] = Voice{clip ? clip->name : std::string(), variation, offsetSeconds, params};
  ++started_;
}

void RecordingAudioBackend::updateVoice(VoiceId id, const VoiceParams& params) {
  if (auto it = voices_.find(id); it != voices_.end()) it->second.params = params;
}

const RecordingAudioBackend::Voice* RecordingAudioBackend::loudest(const std::string& clip) const {
  const Voice* best = nullptr;
  // The map runs in id order and only a strictly louder voice wins, so a tie goes to the lowest
  // id.
  for (const auto& [id, voice] : voices_)
    if (voice.clip == clip && (!best || voice.params.gain * voice.params.distanceGain >
                                            best->params.gain * best->params.distanceGain))
      best = &voice;
  return best;
}

}  // namespace rw
