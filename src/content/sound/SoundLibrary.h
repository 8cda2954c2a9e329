#pragma once
// Every sound the game plays, generated in code from one seed: each clip in
// a few variations, as plain AudioClip data. The table of what there is
// lives in SoundLibrary.cpp.
//
// Nothing is made up front. A clip's variation is made the first time it is
// played (or its length is asked for), each from a seed of its own, so the
// same seed gives the same samples whatever the order of first uses and
// whichever thread made them. A run that never plays a sound never pays
// for it.
//
// The game itself keeps one helper thread ahead of the player:
// prepareInBackground() starts it on the sounds the menu and the first
// fight open with, and from then on every clip a scene asks for while it is
// built is made there too, before the scene plays it. Headless runs that do
// not start it, and tests, make a sound when they first play it.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace rw::content::sound {

class SoundLibrary {
 public:
  static constexpr std::uint64_t kSeed = 0x526f7477617665;  // "Rotwave"

  // The process's library (its table; no sound is made by this).
  static const SoundLibrary& get();
  // Starts the helper thread on the sounds first heard; harmless twice.
  static void prepareInBackground();
  // The names the helper makes first: what the menu and a level open with.
  static const std::vector<std::string_view>& firstHeard();

  // A library of its own, for tests and the benchmark: nothing made yet.
  explicit SoundLibrary(std::uint64_t seed);
  // A library of its own with every sound made now, on `threads` (0: a few).
  static SoundLibrary generate(std::uint64_t seed, int threads = 0);

  // The clip of that name, or null.
  AudioClip find(std::string_view name) const;
  const std::vector<AudioClip>& clips() const { return clips_; }
  // Makes every variation of every clip now, on `threads` (0: a few).
  void makeAll(int threads = 0) const;
  // Makes every variation of the clips of those names now, on this thread
  // (what the helper does at start-up, for whoever measures start-up).
  void make(const std::vector<std::string_view>& names) const;
  // Sample memory made so far, in bytes.
  std::size_t bytes() const;

 private:
  std::vector<AudioClip> clips_;  // sorted by name
};

// The process library's clip of that name; with the helper thread running,
// its variations are queued to be made there. A name the library does not
// have is a mistake in the content: it plays nothing, with one warning.
AudioClip clip(std::string_view name);

}  // namespace rw::content::sound
