#include "app/App.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "app/AnalyticsTool.h"
#include "app/CommandLine.h"
#include "app/DesktopRun.h"
#include "app/Gallery.h"
#include "app/HeadlessRun.h"
#include "app/StoreTool.h"
#include "app/VerifyTool.h"
#include "platform/core/EngineVersion.h"
#include "platform/core/Log.h"
#include "platform/store/DataFolder.h"

namespace rw {

std::string windowLogPath(const Options& options) {
  // Beside the progress file: a run on its own store (a test, an
  // experiment) keeps its log there too, as it does its services.
  const std::string path = options.storePath.empty() ? userFilePath(UserFolder::Data, "rotwave.log", true) : options.storePath + ".log";
  // The last run's log stays readable once, say after a crash and a restart.
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) std::filesystem::rename(path, path + ".previous", ec);
  return path;
}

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
  std::string logPath = options.logPath;
  if (logPath.empty() && !options.headless) logPath = windowLogPath(options);
  if (!logPath.empty() && !Log::attachFile(logPath)) {
    std::cerr << "rotwave: cannot write the log file " << logPath << "\n";
    if (!options.logPath.empty()) return 1;
  }
  const int code = options.headless ? runHeadless(options) : runDesktopGame(options);
  Log::detachFile();
  Log::setEcho(true);
  return code;
}

}  // namespace rw
