/*
 * Builds up a live run so that a complete Replay can be taken from it at any moment. The
 * constructor captures the starting state once and encodes it; after that add() queues actions and
 * sampleInput() closes each frame with them. replay() joins the fixed start with a finished copy
 * of the frames.
 */
#include "app/ReplayRecorder.h"

#include "app/BuildId.h"
#include "platform/core/EngineVersion.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/sdk/DeviceClock.h"
#include "platform/sdk/GameServices.h"
#include "platform/sdk/GameSettings.h"
#include "platform/store/ProgressStore.h"

namespace rw {

const char* const kReplaySettings[7] = {
    "ads.load_seconds",      "ads.fail_loads",          "ads.close_delay_seconds", "ads.auto_close_seconds",
    "services.answer_frames", "services.image_frames", "services.fail_sign_in",
};

ReplayRecorder::ReplayRecorder(World& world, std::uint64_t seed, double stepSeconds, const std::string& scene,
                               bool offline, bool autoplay) {
  start_.autoplay = autoplay;
  start_.version = kEngineVersion;
  start_.build = programBuildId();
  start_.seed = seed;
  start_.stepTicks = Time::toTicks(stepSeconds);
  start_.offline = offline;
  start_.scene = scene;
  start_.clockStartMs = DeviceClock::of(world).nowMilliseconds();
  start_.signedIn = GameServices::of(world).isSignedIn();
  start_.store = world.get<ProgressStore>().entries();
  start_.storeDigest = storeDigest(start_.store);
  const GameSettings& settings = GameSettings::of(world);
  for (const char* name : kReplaySettings) start_.settings.emplace_back(name, settings.getString(name));
  fileStart_ = encodeReplayStart(start_);
}

void ReplayRecorder::sampleInput(World& world) {
  frames_.add(pending_, TouchInput::of(world).held());
  // The queue is emptied once the frame has taken it, so a tap made between frames 4 and 5 is
  // stored with frame 5 alone.
  pending_.clear();
}

void ReplayRecorder::add(ReplayAction action) { pending_.push_back(std::move(action)); }

Replay ReplayRecorder::replay() const {
  Replay r = start_;
  // finish() is called on a copy, so frames_ can go on taking frames; the price is that each call
  // copies the whole run so far.
  ReplayFrameWriter copy = frames_;
  copy.finish();
  r.frameCount = copy.frameCount();
  r.frames = copy.bytes();
  return r;
}

}  // namespace rw
