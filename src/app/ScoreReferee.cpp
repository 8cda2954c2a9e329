/*
 * Holds a score back until a second process has replayed the run and agreed with it. claim() saves
 * the run so far and starts that process, adding it to checks_; poll() picks up finished ones
 * without waiting, and finishAll(), also run by the destructor, waits for the rest. Both pass the
 * exit status to settle(), which posts the score on exit code 0 and otherwise logs a warning.
 */
#include "app/ScoreReferee.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "app/Replay.h"
#include "app/ReplayRecorder.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/LocalGameServices.h"

extern char** environ;

namespace rw {

ScoreReferee::ScoreReferee(World& world, ReplayRecorder& recorder, std::string folder, std::string program)
    : world_(world), recorder_(recorder), folder_(std::move(folder)), program_(std::move(program)) {}

ScoreReferee::~ScoreReferee() { finishAll(); }

void ScoreReferee::claim(const std::string& leaderboardId, std::int64_t score) {
  Replay replay = recorder_.replay();
  replay.claim = ReplayClaim{leaderboardId, score, world_.time().frameCount()};
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  // score-1600-<when the run began>-<frame>: one file per claim, never overwritten.
  const std::string name = "score-" + std::to_string(score) + "-" + std::to_string(replay.clockStartMs) + "-" +
                           std::to_string(replay.claim->frame) + ".rwreplay";
  const std::string path = std::filesystem::absolute(std::filesystem::path(folder_) / name, ec).string();
  std::string error;
  if (!writeReplayFile(path, replay, error)) {
    Log::warning("The score " + std::to_string(score) + " was not posted: its replay could not be saved (" + error + ")");
    return;
  }
  // The check runs apart and quietly: its own lines would only clutter.
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  // These redirections are carried out in the child, so the game's own stdin, stdout and stderr
  // are untouched.
  for (int fd : {0, 1, 2}) posix_spawn_file_actions_addopen(&quiet, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
  std::string verb = "verify";
  char* argv[] = {program_.data(), verb.data(), const_cast<char*>(path.c_str()), nullptr};
  pid_t pid = 0;
  // posix_spawn returns the error number instead of setting errno, so `failed` goes straight into
  // the message. It takes program_ as a path, with no search of PATH.
  const int failed = posix_spawn(&pid, program_.c_str(), &quiet, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (failed) {
    Log::warning("The score " + std::to_string(score) + " was not posted: its replay could not be checked (" +
                 std::generic_category().message(failed) + ")");
    return;
  }
  Log::info("Checking the replay of the score " + std::to_string(score) + " before posting it: " + path);
  checks_.push_back({pid, leaderboardId, score, path});
}

void ScoreReferee::settle(const Check& check, int status) {
  // A lost check arrives as -1, which WIFEXITED does not count as a normal exit, so it lands in
  // the warning branch like a crash or a nonzero code.
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    Log::info("The score " + std::to_string(check.score) + " is proved by its replay and posted");
    world_.get<LocalGameServices>().postProved(check.leaderboard, check.score, check.replay);
  } else {
    Log::warning("The score " + std::to_string(check.score) +
                 " was not posted: its replay does not reproduce it (" + check.replay + ")");
  }
}

void ScoreReferee::poll() {
  for (std::size_t i = 0; i < checks_.size();) {
    int status = 0;
    const pid_t done = waitpid(checks_[i].pid, &status, WNOHANG);
    if (done == 0) {
      ++i;
      continue;
    }
    if (done < 0) status = -1;  // lost: counts as not proved
    // Copied first, because a reference would no longer name this check after the erase. `i` stays
    // put, since the following check moves into its slot.
    const Check check = checks_[i];
    checks_.erase(checks_.begin() + std::ptrdiff_t(i));
    settle(check, status);
  }
}

void ScoreReferee::finishAll() {
  if (checks_.empty()) return;
  Log::notice("checking the replay of a new high score before it goes on the leaderboard...");
  for (const Check& check : checks_) {
    int status = 0;
    pid_t done;
    // A signal can interrupt the wait with EINTR while the child still runs; without the retry its
    // score would be dropped.
    do done = waitpid(check.pid, &status, 0);
    while (done < 0 && errno == EINTR);
    settle(check, done < 0 ? -1 : status);
  }
  checks_.clear();
}

}  // namespace rw
