#pragma once
#include "app/CommandLine.h"

namespace rw {

// Runs the game without a window for the options' frames or seconds, playing
// the script if one is given. Returns the exit code.
int runHeadless(const Options& options);

}  // namespace rw
