/*
 * Keeps the first SIGINT or SIGTERM in a flag that the run can poll through received(), and puts
 * the former handlers back on destruction.
 */
#include "app/StopSignals.h"

#include <signal.h>

#include <iterator>

namespace rw {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM};
struct sigaction previous[std::size(kSignals)];
volatile sig_atomic_t stopSignal = 0;

void onStop(int signal) {
  if (stopSignal != 0) {
    // Asked twice: the player means it.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
    // The signal stays blocked while its own handler runs, so the raised one takes its default
    // action once this returns.
    return;
  }
  stopSignal = signal;
}

}  // namespace

StopSignals::StopSignals() {
  stopSignal = 0;
  struct sigaction action {};
  action.sa_handler = onStop;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &action, &previous[i]);
}

StopSignals::~StopSignals() {
  for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &previous[i], nullptr);
}

int StopSignals::received() { return stopSignal; }

const char* StopSignals::name(int signal) { return signal == SIGINT ? "SIGINT" : "SIGTERM"; }

}  // namespace rw
