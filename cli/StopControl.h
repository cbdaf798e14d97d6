// What stops a headless run as the Stop command stops it in the workbench: an
// interrupt or terminate signal, and the time-out of --timeout.
#pragma once

#include <chrono>
#include <optional>

// Catches SIGINT and SIGTERM: the first one asks the run to stop; a second
// one ends robot-run at once, as the signal would without the handler.
void InstallStopSignals();

// True once SIGINT or SIGTERM arrived.
bool StopSignalled();

// The clock of one program's run.
class TStopClock {
 public:
  // Starts the clock; without a time-out only the signals make it due.
  explicit TStopClock(std::optional<double> timeoutSeconds);

  // True when the run must stop: a signal arrived or the time-out passed.
  bool Due() const;

 private:
  std::optional<std::chrono::steady_clock::time_point> FDeadline;
};
