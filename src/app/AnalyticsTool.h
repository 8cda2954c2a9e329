#pragma once
// `rotwave analytics list [--analytics PATH]`: prints the analytics events
// queued on this device, oldest first. args are the words after "analytics".
// Exit codes: 0 on success, 1 when the queue cannot be read, 2 on a usage
// error.
#include <iosfwd>
#include <string>
#include <vector>

namespace rw {

int runAnalyticsTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace rw
