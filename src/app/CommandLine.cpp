/*
 * Turns the words of the command line into Options, or into one line of error. The words are read
 * left to right, each value checked on the spot. Combinations are checked only after the last
 * word, since a flag such as --headless may come after the one it rules out. The first problem
 * found ends the parsing, and its text goes back in the result beside whatever options were
 * already filled in.
 */
#include "app/CommandLine.h"

#include <set>

#include "platform/core/NumberText.h"
#include "platform/core/Time.h"

namespace rw {

// The verify, store, analytics and gallery forms are listed here, but parseCommandLine() does not
// know these words: it would answer "unknown option verify", so they have to be picked out before
// it is called.
std::string usage() {
  return "usage: rotwave [options]\n"
         "       rotwave verify FILE\n"
         "       rotwave store list|get KEY|set KEY int|string VALUE|delete KEY [--store PATH]\n"
         "       rotwave analytics list [--analytics PATH]\n"
         "       rotwave gallery DIR [--size WxH] [NAME...]   (pictures of fixed moments, as PNG files)\n"
         "\n"
         "options:\n"
         "  --headless          run without a window (the log goes to stderr)\n"
         "  --scene NAME|INDEX  start in this scene instead of the splash\n"
         "  --seconds S         stop after S seconds of game-clock real time (headless default 60; 0 runs until quit)\n"
         "  --frames N          stop after N frames\n"
         "  --dt D              headless: real seconds per frame (default 1/60)\n"
         "  --seed N            seed of the game's random source (default 1)\n"
         "  --store PATH        progress file (default: the user's data directory)\n"
         "  --log FILE          write the debug log to FILE (the window's default: rotwave.log beside the progress)\n"
         "  --script FILE       play the input script in FILE\n"
         "  --autoplay          a bot plays the stored mode and level\n"
         "  --offline           behave as if the network were unreachable\n"
         "  --record FILE       write a replay of this run to FILE\n"
         "  --replay FILE       play the replay in FILE back (headless, or in the window to watch)\n"
         "  --fullscreen        window: fill the screen\n"
         "  --screenshot FILE   window: save the last frame as a PNG when the game ends\n"
         "  --verbose           window: the debug log on the terminal too\n"
         "  --help              show this text\n"
         "  --version           show the game's version\n";
}

namespace {
// The shortest frame the game clock can count: one tick. A shorter one would
// add nothing to the clock, and a run measured in seconds would never end.
constexpr double kShortestFrame = 1.0 / double(Time::kTicksPerSecond);
}  // namespace

ParseResult parseCommandLine(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  // Remembers which options were typed, because Options cannot tell a default from the same value
  // given by hand: --seed 1 leaves the seed as it was.
  std::set<std::string> given;
  auto fail = [&](std::string msg) {
    r.error = std::move(msg);
    return r;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the word after the option and moves i onto it, so the loop does not read it as an
    // option of its own. `a` stays bound to the option's word, which the error texts and
    // given.insert() rely on.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--offline") {
      o.offline = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--scene" || a == "--store" || a == "--log" || a == "--script" || a == "--screenshot" ||
               a == "--record" || a == "--replay") {
      // An empty word is refused because an empty string in Options stands for "not given".
      if (!value(v) || v.empty()) return fail(a + " needs a value");
      (a == "--scene"    ? o.scene
       : a == "--store"  ? o.storePath
       : a == "--log"    ? o.logPath
       : a == "--script" ? o.scriptPath
       : a == "--record" ? o.recordPath
       : a == "--replay" ? o.replayPath
                         : o.screenshotPath) = v;
    } else if (a == "--seconds") {
      double d;
      if (!value(v) || !parseFiniteNumber(v, d) || d < 0) return fail("--seconds needs a number of seconds (0 or more)");
      o.seconds = d;
    } else if (a == "--frames") {
      std::int64_t n;
      if (!value(v) || !parseWholeNumber(v, n) || n < 0) return fail("--frames needs a whole number of frames");
      o.frames = n;
    } else if (a == "--dt") {
      double d;
      if (!value(v) || !parseFiniteNumber(v, d) || d < kShortestFrame || d > 1)
        return fail("--dt needs seconds per frame, from 0.000000001 (one tick of the game clock) to 1");
      o.dt = d;
    } else if (a == "--seed") {
      std::int64_t n;
      if (!value(v) || !parseWholeNumber(v, n) || n < 0) return fail("--seed needs a whole number (0 or more)");
      // A negative number would wrap round here, -1 becoming 18446744073709551615; the test above
      // keeps it out.
      o.seed = static_cast<std::uint64_t>(n);
    } else {
      return fail("unknown option " + a);
    }
    given.insert(a);
  }
  // Both are optionals, so this asks whether they were given, not whether they are nonzero:
  // --seconds 0 --frames 5 is refused too.
  if (o.seconds && o.frames) return fail("--seconds and --frames cannot be used together");
  // A flag the chosen mode would ignore is a mistake worth naming.
  const char* const windowOnly[] = {"--fullscreen", "--screenshot", "--verbose"};
  const char* const headlessOnly[] = {"--dt"};
  for (const char* flag : windowOnly)
    if (o.headless && given.count(flag)) return fail(std::string(flag) + " has no meaning with --headless");
  for (const char* flag : headlessOnly)
    if (!o.headless && given.count(flag))
      return fail(std::string(flag) + " needs --headless (the window runs on its own fixed step)");
  if (!o.replayPath.empty()) {
    // The replay holds its own scene, seed, step, network and input.
    const char* const recorded[] = {"--scene", "--seed", "--dt", "--offline", "--script", "--autoplay", "--record",
                                    "--seconds", "--frames"};
    // This comes after the mode checks: --replay with --dt is first told that --dt needs
    // --headless, and once that is added it is refused here. Options outside the list, such as
    // --log or --fullscreen, still go with a replay.
    for (const char* flag : recorded)
      if (given.count(flag)) return fail(std::string(flag) + " cannot be used with --replay: the replay holds the run");
  }
  return r;
}

}  // namespace rw
