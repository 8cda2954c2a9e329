#pragma once
// `rotwave store list|get|set|delete`: reads and edits the progress store
// from the command line. args are the words after "store". Exit codes: 0 on
// success, 1 when the key is missing, the file cannot be read (damaged,
// newer, unreadable) or the change could not be saved (a running game holds
// the store, the file is read-only...), 2 on a usage error.
#include <iosfwd>
#include <string>
#include <vector>

namespace rw {

int runStoreTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace rw
