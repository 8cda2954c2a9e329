// Replays through the real binary: a recorded run plays back to the same
// store, log and outcome; a file of another version or another start is
// refused; a score is posted only with a replay that reproduces it; a crash
// leaves its run behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>

#include "app/Replay.h"
#include "app/ReplayFrames.h"
#include "app/ReplayRecorder.h"
#include "app/ScoreReferee.h"
#include "platform/core/World.h"
#include "services/Achievements.h"
#include "platform/sdk/GameSettings.h"
#include "platform/sdk/LocalGameServices.h"
#include "support/GameBinary.h"

namespace rw {
namespace {

using test::freshStore;
using test::readFile;
using test::runGame;
using test::storeFor;
using test::tempPath;

// Runs the built game as a separate process and compares what it leaves behind: exit code, output,
// log, store and replay file. A run is recorded from a prepared store, and its replay is then
// played onto a copy of that store or handed to verify, while edited or cut replays must be turned
// down. The referee test works in process, with two system programs standing in for the check. The
// signal tests fork and exec the binary themselves because they need its process id. readReplay
// fails the test on a bad file but still returns an empty Replay, so the caller can go on.
Replay readReplay(const std::string& path) {
  ReplayDecode d = readReplayFile(path);
  EXPECT_TRUE(d.replay) << d.error;
  return d.replay ? std::move(*d.replay) : Replay{};
}

// Overwrites, because a target left by an earlier run would otherwise make copy_file throw.
void copyFile(const std::string& from, const std::string& to) {
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

TEST(ReplayRun, TheBotsRunPlaysBackToTheSameStoreLogAndOutcomeByteForByte) {
  const std::string store = storeFor("replay_bot", "MissionMode", 1);
  const std::string again = freshStore("replay_bot_again");
  // The copy has to be taken before the game runs: recording changes the store, and playback must
  // start from the same progress.
  copyFile(store, again);
  const std::string replay = tempPath("replay_bot") + ".rwreplay";
  const std::string log = tempPath("replay_bot") + ".log", logAgain = tempPath("replay_bot_again") + ".log";
  const test::GameRun played =
      runGame("--headless --autoplay --seed 5 --store " + store + " --log " + log + " --record " + replay);
  ASSERT_EQ(played.code, 0) << played.err;
  EXPECT_NE(played.err.find("replay saved to " + replay), std::string::npos);

  const test::GameRun replayed = runGame("--headless --replay " + replay + " --store " + again + " --log " + logAgain);
  ASSERT_EQ(replayed.code, 0) << replayed.err;
  EXPECT_NE(replayed.err.find("the replay ended as it was recorded"), std::string::npos) << replayed.err;
  EXPECT_EQ(replayed.out, played.out);  // the bot's summary line, watched again
  EXPECT_NE(replayed.out.find("autoplay: mode=Mission level=1 result=win"), std::string::npos);
  EXPECT_EQ(readFile(logAgain), readFile(log));
  // Compares the stores as listed keys and values, not as raw database bytes.
  EXPECT_EQ(runGame("store list --store " + again).out, runGame("store list --store " + store).out);

  // A few KB a minute of fighting.
  const Replay r = readReplay(replay);
  // The limit is a rate, so it scales with the run: 30 s is 0.5 minutes and allows just under 4096
  // bytes.
  const double minutes = r.seconds() / 60;
  EXPECT_LT(double(std::filesystem::file_size(replay)) / minutes, 8 * 1024.0)
      << std::filesystem::file_size(replay) << " bytes for " << r.seconds() << " s";
  EXPECT_TRUE(r.autoplay);
  EXPECT_EQ(r.seed, 5u);
}

TEST(ReplayRun, AReplayFromAnotherVersionOrOntoAnotherStoreIsRefusedAndADamagedOneNamesItsByte) {
  const std::string store = storeFor("replay_refused", "MissionMode", 1);
  const std::string replay = tempPath("replay_refused") + ".rwreplay";
  ASSERT_EQ(runGame("--headless --seconds 2 --store " + store + " --record " + replay).code, 0);

  // The file is decoded, given another version and written out again, so it is still well formed
  // and the version is the one reason to refuse it.
  Replay old = readReplay(replay);
  old.version = "0.0.9";
  const std::string oldPath = tempPath("replay_old") + ".rwreplay";
  std::string error;
  ASSERT_TRUE(writeReplayFile(oldPath, old, error)) << error;
  const std::vector<std::uint8_t> bytes = encodeReplay(readReplay(replay));
  const std::string cutPath = tempPath("replay_cut") + ".rwreplay";
  // The stream is a temporary, so it is closed at the end of this statement and the half file is
  // on disk before the game opens it.
  std::ofstream(cutPath, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size() / 2));
  // Another mode makes this store's progress differ from the one the replay started from.
  const std::string other = storeFor("replay_other_store", "SurvivalMode", 1);

  struct Case {
    std::string args;
    std::string says;
  };
  const Case cases[] = {
      {"--headless --replay " + oldPath, "was recorded by Rotwave 0.0.9 and this is Rotwave"},
      {"verify " + oldPath, "was recorded by Rotwave 0.0.9"},
      {"--headless --replay " + replay + " --store " + other, "does not hold the progress this replay started from"},
      {"--headless --replay " + cutPath, cutPath + ": at byte "},
      {"--headless --replay " + replay + " --seed 3", "--seed cannot be used with --replay"},
  };
  // The cases share exit code 2, so the message is what shows that each was refused for its own
  // reason.
  for (const Case& c : cases) {
    const test::GameRun r = runGame(c.args);
    EXPECT_EQ(r.code, 2) << c.args << "\n" << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << "\n" << r.err;
  }
}

// The career leaderboard posts the cash balance when the menu opens. Level
// 1 won with the script's kills pays 100, "Next" opens the menu, the menu
// posts: the board takes the score once `rotwave verify` has reproduced it.
TEST(ReplayRun, AScoreGoesOnTheBoardWithTheReplayThatEarnedItAndATamperedReplayDoesNotVerify) {
  const std::string store = storeFor("replay_score", "MissionMode", 1);
  const std::string signIn = tempPath("replay_sign_in") + ".txt", win = tempPath("replay_win") + ".txt";
  std::ofstream(signIn) << "0.2 click ServicesButton\n0.4 click SignIn\n1 quit\n";
  // Signing in happens in a run of its own on the same store, so the winning script needs no
  // clicks for it. The script's quit ends this run.
  ASSERT_EQ(runGame("--headless --scene MainMenu --seconds 0 --store " + store + " --script " + signIn).code, 0);
  // The kills add up to 4 + 4 + 2 = 10, which pay the 100. Next is clicked at 40 s and the run
  // stops at 42 s, which leaves two seconds for the menu to open and post.
  std::ofstream(win) << "0.5 kill 4\n12 kill 4\n24 kill 2\n40 click Next\n";
  const auto started = std::chrono::steady_clock::now();
  const test::GameRun played = runGame("--headless --scene GameScene --seconds 42 --store " + store + " --script " + win);
  const double playedFor = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  ASSERT_EQ(played.code, 0) << played.err;

  const std::string board = GameServiceIds::leaderboard_ashfall;
  std::string kept;
  {
    // The services file is opened after the game has exited and closed with this block, before
    // verify runs. The replay's path is copied out because it is needed afterwards.
    auto services = LocalGameServices::openFile(store + ".services.db", GameSettings{});
    EXPECT_EQ(services->bestScore(board), 100);
    kept = services->bestReplay(board);
  }
  ASSERT_FALSE(kept.empty());
  ASSERT_TRUE(std::filesystem::exists(kept));
  const Replay proof = readReplay(kept);
  ASSERT_TRUE(proof.claim);
  EXPECT_EQ(proof.claim->score, 100);

  const test::GameRun verified = runGame("verify " + kept);
  EXPECT_EQ(verified.code, 0) << verified.out << verified.err;
  // The play time must read 40.0 to 49.9 s, which fits the 42 s run. Group 1 is the time the check
  // took and group 2 the whole-number speedup.
  const std::regex pace(R"(^verified: .* reproduces the score 100 on \S+; 4\d\.\d s of play checked in ([0-9.]+) s \((\d+)x\)\n$)");
  std::smatch m;
  ASSERT_TRUE(std::regex_match(verified.out, m, pace)) << verified.out;
  // These two go into the test report as figures to look at; they decide nothing here.
  RecordProperty("verify_speedup", m[2].str());
  RecordProperty("played_seconds_wall", std::to_string(playedFor));
  // The speedup must be 6 or more, so 42 s of play has to be checked in about 7 s.
  EXPECT_GT(std::stoi(m[2]), 5) << "well under the time it took to play";

  // One input changed: the second kill takes three zombies, not four.
  Replay tampered = proof;
  std::vector<ReplayFrame> frames;
  std::string error;
  ASSERT_TRUE(decodeFrames(tampered.frames, frames, error)) << error;
  // Counts kill actions across the whole run and edits the second, so the total falls from 10 to
  // 9. The count has to end at 3, one for each kill line in the script, or the edit may have
  // landed on something else.
  int kills = 0;
  for (ReplayFrame& f : frames)
    for (ReplayAction& a : f.actions)
      if (a.kind == ReplayAction::Kind::Kill && ++kills == 2) a.count = 3;
  ASSERT_EQ(kills, 3);
  // Only the frames are replaced. The claim of 100 stays as it was, so playing the edited input no
  // longer leads to the score claimed.
  tampered.frames = encodeFrames(frames);
  const std::string tamperedPath = tempPath("replay_tampered") + ".rwreplay";
  ASSERT_TRUE(writeReplayFile(tamperedPath, tampered, error)) << error;
  const test::GameRun refused = runGame("verify " + tamperedPath);
  // Exit code 1 means the replay was played and did not give the score; a file that is refused
  // outright gives 2, as in the test above.
  EXPECT_EQ(refused.code, 1) << refused.out << refused.err;
  EXPECT_NE(refused.out.find("not verified: " + tamperedPath + " does not reproduce the score 100"), std::string::npos)
      << refused.out;
}

// The rule the board follows: the check's answer decides, whatever it is.
TEST(ScoreReferee, AScoreIsPostedOnlyWhenItsCheckSucceeds) {
  const std::string folder = tempPath("referee_replays");
  // /bin/true exits with 0 and /bin/false with 1 whatever arguments they get, so the exit code
  // alone decides the outcome. No replay is played here.
  for (const auto& [program, posted] : {std::pair{"/bin/true", true}, std::pair{"/bin/false", false}}) {
    SCOPED_TRACE(program);
    World world;
    auto& store = world.provide(ProgressStore::inMemory());
    store.setInt("TotalCash", 10);
    auto& services = world.provide(std::make_unique<LocalGameServices>());
    // The same object is provided a second time under its interface type, so there is one set of
    // scores behind both.
    world.provide<GameServices>(services);
    services.restoreSignedIn(true);
    auto& recorder = world.provide(std::make_unique<ReplayRecorder>(world, 1, 1.0 / 60.0, "", false, false));
    {
      ScoreReferee referee(world, recorder, folder, program);
      // The callback holds the referee by reference, and the services outlive the inner block, so
      // the callback has to be cleared before the referee is destroyed.
      services.referee = [&referee](const std::string& board, std::int64_t score) { referee.claim(board, score); };
      services.reportScore(1600, "Board", nullptr);
      // -1 is the answer for a board without a score.
      EXPECT_EQ(services.bestScore("Board"), -1) << "not on the board while it is being checked";
      // Expected to be 1 even though these programs exit at once: a check counts as running until
      // its result is collected.
      EXPECT_EQ(referee.checksRunning(), 1u);
      // Waits for the check and applies its answer, so the board can be read right after the
      // block.
      referee.finishAll();
      services.referee = nullptr;
    }
    EXPECT_EQ(services.bestScore("Board"), posted ? 1600 : -1);
    EXPECT_EQ(services.bestReplay("Board").empty(), !posted);
  }
}

// Ctrl-C or a plain kill used to drop the run where it stood: no replay, the
// last frames' progress unsynced, the lock left behind.
TEST(StopSignal, EndsAHeadlessRunAsItsOwnEndWould) {
  const std::string store = freshStore("stop");
  const std::string log = tempPath("stop") + ".log", err = tempPath("stop") + ".err";
  const std::string replay = tempPath("stop") + ".rwreplay";
  // Both leftovers must go: an old log would end the wait below before the game is up, and an old
  // replay could pass for the one this run should save.
  std::remove(replay.c_str());
  std::remove(log.c_str());
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // The child's error output goes to a file, where the parent reads it once the process has
    // ended.
    std::freopen(err.c_str(), "w", stderr);
    std::freopen("/dev/null", "w", stdout);
    execl(ROTWAVE_BINARY, ROTWAVE_BINARY, "--headless", "--seconds", "0", "--store", store.c_str(), "--log", log.c_str(),
          "--record", replay.c_str(), static_cast<char*>(nullptr));
    // Reached only if execl fails. _exit leaves without running the test program's own exit
    // handlers in the child.
    _exit(127);
  }
  // Polls up to 200 times at 25 ms, about 5 s, for the first log line. The further 300 ms let the
  // run get some frames in before the signal.
  for (int i = 0; i < 200 && readFile(log).empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_EQ(kill(pid, SIGTERM), 0);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // True only if the game caught the signal and exited by itself; the default action would show as
  // death by signal.
  ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal's default action";
  // The shell's convention for a run ended by a signal: 128 + 15 = 143.
  EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
  const std::string said = readFile(err);
  EXPECT_NE(said.find(", stopped by SIGTERM"), std::string::npos) << said;
  EXPECT_NE(said.find("replay saved to " + replay), std::string::npos) << said;
  EXPECT_FALSE(std::filesystem::exists(store + ".lock"));
  // A run that was stopped still has to leave a complete replay, one that verify can reproduce.
  const test::GameRun verified = runGame("verify " + replay);
  EXPECT_EQ(verified.code, 0) << verified.out << verified.err;
}

TEST(CrashReplay, AFatalSignalLeavesTheRunBesideTheLogAndThatReplayPlays) {
  const std::string store = freshStore("crash");
  const std::string log = tempPath("crash") + ".log";
  const std::string replay = tempPath("crash") + ".crash.rwreplay";
  std::remove(replay.c_str());
  const std::string err = tempPath("crash") + ".err";
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    std::freopen(err.c_str(), "w", stderr);
    std::freopen("/dev/null", "w", stdout);
    // There is no --record here, so the replay has to come from the crash handling. Its name
    // follows the log's: crash.log gives crash.crash.rwreplay.
    execl(ROTWAVE_BINARY, ROTWAVE_BINARY, "--headless", "--seconds", "0", "--store", store.c_str(), "--log", log.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  // Once the game has logged its first lines it is well into its run.
  for (int i = 0; i < 200 && readFile(log).empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_EQ(kill(pid, SIGABRT), 0);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // Saving the replay must not swallow the signal: the parent still has to see a death by SIGABRT
  // and not an ordinary exit code.
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT) << "the signal goes on as it would have";
  const std::string said = readFile(err);
  // The message gives the full path, so the expected one is made absolute as well.
  const std::string absolute = std::filesystem::absolute(replay).string();
  EXPECT_NE(said.find("its input up to the crash is saved as a replay in " + absolute), std::string::npos) << said;
  const test::GameRun replayed = runGame("--headless --replay " + replay);
  EXPECT_EQ(replayed.code, 0) << replayed.err;
  // A crash leaves no ending to compare with, so playback succeeds and says so instead of
  // reporting a match.
  EXPECT_NE(replayed.err.find("no recorded ending (the run was cut short)"), std::string::npos) << replayed.err;
}

}  // namespace
}  // namespace rw
