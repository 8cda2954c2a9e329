#pragma once
// A sound asset: its name, its length and its samples, in one or more
// variations (takes of the same sound; each play picks one, so a repeated
// shot or groan is never the very same sound twice in a row). A clip with no
// samples is a silent stand-in that still lasts its length, so tests and
// headless runs time it like a real one. A clip is shared by every source
// that plays it and never changes once made.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rw {

// The volume slider a sound answers to (the master volume scales both).
enum class AudioChannel { Effects, Music };

struct AudioClipData {
  std::string name;
  float length = 1.0f;  // seconds: the longest variation
  int sampleRate = 0;   // frames a second; 0 when there are no samples
  int channels = 1;     // 1: a sound placed in the world; 2: a stereo bed (music, ambience)
  float pitchJitter = 0;  // each play's pitch is off by up to this fraction, either way
  AudioChannel channel = AudioChannel::Effects;
  std::vector<std::vector<std::int16_t>> variations;  // interleaved frames

  bool hasSamples() const { return sampleRate > 0 && !variations.empty(); }
  int variationCount() const { return variations.empty() ? 1 : static_cast<int>(variations.size()); }
  // Seconds of one variation (the clip's length when there are no samples).
  float variationLength(int variation) const;
};
using AudioClip = std::shared_ptr<const AudioClipData>;

// A silent stand-in of that name and length.
inline AudioClip makeClip(std::string name, float length = 1.0f) {
  auto clip = std::make_shared<AudioClipData>();
  clip->name = std::move(name);
  clip->length = length;
  return clip;
}

inline float AudioClipData::variationLength(int variation) const {
  if (!hasSamples() || variation < 0 || variation >= static_cast<int>(variations.size())) return length;
  const std::size_t frames = variations[static_cast<std::size_t>(variation)].size() / static_cast<std::size_t>(channels);
  return static_cast<float>(frames) / static_cast<float>(sampleRate);
}

}  // namespace rw
