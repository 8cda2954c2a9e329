#pragma once
// Proves a leaderboard score before it is posted. When the game reports a
// score that beats the board's best, the run so far is saved as a replay
// that names the score, and `rotwave verify` plays it again headless, in a
// process of its own, while the game plays on. Only a replay that
// reproduces the score puts it on the board, and the board keeps it;
// one that does not is logged and its score is never posted. A check still
// running when the game ends is waited for, with a word on the terminal.
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace rw {

class LocalGameServices;
class ReplayRecorder;
class World;

class ScoreReferee {
 public:
  // Replays go into `folder`; `program` is this game's executable.
  ScoreReferee(World& world, ReplayRecorder& recorder, std::string folder, std::string program);
  ~ScoreReferee();
  ScoreReferee(const ScoreReferee&) = delete;
  ScoreReferee& operator=(const ScoreReferee&) = delete;

  // The services' referee: saves the claim's replay and starts its check.
  void claim(const std::string& leaderboardId, std::int64_t score);
  // Between frames: checks that are over post their score or drop it.
  void poll();
  // Every check in progress, to its end.
  void finishAll();

  std::size_t checksRunning() const { return checks_.size(); }

 private:
  struct Check {
    pid_t pid;
    std::string leaderboard;
    std::int64_t score;
    std::string replay;
  };
  void settle(const Check& check, int status);

  World& world_;
  ReplayRecorder& recorder_;
  std::string folder_;
  std::string program_;
  std::vector<Check> checks_;
};

}  // namespace rw
