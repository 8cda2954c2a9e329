#pragma once
// What plays a run besides the person at the keyboard, and what keeps it: the
// input script, the bot, a replay played back, and the recorder that keeps
// every live run. The headless loop and the window both call beforeStep()
// before each World::step, so a run is driven alike in both, and a run
// recorded in one plays back in the other.
#include <cstdint>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/Replay.h"

namespace rw {

class Autoplay;
class CrashReplay;
class GameSession;
class ScoreReferee;
class ReplayPlayer;
class ReplayRecorder;
class ScriptPlayer;
class World;

class RunDrivers {
 public:
  // A live run (script and bot as the options say), recorded; or, with a
  // replay, that replay played back (and the bot's summary kept again when
  // the bot made it). Null with `error` set when the script cannot be read.
  static std::unique_ptr<RunDrivers> make(GameSession& session, const Options& options, double stepSeconds,
                                          const Replay* replay, std::string& error);
  ~RunDrivers();
  RunDrivers(const RunDrivers&) = delete;
  RunDrivers& operator=(const RunDrivers&) = delete;

  // The scene the run starts in: the bot plays the level the store names.
  std::string startScene() const;
  // Before every World::step; false ends the run (limits reached, the
  // script's quit, the bot done, the replay over, the game quitting).
  bool beforeStep();
  // The window went to the background or came back: the application-pause
  // path, kept by the recorder as an action.
  void applicationPause(bool away);

  // The bot's summary line, when a bot played (or made the replayed run).
  std::string botSummary() const;
  // "ended after N frames (S s) in scene X".
  std::string endLine() const;
  // Where the replays of leaderboard scores are kept: beside the progress.
  static std::string scoreReplayFolder(const Options& options);
  // The World's recorder (it is one of the World's frame systems).
  ReplayRecorder* recorder() { return recorder_; }
  ReplayPlayer* player() { return player_.get(); }
  const Replay* replay() const { return replay_; }
  bool botPlays() const { return bot_ != nullptr; }

 private:
  RunDrivers(World& world, const Options& options);

  World& world_;
  Options options_;
  double seconds_ = 0;  // 0: no limit
  const Replay* replay_ = nullptr;
  std::unique_ptr<ScriptPlayer> script_;
  std::unique_ptr<Autoplay> bot_;
  ReplayRecorder* recorder_ = nullptr;
  std::unique_ptr<ReplayPlayer> player_;
  std::unique_ptr<ScoreReferee> referee_;
  std::unique_ptr<CrashReplay> crash_;
};

}  // namespace rw
