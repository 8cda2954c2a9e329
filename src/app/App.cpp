#include "app/App.h"

#include <filesystem>
#include <iostream>
#include <system_error>
#include <tuple>

#include "app/AnalyticsTool.h"
#include "app/CommandLine.h"
#include "app/DesktopRun.h"
#include "app/Gallery.h"
#include "app/HeadlessRun.h"
#include "app/SessionFiles.h"
#include "app/StoreTool.h"
#include "app/VerifyTool.h"
#include "platform/core/EngineVersion.h"
#include "platform/core/Log.h"
#include "platform/store/DataFolder.h"

namespace rw {

std::string windowLogPath(const Options& options) {
  // Beside the progress file: a run on its own store (a test, an
  // experiment) keeps its log there too, as it does its services.
  return options.storePath.empty() ? userFilePath(UserFolder::Data, "rotwave.log", true) : options.storePath + ".log";
}

namespace {

// The window's own log, begun afresh each run; the last run's stays
// readable once beside it, say after a crash and a restart.
void startWindowLog(const Options& options) {
  const std::string path = windowLogPath(options);
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) std::filesystem::rename(path, path + ".previous", ec);
  if (!Log::attachFile(path)) std::cerr << "rotwave: cannot write the log file " << path << "; playing on without one\n";
}

}  // namespace

int runApp(const std::vector<std::string>& args) {
  if (!args.empty() && args[0] == "store") return runStoreTool({args.begin() + 1, args.end()}, std::cout, std::cerr);
  if (!args.empty() && args[0] == "verify") return runVerifyTool({args.begin() + 1, args.end()}, std::cout, std::cerr);
  if (!args.empty() && args[0] == "gallery") return runGallery({args.begin() + 1, args.end()}, std::cout, std::cerr);
  if (!args.empty() && args[0] == "analytics")
    return runAnalyticsTool({args.begin() + 1, args.end()}, std::cout, std::cerr);

  const ParseResult parsed = parseCommandLine(args);
  if (!parsed.error.empty()) {
    std::cerr << "rotwave: " << parsed.error << "\n\n" << usage();
    return 2;
  }
  const Options& options = parsed.options;
  if (options.help) {
    std::cout << usage();
    return 0;
  }
  if (options.version) {
    std::cout << "rotwave " << kEngineVersion << "\n";
    return 0;
  }
  // Headless users read the log on the terminal; a player in the window
  // wants a quiet one, with the lines in a file to look at when something
  // goes wrong.
  Log::setEcho(options.headless || options.verbose);
  // What the run writes never goes to a file the game keeps its data in:
  // "--log p.db --store p.db" would wipe the progress, "--record p.db" put a
  // replay in its place.
  const SessionFiles files = SessionFiles::of(options);
  const std::tuple<const char*, const std::string&, const char*> outputs[] = {
      {"--log", options.logPath, "the log"},
      {"--record", options.recordPath, "the replay"},
      {"--screenshot", options.screenshotPath, "the picture"}};
  for (const auto& [flag, path, what] : outputs) {
    if (path.empty()) continue;
    if (const std::string taken = files.gameFileAt(path); !taken.empty()) {
      std::cerr << "rotwave: " << flag << " " << path << " is " << taken << "; " << what
                << " goes to a file of its own\n";
      return 2;
    }
  }
  if (!options.logPath.empty()) {
    // The log appends.
    if (!Log::attachFile(options.logPath)) {
      std::cerr << "rotwave: cannot write the log file " << options.logPath << "\n";
      return 1;
    }
  } else if (!options.headless) {
    startWindowLog(options);
  }
  const int code = options.headless ? runHeadless(options) : runDesktopGame(options);
  Log::detachFile();
  Log::setEcho(true);
  return code;
}

}  // namespace rw
