#pragma once
// The headless device: it keeps the voices that sound now, with what the
// system worked out for them, and the latest listener. Memory stays bounded
// by the voice limit however long a run plays.
#include <map>
#include <string>

#include "platform/audio/AudioBackend.h"

namespace rw {

class RecordingAudioBackend final : public AudioBackend {
 public:
  struct Voice {
    std::string clip;
    int variation = 0;
    float offset = 0;
    VoiceParams params;
  };
  void startVoice(VoiceId id, const AudioClip& clip, int variation, float offsetSeconds,
                  const VoiceParams& params) override;
  void updateVoice(VoiceId id, const VoiceParams& params) override;
  void stopVoice(VoiceId id) override { voices_.erase(id); }
  void setListener(const ListenerParams& listener) override { listener_ = listener; }
  void setPaused(bool paused) override { paused_ = paused; }
  int voiceLimit() const override { return voiceLimit_; }
  void setVoiceLimit(int voices) { voiceLimit_ = voices; }

  const std::map<VoiceId, Voice>& voices() const { return voices_; }
  // The sounding voice of that clip with the highest gain after distance, or null.
  const Voice* loudest(const std::string& clip) const;
  const ListenerParams& listener() const { return listener_; }
  bool paused() const { return paused_; }
  long voicesStarted() const { return started_; }

 private:
  std::map<VoiceId, Voice> voices_;
  ListenerParams listener_;
  bool paused_ = false;
  long started_ = 0;
  int voiceLimit_ = 32;
};

}  // namespace rw
