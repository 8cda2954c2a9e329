#pragma once
// Plays a replay's frames into a World: before each frame its actions (taps
// by object name, the script's kills, the game going to the background or
// back), then during it the recorded input, as the only input there is.
#include <cstdint>
#include <functional>
#include <string>

#include "app/Replay.h"
#include "app/ReplayFrames.h"
#include "platform/input/TouchInput.h"

namespace rw {

class World;

class ReplayPlayer final : public InputSource {
 public:
  using KillHandler = std::function<int(World&, int count)>;
  // `replay` must outlive the player.
  ReplayPlayer(World& world, const Replay& replay, KillHandler onKill);

  // Before World::step: the next frame's actions. False when every frame
  // has played, or the frames are damaged (error() says where).
  bool beforeStep();
  void sample(InputState& state, double realSeconds) override;

  std::int64_t framesPlayed() const { return reader_.framesRead(); }
  const std::string& error() const { return reader_.error(); }

 private:
  World& world_;
  ReplayFrameReader reader_;
  ReplayFrame frame_;
  KillHandler onKill_;
};

}  // namespace rw
