#include "apps/citydrive/StopSignal.h"

#include <csignal>

namespace citydrive {
namespace {

volatile std::sig_atomic_t stop = 0;

void OnStop(int signal) {
  stop = 1;
  std::signal(signal, SIG_DFL);  // a game that no longer answers still stops on the next one
}

}  // namespace

void InstallStopSignals() {
  std::signal(SIGINT, OnStop);
  std::signal(SIGTERM, OnStop);
}

bool StopRequested() { return stop != 0; }

}  // namespace citydrive
