#pragma once
// A store file that cannot be used is never overwritten: it is renamed to
// "<path>.damaged-<YYYYMMDD-HHMMSS>" (with "-2", "-3"... when that name is
// taken), together with the SQLite side files that belong to it, so the
// player's bytes stay intact for a later rescue.
#include <ctime>
#include <string>

namespace rw {

// "<path>.damaged-<YYYYMMDD-HHMMSS>" in local time, then "-<counter>" when
// counter > 1.
std::string damagedFileName(const std::string& path, std::time_t when, int counter = 1);

// Moves path and its "-wal", "-shm" and "-journal" files (when present) to
// the first free damaged name. Returns the new path of the main file, or an
// empty string with a reason in error when the file could not be moved.
std::string moveDamagedFile(const std::string& path, std::string& error);

}  // namespace rw
