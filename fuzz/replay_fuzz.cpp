// Replay files. Whatever the bytes, reading ends with a replay or an error
// that names a byte of the file, never a crash or a wild allocation; the
// frames of a replay read back, or stop with an error that names its byte.
// The checksums are skipped, so the fuzzer's changes reach the parsers
// behind them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/Replay.h"
#include "app/ReplayFrames.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (const bool checkSums : {false, true}) {
    const rw::ReplayDecode r = rw::decodeReplay({data, size}, checkSums);
    if (!r.replay) {
      if (r.error.rfind("at byte ", 0) != 0) std::abort();
      continue;
    }
    if (r.replay->stepTicks <= 0 || r.replay->frameCount < 0) std::abort();
    rw::ReplayFrameReader frames(r.replay->frames, 0, r.replay->frameCount);
    rw::ReplayFrame frame;
    std::int64_t read = 0;
    while (frames.next(frame)) ++read;
    if (read != frames.framesRead()) std::abort();
    if (!frames.error().empty() && frames.error().rfind("at byte ", 0) != 0) std::abort();
  }
  return 0;
}
