#pragma once
// Stand-in sounds until the game has recordings: every clip that starts
// plays a short synthesised voice. Its pitch comes from a hash of the clip's
// name, so each clip keeps its own note; clips named like gunfire or
// explosions ("shot", "fire", "explosion", "gun", "blast", "grenade") play a
// noise burst instead, explosions long and dark, shots short and bright.
// Mixing is plain code on float samples; the SDL backend calls it from its
// audio callback.
#include <cstdint>
#include <string_view>
#include <vector>

namespace rw {

class ToneSynth {
 public:
  static constexpr int kMaxVoices = 32;

  enum class Kind { Tone, Shot, Explosion };
  static Kind kindOf(std::string_view clipName);
  // The clip's note in Hz, between 220 and 880.
  static float pitchOf(std::string_view clipName);

  explicit ToneSynth(int sampleRate = 48000) : rate_(float(sampleRate)) {}

  struct Play {
    float length = 1;  // the clip's seconds
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool oneShot = false;
  };
  // `source` groups the voices of one AudioSource: stop() ends its main
  // clip's voice and lets its one-shots ring out.
  void start(std::uint64_t source, std::string_view clipName, const Play& play);
  void stop(std::uint64_t source);
  // Adds `frames` frames of interleaved audio with `channels` channels.
  void mix(float* out, int frames, int channels);

  int activeVoices() const { return int(voices_.size()); }

 private:
  struct Voice {
    std::uint64_t source;
    Kind kind;
    float frequency;
    float duration;  // seconds the voice sounds
    float gain;
    bool oneShot;
    float age = 0;
    float phase = 0;
    float lowpass = 0;
    std::uint32_t noise;
  };
  float rate_;
  std::vector<Voice> voices_;
};

}  // namespace rw
