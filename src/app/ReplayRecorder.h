#pragma once
// Keeps the run as a replay while it plays. Made before the first frame, it
// notes the start (version, seed, step, network, device clock, the whole
// progress store, the settings that change play, the game-services
// sign-in); then, first thing in every frame after the input is sampled, it
// seals the frame: the actions that came just before it and what the input
// holds. A whole session stays in memory (a few KB a minute), so a score
// can be proved and a crash can leave the run behind at any moment.
#include <cstdint>
#include <string>
#include <vector>

#include "app/Replay.h"
#include "app/ReplayFrames.h"
#include "platform/core/FrameSystem.h"
#include "platform/input/TouchInput.h"

namespace rw {

class World;

// The settings a replay carries: what changes how the game plays, nothing
// personal (the player's name) and no key.
extern const char* const kReplaySettings[7];

class ReplayRecorder final : public FrameSystem {
 public:
  static constexpr int kOrder = TouchInput::kOrder + 1;  // right after the input is sampled

  // `scene` is the start scene as asked for, `offline` the network switch,
  // `autoplay` whether the bot plays.
  ReplayRecorder(World& world, std::uint64_t seed, double stepSeconds, const std::string& scene, bool offline,
                 bool autoplay);

  int order() const override { return kOrder; }
  void sampleInput(World& world) override;

  // An action made between frames: it belongs to the next frame.
  void add(ReplayAction action);

  std::int64_t frames() const { return frames_.frameCount(); }
  // The replay file before its frames (magic, header, store, settings), and
  // the frames as they stand: what a crash handler puts together without
  // making anything new.
  const std::vector<std::uint8_t>& fileStart() const { return fileStart_; }
  const ReplayFrameWriter& frameWriter() const { return frames_; }
  // The run so far, every frame sampled until now.
  Replay replay() const;

 private:
  Replay start_;
  std::vector<std::uint8_t> fileStart_;
  ReplayFrameWriter frames_;
  std::vector<ReplayAction> pending_;
};

}  // namespace rw
