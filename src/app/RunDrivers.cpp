/*
 * Sets up what feeds a run and decides before each frame whether it goes on. make() takes one of
 * two paths: a replay gets a player as its input source and no recorder, while a live run gets a
 * recorder in the World, a crash replay and, where the local services exist, a referee, then the
 * script and bot if asked for. beforeStep() checks the limits and lets these act ahead of the
 * step. Input sources and callbacks refer to these objects by plain pointer or reference, so the
 * destructor detaches them.
 */
#include "app/RunDrivers.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/Autoplay.h"
#include "app/CrashReplay.h"
#include "app/GameSession.h"
#include "app/ReplayPlayer.h"
#include "app/ReplayRecorder.h"
#include "app/ScoreReferee.h"
#include "app/Script.h"
#include "content/levels/ZombieKills.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/TouchInput.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/LocalGameServices.h"
#include "platform/store/DataFolder.h"
#include "platform/ui/EventSystem.h"

namespace rw {

RunDrivers::RunDrivers(World& world, const Options& options) : world_(world), options_(options) {}

RunDrivers::~RunDrivers() {
  crash_.reset();
  referee_.reset();  // checks in progress post (or drop) their scores first
  // TouchInput was given raw pointers, so each source is taken out while its object still exists;
  // the members are destroyed only after this body ends.
  TouchInput& input = TouchInput::of(world_);
  if (script_) input.removeSource(script_.get());
  if (bot_) input.removeSource(bot_.get());
  if (player_) input.removeSource(player_.get());
  EventSystem::of(world_).onTap = nullptr;
  if (auto* services = world_.tryGet<LocalGameServices>()) services->referee = nullptr;
}

std::unique_ptr<RunDrivers> RunDrivers::make(GameSession& session, const Options& options, double stepSeconds,
                                             const Replay* replay, std::string& error) {
  World& world = session.world();
  std::unique_ptr<RunDrivers> d(new RunDrivers(world, options));
  TouchInput& input = TouchInput::of(world);
  // Without a limit a headless run stops after a minute (the bot plays until
  // its level is over); --seconds 0 runs until the game or the script quits.
  const bool openEnded = options.frames || options.autoplay || !options.headless || replay;
  // options.seconds wins when given. Otherwise a headless run with no frame limit, bot or replay
  // gets 60, while one with options.frames at 100 gets 0, leaving the frame count as its limit.
  d->seconds_ = options.seconds.value_or(openEnded ? 0.0 : 60.0);

  if (replay) {
    d->replay_ = replay;
    d->player_ = std::make_unique<ReplayPlayer>(world, *replay, content::killZombies);
    input.addSource(d->player_.get());
    // The bot is not added as an input source here: the player already supplies the recorded
    // input, and the bot is kept for its summary.
    if (replay->autoplay) d->bot_ = std::make_unique<Autoplay>(world, replay->seed, /*watching=*/true);
    return d;
  }

  auto& recorder = world.provide(std::make_unique<ReplayRecorder>(world, options.seed, stepSeconds, d->startScene(),
                                                                  options.offline, options.autoplay));
  d->recorder_ = &recorder;
  EventSystem::of(world).onTap = [&recorder](const std::string& name) {
    recorder.add({ReplayAction::Kind::Tap, name, 0});
  };
  // A crash leaves the run behind as a replay, beside the log.
  {
    namespace fs = std::filesystem;
    const std::string folder = options.storePath.empty() ? userFolder(UserFolder::Data, true)
                                                         : fs::absolute(options.storePath).parent_path().string();
    d->crash_ = std::make_unique<CrashReplay>(recorder, CrashReplay::pathBeside(Log::filePath(), folder));
  }
  // A new best score goes on the board only once its replay reproduces it.
  if (auto* services = world.tryGet<LocalGameServices>()) {
    std::error_code ec;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    d->referee_ = std::make_unique<ScoreReferee>(world, recorder, scoreReplayFolder(options), self);
    services->referee = [referee = d->referee_.get()](const std::string& board, std::int64_t score) {
      referee->claim(board, score);
    };
  }
  if (!options.scriptPath.empty()) {
    ScriptParse script = loadScript(options.scriptPath);
    if (!script.error.empty()) {
      error = script.error;
      // Returning null destroys `d`, whose destructor removes the tap hook and the referee
      // callback set above.
      return nullptr;
    }
    // A kill is an action between frames: the recording keeps it.
    d->script_ = std::make_unique<ScriptPlayer>(std::move(script.events), [&recorder](World& w, int count) {
      // The count asked for is recorded, not the number killed, since playback hands the same
      // count to killZombies again.
      recorder.add({ReplayAction::Kind::Kill, {}, count});
      return content::killZombies(w, count);
    });
    input.addSource(d->script_.get());
  }
  if (options.autoplay) {
    d->bot_ = std::make_unique<Autoplay>(world, options.seed);
    input.addSource(d->bot_.get());
  }
  return d;
}

std::string RunDrivers::startScene() const {
  if (replay_) return replay_->scene;
  return options_.autoplay && options_.scene.empty() ? "GameScene" : options_.scene;
}

std::string RunDrivers::scoreReplayFolder(const Options& options) {
  return options.storePath.empty() ? (std::filesystem::path(userFolder(UserFolder::Data, true)) / "replays").string()
                                   : options.storePath + ".replays";
}

bool RunDrivers::beforeStep() {
  if (referee_) referee_->poll();
  const Time& time = world_.time();
  // With a limit of 100 the run ends on the first call that finds frameCount() at 100, before the
  // script or the bot can act.
  if (options_.frames && time.frameCount() >= *options_.frames) return false;
  // The tolerance absorbs rounding in the clock: with a limit of 60, a reading of 59.9999999995
  // already ends the run.
  if (seconds_ > 0 && time.realtimeSinceStartup() >= seconds_ - 1e-9) return false;
  if (world_.quitRequested()) return false;
  if (player_) {
    if (bot_) bot_->dispatch();  // watching: it sees the level before the frame's taps, as it did then
    return player_->beforeStep();
  }
  if (script_) script_->dispatch(world_, time.realtimeSinceStartup());
  if (bot_) {
    bot_->dispatch();
    if (bot_->done()) return false;
  }
  // Asked a second time because the script's quit verb, dispatched just above, may have set it;
  // the coming frame is then not stepped.
  return !world_.quitRequested();
}

void RunDrivers::applicationPause(bool away) {
  if (player_) return;  // a replay being watched: its own pauses come from the file
  if (recorder_) recorder_->add({ReplayAction::Kind::ApplicationPause, {}, away ? 1 : 0});
  world_.setApplicationPaused(away);
}

std::string RunDrivers::botSummary() const { return bot_ ? bot_->summary().line() : std::string(); }

std::string RunDrivers::endLine() const {
  char seconds[32];
  // %g keeps six significant digits and drops trailing zeros: 60.0 prints as 60, 12.3456789 as
  // 12.3457.
  std::snprintf(seconds, sizeof seconds, "%g", world_.time().realtimeSinceStartup());
  return "ended after " + std::to_string(world_.time().frameCount()) + " frames (" + seconds + " s) in scene " +
         world_.scenes().activeSceneName();
}

}  // namespace rw
