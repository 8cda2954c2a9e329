#pragma once
#include "app/CommandLine.h"

namespace rw {

// Plays the game in a window. Returns the exit code (1 when no window can be
// opened, with the reason and a hint on stderr).
int runDesktopGame(const Options& options);

}  // namespace rw
