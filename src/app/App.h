#pragma once
#include <string>
#include <vector>

namespace rw {

// The whole command line: tools ("store", "analytics"), the headless run and
// the desktop game. Returns the process exit code.
int runApp(const std::vector<std::string>& args);

struct Options;
// The window's log file when --log names none: rotwave.log in the data
// folder, or PATH.log beside --store PATH.
std::string windowLogPath(const Options& options);

}  // namespace rw
