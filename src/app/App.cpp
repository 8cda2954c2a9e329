#include "app/App.h"

#include <iostream>

#include "app/AnalyticsTool.h"
#include "app/CommandLine.h"
#include "app/DesktopRun.h"
#include "app/Gallery.h"
#include "app/HeadlessRun.h"
#include "app/SessionFiles.h"
#include "app/StoreTool.h"
#include "platform/core/EngineVersion.h"
#include "platform/core/Log.h"

namespace rw {

int runApp(const std::vector<std::string>& args) {
  if (!args.empty() && args[0] == "store") return runStoreTool({args.begin() + 1, args.end()}, std::cout, std::cerr);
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
  if (!options.logPath.empty()) {
    // The log appends, and never goes to a file the game keeps its data in:
    // "--log p.db --store p.db" would otherwise wipe the progress.
    if (const std::string taken = SessionFiles::of(options).gameFileAt(options.logPath); !taken.empty()) {
      std::cerr << "rotwave: --log " << options.logPath << " is " << taken
                << "; the log goes to a file of its own\n";
      return 2;
    }
    if (!Log::attachFile(options.logPath)) {
      std::cerr << "rotwave: cannot write the log file " << options.logPath << "\n";
      return 1;
    }
  }
  const int code = options.headless ? runHeadless(options) : runDesktopGame(options);
  Log::detachFile();
  return code;
}

}  // namespace rw
