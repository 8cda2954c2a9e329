#pragma once
// Where the platform services keep their own files: beside the progress
// store, in $XDG_DATA_HOME/rotwave (else ~/.local/share/rotwave).
#include <string>
#include <string_view>

namespace rw {

// The folder's path; it is created when `create` is set.
std::string dataFolder(bool create = true);
// A file in that folder.
std::string dataFilePath(std::string_view fileName, bool createFolder = true);

}  // namespace rw
