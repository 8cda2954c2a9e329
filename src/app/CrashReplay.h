#pragma once
// After a crash or a failed assertion (a fatal signal: a bad memory access,
// an abort, a floating-point trap, a bad instruction), the run's input is
// written as a replay beside the log, and stderr says where and how to play
// it. The replay holds the whole run up to the crash, its last minutes
// included: a replay plays from the start, so the start is needed too.
//
// The handler makes nothing new: the file's start and the message are made
// when the handler is installed, the frames are the recorder's own bytes,
// and only write(2), open(2) and rename(2) are called. Then the signal goes
// on as it would have (a core dump, the exit status).
#include <string>

namespace rw {

class ReplayRecorder;

class CrashReplay {
 public:
  // Where the replay of a crash goes: beside the log file (rotwave.log ->
  // rotwave.crash.rwreplay), else in the data folder.
  static std::string pathBeside(const std::string& logPath, const std::string& fallbackFolder);

  CrashReplay(const ReplayRecorder& recorder, std::string path);
  ~CrashReplay();  // the handlers the process had come back
  CrashReplay(const CrashReplay&) = delete;
  CrashReplay& operator=(const CrashReplay&) = delete;
};

}  // namespace rw
