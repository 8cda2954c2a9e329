/*
 * Carries a recorded or replayed run from its start to its exit code. startRun() opens and checks
 * a replay if one is asked for, then builds the session and the drivers, stopping at the first
 * refusal. When the run is over, finishRun() either compares a watched replay's ending with the
 * recorded one or writes the recording of a live run. Both paths take the ending from endingOf(),
 * so the values compared are worked out in the same way.
 */
#include "app/ReplayRun.h"

#include <iostream>

#include "app/BuildId.h"
#include "app/CommandLine.h"
#include "app/ReplayBytes.h"
#include "app/ReplayPlayer.h"
#include "app/ReplayRecorder.h"
#include "app/RunDrivers.h"
#include "platform/core/EngineVersion.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/store/ProgressStore.h"

namespace rw {

int openReplay(const std::string& path, const std::string& storePath, Replay& out, std::ostream& err) {
  ReplayDecode read = readReplayFile(path);
  if (!read.replay) {
    err << "rotwave: " << read.error << "\n";
    return 2;
  }
  Replay& r = *read.replay;
  if (r.version != kEngineVersion) {
    err << "rotwave: " << path << " was recorded by Rotwave " << r.version << " and this is Rotwave "
              << kEngineVersion << "; a replay plays only on the version that recorded it\n";
    return 2;
  }
  // The same version built again may play a run otherwise (a changed rule,
  // a fix): said, not refused, since the replay may well still hold.
  if (!r.build.empty() && !programBuildId().empty() && r.build != programBuildId())
    err << "rotwave: " << path << " was recorded by another build of Rotwave " << r.version
        << "; it may not play as it did\n";
  if (!storePath.empty()) {
    const ProgressStore::FileContents store = ProgressStore::readFile(storePath);
    using State = ProgressStore::FileContents::State;
    if (store.state == State::Damaged || store.state == State::Unreadable || store.state == State::Newer) {
      err << "rotwave: the store " << storePath << " cannot be read"
                << (store.reason.empty() ? "" : " (" + store.reason + ")") << "\n";
      return 2;
    }
    // The digest is compared only when the file was read and has entries, so an empty store passes
    // even though its digest may differ from the replay's.
    if (store.state == State::Read && !store.entries.empty() && storeDigest(store.entries) != r.storeDigest) {
      err << "rotwave: the store " << storePath << " does not hold the progress this replay started from (its digest is "
                << storeDigest(store.entries) << ", the replay's " << r.storeDigest
                << "); replay onto an empty store, or without --store\n";
      return 2;
    }
  }
  // `out` is written only here, after the last check, so a refusal leaves the caller's replay as
  // it was.
  out = std::move(r);
  return 0;
}

ReplayEnding endingOf(World& world, const RunDrivers& drivers) {
  ReplayEnding e;
  e.frames = world.time().frameCount();
  e.storeDigest = storeDigest(world.get<ProgressStore>().entries());
  e.logDigest = hex64(Log::digest());
  e.outcome = drivers.botPlays() ? drivers.botSummary() : drivers.endLine();
  return e;
}

bool writeRecording(const std::string& path, World& world, RunDrivers& drivers, std::string& error) {
  if (!drivers.recorder()) {
    error = "nothing was recorded";
    return false;
  }
  Replay replay = drivers.recorder()->replay();
  replay.ending = endingOf(world, drivers);
  return writeReplayFile(path, replay, error);
}

// `same` is also true when there is no recorded ending: it means that no difference was found, not
// that two endings were compared.
std::string compareEnding(const Replay& replay, const ReplayEnding& now, bool& same) {
  same = true;
  if (!replay.ending) return "the replay has no recorded ending (the run was cut short) to compare with";
  std::string differs;
  auto note = [&](bool equal, const char* what) {
    if (equal) return;
    same = false;
    // Differences are joined by commas: a changed store and log give "the store, the log".
    differs += differs.empty() ? what : std::string(", ") + what;
  };
  const ReplayEnding& then = *replay.ending;
  note(then.frames == now.frames, "the number of frames");
  note(then.storeDigest == now.storeDigest, "the store");
  note(then.logDigest == now.logDigest, "the log");
  note(then.outcome == now.outcome, "the outcome");
  return same ? "the replay ended as it was recorded: the same store, log and outcome"
              : "the replay ended otherwise than it was recorded: " + differs + " differ";
}

}  // namespace rw

namespace rw {

std::unique_ptr<RunStart> startRun(const Options& options, double liveStep) {
  auto run = std::make_unique<RunStart>();
  const bool replaying = !options.replayPath.empty();
  // openReplay()'s code is stored in `refused` and tested at once. On 2 the run returns with
  // session and drivers still null, so a caller must look at `refused` before using them.
  if (replaying && (run->refused = openReplay(options.replayPath, options.storePath, run->replay, std::cerr))) return run;
  run->session = replaying ? std::make_unique<GameSession>(options, run->replay) : std::make_unique<GameSession>(options);
  if (!run->session->ready()) {
    run->refused = 1;
    return run;
  }
  run->step = replaying ? Time::toSeconds(run->replay.stepTicks) : liveStep;
  std::string error;
  // The drivers keep a pointer to run->replay, not a copy. It stays valid because the RunStart
  // lives on the heap, and `replay`, its first member, is destroyed after the drivers and the
  // session.
  run->drivers = RunDrivers::make(*run->session, options, run->step, replaying ? &run->replay : nullptr, error);
  if (!run->drivers) {
    std::cerr << "rotwave: " << error << "\n";
    run->refused = 2;
  }
  return run;
}

int finishRun(const Options& options, World& world, RunDrivers& drivers, const Replay& replay) {
  if (drivers.botPlays()) std::cout << drivers.botSummary() << std::endl;
  if (ReplayPlayer* player = drivers.player()) {
    // Damage is checked before the frame count, because damaged frames can also stop the replay
    // short and would then pass for a window closed early, with exit code 0.
    if (!player->error().empty()) {
      std::cerr << "rotwave: " << options.replayPath << ": " << player->error() << "\n";
      return 2;
    }
    // Watched to its end, a replay says how it ended; closed early, nothing.
    if (player->framesPlayed() < replay.frameCount) return 0;
    bool same = false;
    std::cerr << "rotwave: " << compareEnding(replay, endingOf(world, drivers), same) << "\n";
    return same || !replay.ending ? 0 : 1;
  }
  if (options.recordPath.empty()) return 0;
  std::string error;
  if (!writeRecording(options.recordPath, world, drivers, error)) {
    std::cerr << "rotwave: the replay was not saved: " << error << "\n";
    return 1;
  }
  std::cerr << "rotwave: replay saved to " << options.recordPath << "\n";
  return 0;
}

}  // namespace rw
