#include "app/ReplayRun.h"

#include <ostream>

#include "app/ReplayBytes.h"
#include "app/ReplayRecorder.h"
#include "app/RunDrivers.h"
#include "platform/core/EngineVersion.h"
#include "platform/core/Log.h"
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
  if (!storePath.empty()) {
    const ProgressStore::FileContents store = ProgressStore::readFile(storePath);
    using State = ProgressStore::FileContents::State;
    if (store.state == State::Damaged || store.state == State::Unreadable || store.state == State::Newer) {
      err << "rotwave: the store " << storePath << " cannot be read"
                << (store.reason.empty() ? "" : " (" + store.reason + ")") << "\n";
      return 2;
    }
    if (store.state == State::Read && !store.entries.empty() && storeDigest(store.entries) != r.storeDigest) {
      err << "rotwave: the store " << storePath << " does not hold the progress this replay started from (its digest is "
                << storeDigest(store.entries) << ", the replay's " << r.storeDigest
                << "); replay onto an empty store, or without --store\n";
      return 2;
    }
  }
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

std::string compareEnding(const Replay& replay, const ReplayEnding& now, bool& same) {
  same = true;
  if (!replay.ending) return "the replay has no recorded ending (the run was cut short) to compare with";
  std::string differs;
  auto note = [&](bool equal, const char* what) {
    if (equal) return;
    same = false;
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
