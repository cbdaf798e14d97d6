#include "cli/StopControl.h"

#include <algorithm>
#include <csignal>

namespace {

volatile std::sig_atomic_t GStopSignal = 0;

// The first signal is remembered; the handler then steps aside, so that the
// next one has its usual effect.
void OnStopSignal(int signal) {
  GStopSignal = signal;
  std::signal(signal, SIG_DFL);
}

}  // namespace

void InstallStopSignals() {
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
}

bool StopSignalled() {
  return GStopSignal != 0;
}

namespace {

// Longer time-outs are taken as this one, which no run outlives, so that the
// deadline stays within the clock's range.
constexpr double kLongestTimeout = 1e9;

}  // namespace

TStopClock::TStopClock(std::optional<double> timeoutSeconds) {
  if (timeoutSeconds)
    FDeadline = std::chrono::steady_clock::now() +
                std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                    std::chrono::duration<double>(std::min(*timeoutSeconds, kLongestTimeout)));
}

bool TStopClock::Due() const {
  return StopSignalled() || (FDeadline && std::chrono::steady_clock::now() >= *FDeadline);
}
