// Input scripts. Whatever the bytes, parsing ends with events or an error
// naming the file and a line; the events it gives are in time order and in
// range.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const rw::ScriptParse r = rw::parseScript(text, "fuzz.txt");
  if (!r.error.empty()) {
    if (r.error.rfind("fuzz.txt:", 0) != 0 || !r.events.empty()) std::abort();
    return 0;
  }
  double last = 0;
  for (const rw::ScriptEvent& e : r.events) {
    if (!(e.at >= last) || !std::isfinite(e.at) || e.count < 1 || !std::isfinite(e.seconds) ||
        !std::isfinite(e.value))
      std::abort();
    last = e.at;
  }
  return 0;
}
