#pragma once
// The game's command line. `rotwave` opens the window; `rotwave --headless`
// runs the same game without one (tests, benchmarks, bots).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rw {

struct Options {
  bool headless = false;
  bool help = false;
  bool version = false;
  std::string scene;             // name or build index; empty: the splash
  std::optional<double> seconds;  // headless run length in game-clock real seconds
  std::optional<long> frames;
  double dt = 1.0 / 60.0;  // headless real seconds per frame
  std::uint64_t seed = 1;
  std::string storePath;  // empty: the user's data directory
  std::string logPath;
  std::string scriptPath;
  bool offline = false;
  bool autoplay = false;
  bool fullscreen = false;
  std::string screenshotPath;  // desktop: a PNG of the last frame, written on exit
  bool verbose = false;        // desktop: the debug log on stderr too
  std::string recordPath;      // a replay of this run, written when it ends
  std::string replayPath;      // plays this replay instead of live input
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the words were understood
};

ParseResult parseCommandLine(const std::vector<std::string>& args);
std::string usage();

}  // namespace rw
