#pragma once
// The steps a recorded or replayed run shares between the headless loop and
// the window: opening a replay (and refusing one this game cannot play),
// how a run ended, writing a recording, and saying whether a replay ended as
// it was recorded.
#include <iosfwd>
#include <string>

#include "app/Replay.h"

namespace rw {

class RunDrivers;
class World;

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

}  // namespace rw
