#pragma once
// Every sound the game plays, generated in code from one seed, once per
// process: each clip in a few variations, as plain AudioClip data. The
// same seed gives the same samples, whatever the number of threads that
// made them. The table of what there is lives in SoundLibrary.cpp.
//
// Start-up: prepareInBackground() begins generating while the splash shows;
// the first lookup waits for it if it has not finished (headless runs and
// tests simply generate on first use).
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace rw::content::sound {

class SoundLibrary {
 public:
  static constexpr std::uint64_t kSeed = 0x526f7477617665;  // "Rotwave"

  // The process's library, made once.
  static const SoundLibrary& get();
  static void prepareInBackground();

  // A library of its own, for tests and the benchmark; `threads` 0 uses a few.
  static SoundLibrary generate(std::uint64_t seed, int threads = 0);

  // The clip of that name, or null.
  AudioClip find(std::string_view name) const;
  const std::vector<AudioClip>& clips() const { return clips_; }
  // Sample memory in bytes.
  std::size_t bytes() const;

 private:
  std::vector<AudioClip> clips_;  // sorted by name
};

// The process library's clip of that name. A name the library does not
// have is a mistake in the content: it plays nothing, with one warning.
AudioClip clip(std::string_view name);

}  // namespace rw::content::sound
