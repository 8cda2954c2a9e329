#pragma once
// The files one run of the game keeps its data in: the progress store, the
// settings, the game-services profile and the analytics queue. The session
// opens them; the command line checks that nothing else (the log) is pointed
// at one of them.
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "platform/sdk/DeviceServices.h"

namespace rw {

struct SessionFiles {
  std::string store;
  DeviceServiceFiles services;

  // The user's folders, or, with --store PATH, the profile and the queue
  // beside PATH so that a test or an experiment leaves the user's alone.
  static SessionFiles of(const Options& options);

  // What `path` would overwrite, as a phrase ("the progress store"), or
  // empty when it is none of the data files, a file SQLite keeps beside one
  // of them (-wal, -shm, -journal) or the store's lock file. The same file
  // under another name (a relative path, a link) counts as the same file.
  std::string gameFileAt(const std::string& path) const;
};

}  // namespace rw
