#pragma once
// `rotwave verify FILE`: plays a replay headless, as fast as the machine
// goes, and says whether it reproduces what it claims: the leaderboard
// score it names (the run is played to the frame the score was reported
// in), else the ending it was recorded with (the same store, log and
// outcome). Exit codes: 0 reproduced, 1 not reproduced, 2 a file that
// cannot be played (damaged, cut short, another version) or a usage error.
#include <iosfwd>
#include <string>
#include <vector>

namespace rw {

int runVerifyTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace rw
