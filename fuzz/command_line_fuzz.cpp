// The command line: the input is the words, separated by NUL bytes as the
// kernel hands them to main(). Whatever the words, parsing answers with
// options or an error, and a parse that succeeds gives options in range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0)
      args.emplace_back();
    else
      args.back() += static_cast<char>(data[i]);
  }
  const rw::ParseResult r = rw::parseCommandLine(args);
  if (r.error.empty()) {
    const rw::Options& o = r.options;
    if (!(o.dt >= 1e-9 && o.dt <= 1)) std::abort();
    if (o.seconds && !(*o.seconds >= 0)) std::abort();
    if (o.frames && *o.frames < 0) std::abort();
    if (o.seconds && o.frames) std::abort();
  }
  return 0;
}
