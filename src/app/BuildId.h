#pragma once
// The build of the running program: the GNU build id the linker stamps into
// it (a hash of its contents), as hex. Two builds of one version may play a
// replay differently; this tells them apart. Empty where the linker made none.
#include <string>

namespace rw {

const std::string& programBuildId();

}  // namespace rw
