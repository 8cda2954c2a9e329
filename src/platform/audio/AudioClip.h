#pragma once
// A sound asset: its name, its length and its samples, in one or more
// variations (takes of the same sound; each play picks one, so a repeated
// shot or groan is never the very same sound twice in a row). A clip with no
// samples is a silent stand-in that still lasts its length, so tests and
// headless runs time it like a real one. A clip is shared by every source
// that plays it and never changes once made; its samples are either there
// from the start (`variations`) or made on first use (`lazy`).
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/LazySamples.h"

namespace rw {

// The volume slider a sound answers to (the master volume scales both).
enum class AudioChannel { Effects, Music };

struct AudioClipData {
  std::string name;
  float length = 1.0f;  // seconds of a clip without samples
  int sampleRate = 0;   // frames a second; 0 when there are no samples
  int channels = 1;     // 1: a sound placed in the world; 2: a stereo bed (music, ambience)
  float pitchJitter = 0;  // each play's pitch is off by up to this fraction, either way
  AudioChannel channel = AudioChannel::Effects;
  std::vector<std::vector<std::int16_t>> variations;  // interleaved frames, made up front
  std::shared_ptr<const LazySamples> lazy;            // or made on first use

  bool hasSamples() const { return sampleRate > 0 && (lazy ? lazy->count() > 0 : !variations.empty()); }
  int variationCount() const;
  // One variation's interleaved frames (made now if they are made on first use).
  const std::vector<std::int16_t>& samples(int variation) const;
  // Seconds of one variation (the clip's length when there are no samples).
  float variationLength(int variation) const;
  // Seconds of the longest variation (every variation is made to know it).
  float longest() const;
};
using AudioClip = std::shared_ptr<const AudioClipData>;

// A silent stand-in of that name and length.
inline AudioClip makeClip(std::string name, float length = 1.0f) {
  auto clip = std::make_shared<AudioClipData>();
  clip->name = std::move(name);
  clip->length = length;
  return clip;
}

inline int AudioClipData::variationCount() const {
  const int n = lazy ? lazy->count() : static_cast<int>(variations.size());
  return n == 0 ? 1 : n;
}

inline const std::vector<std::int16_t>& AudioClipData::samples(int variation) const {
  return lazy ? lazy->samples(variation) : variations[static_cast<std::size_t>(variation)];
}

inline float AudioClipData::variationLength(int variation) const {
  if (!hasSamples() || variation < 0 || variation >= variationCount()) return length;
  const std::size_t count =
      lazy ? lazy->sampleCount(variation) : variations[static_cast<std::size_t>(variation)].size();
  return static_cast<float>(count / static_cast<std::size_t>(channels)) / static_cast<float>(sampleRate);
}

inline float AudioClipData::longest() const {
  if (!hasSamples()) return length;
  float seconds = 0;
  for (int v = 0; v < variationCount(); ++v) seconds = std::max(seconds, variationLength(v));
  return seconds;
}

}  // namespace rw
