// The settings file. Whatever the bytes, reading gives every known setting a
// value within its row's range, and what save would write reads back as the
// same values, also after setting each one again (the writer can say all
// that the reader takes).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/sdk/GameSettings.h"

namespace {

void sameValues(const rw::GameSettings& a, const rw::GameSettings& b) {
  for (const rw::SettingSpec& row : rw::GameSettings::table())
    if (a.getString(row.key()) != b.getString(row.key())) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  rw::Log::setEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const rw::GameSettings read = rw::GameSettings::parse(text, "fuzz.ini");
  for (const rw::SettingSpec& row : rw::GameSettings::table())
    if (!rw::GameSettings::valid(row, read.getString(row.key()))) std::abort();

  const std::string written = read.text();
  const rw::GameSettings again = rw::GameSettings::parse(written, "fuzz.ini");
  sameValues(read, again);
  if (again.text() != written) std::abort();  // a second round changes nothing

  rw::GameSettings edited = read;
  for (const rw::SettingSpec& row : rw::GameSettings::table())
    if (!edited.set(row.key(), read.getString(row.key()))) std::abort();
  sameValues(read, rw::GameSettings::parse(edited.text(), "fuzz.ini"));
  return 0;
}
