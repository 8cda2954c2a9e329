#pragma once
#include <string>
#include <vector>

namespace rw {

// The whole command line: tools ("store", "analytics"), the headless run and
// the desktop game. Returns the process exit code.
int runApp(const std::vector<std::string>& args);

}  // namespace rw
