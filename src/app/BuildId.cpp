/*
 * Walks the note segments of the running program as they lie in memory and turns the bytes of its
 * GNU build id into lower-case hex, once per process.
 */
#include "app/BuildId.h"

#include <elf.h>
#include <link.h>

#include <cstring>

namespace rw {
namespace {

int readNote(dl_phdr_info* info, size_t, void* out) {
  auto& id = *static_cast<std::string*>(out);
  // The first object is the program itself.
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = info->dlpi_phdr[i];
    if (segment.p_type != PT_NOTE) continue;
    const auto* at = reinterpret_cast<const unsigned char*>(info->dlpi_addr + segment.p_vaddr);
    const auto* end = at + segment.p_memsz;
    while (at + sizeof(ElfW(Nhdr)) <= end) {
      ElfW(Nhdr) note;
      std::memcpy(&note, at, sizeof note);
      const unsigned char* name = at + sizeof note;
      // Name and descriptor are each padded to four bytes: a name of 5 takes (5 + 3) & ~3 = 8.
      // n_namesz counts the closing zero, so "GNU" has 4.
      const unsigned char* desc = name + ((note.n_namesz + 3) & ~3u);
      if (note.n_type == NT_GNU_BUILD_ID && note.n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0 &&
          desc + note.n_descsz <= end) {
        static const char* hex = "0123456789abcdef";
        for (unsigned k = 0; k < note.n_descsz; ++k) {
          id += hex[desc[k] >> 4];
          id += hex[desc[k] & 15];
        }
        return 1;
      }
      at = desc + ((note.n_descsz + 3) & ~3u);
    }
  }
  return 1;  // only the program is looked at
}

}  // namespace

const std::string& programBuildId() {
  static const std::string id = [] {
    std::string found;
    // A nonzero return from readNote ends the walk, so it stops after the first object; a program
    // without the note leaves `found` empty.
    dl_iterate_phdr(readNote, &found);
    return found;
  }();
  return id;
}

}  // namespace rw
