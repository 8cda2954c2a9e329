#include "app/ReplayPlayer.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/EventSystem.h"

namespace rw {

ReplayPlayer::ReplayPlayer(World& world, const Replay& replay, KillHandler onKill)
    : world_(world), reader_(replay.frames, 0, replay.frameCount), onKill_(std::move(onKill)) {}

bool ReplayPlayer::beforeStep() {
  if (!reader_.next(frame_)) return false;
  for (const ReplayAction& a : frame_.actions) {
    switch (a.kind) {
      case ReplayAction::Kind::Tap:
        // The tap was made on a usable button; without one the run has gone
        // another way than the recording.
        if (!EventSystem::click(world_, a.name))
          Log::warning("replay frame " + std::to_string(reader_.framesRead()) + ": no usable button named " + a.name);
        break;
      case ReplayAction::Kind::Kill:
        if (onKill_) onKill_(world_, a.count);
        break;
      case ReplayAction::Kind::ApplicationPause:
        world_.setApplicationPaused(a.count != 0);
        break;
    }
  }
  return true;
}

void ReplayPlayer::sample(InputState& state, double) {
  state = frame_.input;
  state.pointerKnown = true;
}

}  // namespace rw
