/*
 * Replays a recorded run without a window and compares the result with what the recording claims.
 * A GameSession supplies the world, RunDrivers feeds it the replay before each step, and a referee
 * callback catches the claimed score as the game reports it. A replay with a score claim is judged
 * by that score alone; otherwise its ending is compared. Playback errors are checked before either
 * verdict, so they give exit code 2 and not 1.
 */
#include "app/VerifyTool.h"

#include <chrono>
#include <cstdio>
#include <ostream>

#include "app/GameSession.h"
#include "app/ReplayPlayer.h"
#include "app/ReplayRun.h"
#include "app/RunDrivers.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/LocalGameServices.h"
#include "platform/ui/RecordingCanvas.h"

namespace rw {
namespace {

std::string playTime(double seconds) {
  char text[64];
  // Whole seconds are cut, not rounded, from a minute up: 125.7 gives "2 min 05 s", while 5.25
  // keeps one decimal.
  if (seconds >= 60)
    std::snprintf(text, sizeof text, "%d min %02d s", int(seconds) / 60, int(seconds) % 60);
  else
    std::snprintf(text, sizeof text, "%.1f s", seconds);
  return text;
}

}  // namespace

int runVerifyTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 1 || args[0].empty() || args[0][0] == '-') {
    err << "usage: rotwave verify FILE\n";
    return 2;
  }
  const std::string& path = args[0];
  Replay replay;
  if (const int refused = openReplay(path, "", replay, err)) return refused;
  if (!replay.claim && !replay.ending) {
    err << "rotwave: " << path << " claims nothing to verify: it holds no score and no ending (a run cut short)\n";
    return 2;
  }

  // The caller's echo setting is saved here and put back once playing ends, before any of the
  // later returns.
  const bool echo = Log::echo();
  Log::setEcho(false);  // the game's own lines are not the verdict
  const auto started = std::chrono::steady_clock::now();
  Options options;
  options.headless = true;
  GameSession session(options, replay);
  World& world = session.world();
  RecordingCanvas canvas;
  world.setOverlay(&canvas);
  std::string error;
  std::unique_ptr<RunDrivers> drivers = RunDrivers::make(session, options, Time::toSeconds(replay.stepTicks), &replay, error);
  bool reported = false;
  std::int64_t reportedScore = -1;
  if (replay.claim) {
    world.get<LocalGameServices>().referee = [&](const std::string& board, std::int64_t score) {
      // A score on another board or in another frame is ignored, so an earlier result cannot stand
      // in for the claimed one. If several match within the frame, the last one counts.
      if (board != replay.claim->leaderboard || world.time().frameCount() != replay.claim->frame) return;
      reported = true;
      reportedScore = score;
    };
  }
  // Reset after the session is built and before the scene loads, so lines logged during setup stay
  // out of the digest.
  Log::resetDigest();
  // Without drivers this short-circuits to false, which keeps the loop and the later code from
  // using a null pointer.
  bool played = drivers && session.loadStartScene(drivers->startScene());
  while (played && !reported && drivers->beforeStep()) {
    world.step(Time::toSeconds(replay.stepTicks));
    // Past the claimed frame the referee can no longer match, so playing on would change nothing.
    if (replay.claim && world.time().frameCount() >= replay.claim->frame) break;
    if (world.quitRequested()) break;
  }
  const double checked = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  Log::setEcho(echo);
  if (!played) {
    err << "rotwave: " << path << ": the replay could not be started\n";
    return 2;
  }
  if (!drivers->player()->error().empty()) {
    err << "rotwave: " << path << ": " << drivers->player()->error() << "\n";
    return 2;
  }

  const double seconds = Time::toSeconds(replay.stepTicks) * double(world.time().frameCount());
  char pace[96];
  // For example, 90 s of play checked in 3 s reads "1 min 30 s of play checked in 3.0 s (30x)". A
  // measured time of zero prints 0x instead of dividing by it.
  std::snprintf(pace, sizeof pace, "%s of play checked in %.1f s (%.0fx)", playTime(seconds).c_str(), checked,
                checked > 0 ? seconds / checked : 0.0);
  if (replay.claim) {
    if (reported && reportedScore == replay.claim->score) {
      out << "verified: " << path << " reproduces the score " << replay.claim->score << " on " << replay.claim->leaderboard
          << "; " << pace << "\n";
      return 0;
    }
    out << "not verified: " << path << " does not reproduce the score " << replay.claim->score << " on "
        << replay.claim->leaderboard << " ("
        << (reported ? "it reports " + std::to_string(reportedScore) : std::string("no such score is reported")) << "); "
        << pace << "\n";
    return 1;
  }
  // With no score claim there must be an ending, since a replay with neither was turned away at
  // the top.
  bool same = false;
  const std::string verdict = compareEnding(replay, endingOf(world, *drivers), same);
  out << (same ? "verified: " : "not verified: ") << path << ": " << verdict << "; " << pace << "\n";
  return same ? 0 : 1;
}

}  // namespace rw
