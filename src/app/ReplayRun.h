#pragma once
// The steps a recorded or replayed run shares between the headless loop and
// the window: opening a replay (and refusing one this game cannot play),
// how a run ended, writing a recording, and saying whether a replay ended as
// it was recorded.
#include <iosfwd>
#include <memory>
#include <string>

#include "app/GameSession.h"
#include "app/Replay.h"
#include "app/RunDrivers.h"

namespace rw {

class World;

// A run about to start, headless or in the window: the replay it plays
// (with --replay), its session, what drives it, and its step.
struct RunStart {
  Replay replay;
  std::unique_ptr<GameSession> session;
  std::unique_ptr<RunDrivers> drivers;  // goes before the session
  double step = 0;
  int refused = 0;  // the exit code when the run cannot start (the reason is on stderr)
};
// `liveStep` is the step of a live run; a replay plays at its own.
std::unique_ptr<RunStart> startRun(const Options& options, double liveStep);

// Reads and checks the replay for --replay or `verify`: the file must be
// whole, made by this version of the game, and a store given with it must
// be empty or hold the progress the replay started from. Returns 0, or 2
// with the reason on `err`.
int openReplay(const std::string& path, const std::string& storePath, Replay& out, std::ostream& err);

// How the run stands now: frames, the store's and the log's digests and
// the outcome (the bot's summary, else the end line).
ReplayEnding endingOf(World& world, const RunDrivers& drivers);

// Writes the run kept so far, with its ending; false with `error` set.
bool writeRecording(const std::string& path, World& world, RunDrivers& drivers, std::string& error);

// "the replay ended as it was recorded" or what differed.
std::string compareEnding(const Replay& replay, const ReplayEnding& now, bool& same);

struct Options;
// The end of a run, headless or in the window: the bot's summary on
// stdout; a replay played to its end says on stderr whether it ended as
// recorded (1 when not; 2 when its frames were damaged); a run with
// --record writes its replay (1 when it cannot). Returns the exit code.
int finishRun(const Options& options, World& world, RunDrivers& drivers, const Replay& replay);

}  // namespace rw
