#pragma once
// Ctrl-C (SIGINT) or a polite kill (SIGTERM) ends a headless run the way its
// own end would: the last frames' progress reaches the disk, a replay being
// recorded is written, the store's lock is given back. Without this the
// signal's default action dropped all three. A second signal ends the process
// at once, as the default action would have.
//
// One at a time: the handlers are the process's, put back by the destructor.
namespace rw {

class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The signal that asked the run to stop, or 0.
  static int received();
  // "SIGINT" or "SIGTERM", for the end line.
  static const char* name(int signal);
};

}  // namespace rw
