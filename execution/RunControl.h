// The run-control state that the window and the execution thread share: the
// counters, the flags and the seven events through which the window steers a
// run ("Robot.Run.Event" ... "Robot.Var.Hint.Event"). The events belong to
// this object and are made afresh for every run, so two run-control objects
// (a test's and the program's) never share one.
//
// The program has one (SharedRunControl); a test or a headless host may keep
// its own. The window writes a flag before it signals the event concerned, and
// signals only through Signal, which also sets a bit that the interpreter
// reads without a lock: the Stop test before every instruction and the Run
// poll at every new line cost one atomic load while nothing is pending.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "execution/Breakpoints.h"
#include "execution/RunSpeed.h"
#include "platform/Event.h"
#include "translator/Vocabulary.h"

// The seven events, in their order of precedence.
enum TRunEvent : int {
  reRun = 0,      // "Robot.Run.Event": go on (manual reset)
  reRunTo = 1,    // "Robot.RunTo.Event": run to RunToLine (manual reset)
  reStep = 2,     // "Robot.Step.Event": step over (auto reset)
  reTrace = 3,    // "Robot.Trace.Event": step into (auto reset)
  reStop = 4,     // "Robot.Stop.Event": end the run (auto reset)
  reVar = 5,      // "Robot.Var.Event": show the variables (auto reset)
  reVarHint = 6,  // "Robot.Var.Hint.Event": show a value hint (auto reset)
};
inline constexpr int kRunEventCount = 7;

class TRunControl {
 public:
  // The events exist from the start, unsignalled.
  TRunControl();
  TRunControl(const TRunControl&) = delete;
  TRunControl& operator=(const TRunControl&) = delete;

  // The performer the next program is translated for (0 Turtle, 1 Drawer, 2 Robot).
  std::atomic<TPerformerKind> PerformerKind{pkRobot};
  // Runs in progress; the thread decrements it when it ends.
  std::atomic<int> RunCount{0};
  // Greater than 0 while the thread waits for a debugging command.
  std::atomic<int> WaitCount{0};
  // Set by Step, Trace and Run to cursor, cleared by Run.
  std::atomic<bool> DebugRun{false};
  // The program calls a performer command (the translation's flag, gathered
  // by the window; cleared only by Run before it translates).
  std::atomic<bool> PerformerUsed{false};
  // Set by Stop and by a run-time error; ends a console read in progress.
  std::atomic<bool> StopRequested{false};
  // Set after a run-time error was shown; suppresses the end-of-run report.
  std::atomic<bool> RunFailed{false};
  // The editor line (0-based) at which Run to cursor pauses.
  std::atomic<int> RunToLine{0};
  // The run speed (TRunSpeed), read at every pause, so a change takes effect
  // during the run.
  std::atomic<int> Speed{rsNormal};
  // How the pauses of the run speed and of the Robot's animation wait: false
  // when the Stop event ended the wait. Unset, they wait on the Stop event
  // for the time; a test gives a fake clock. Set only while no run exists.
  std::function<bool(TEvent& stop, int milliseconds)> PauseWait;

  // Publishes the breakpoint lines (main thread); an empty list removes them.
  // A set the thread may still read stays alive until the next run begins.
  void SetBreakpoints(std::vector<int32_t> lines);
  // The set published last, nullptr when there is none (the thread's side).
  const TBreakpoints* Breakpoints() const { return FBreakpoints.load(std::memory_order_acquire); }

  // Makes the seven events afresh, unsignalled, for a new run. Handles that
  // a previous run still holds no longer reach the new events. Breakpoint
  // sets no longer current are freed (no thread reads them any more).
  void CreateEvents();

  // Signals an event (the window's side).
  void Signal(TRunEvent event);
  // Makes an event unsignalled.
  void Reset(TRunEvent event);

  // The window's Stop command: sets StopRequested, then signals Stop.
  void RequestStop();

  // The thread's side: handles of the current events, in precedence order.
  std::array<TEvent, kRunEventCount> Events() const;

  // A bit per event, set by Signal and cleared by Reset and CreateEvents: a
  // set bit says that the event may be signalled, a clear bit that it has
  // not been signalled through Signal since.
  uint32_t PendingBits() const { return FPending.load(std::memory_order_acquire); }
  static constexpr uint32_t BitOf(TRunEvent event) { return 1u << event; }
  // Clears the bit of an auto-reset event that a wait has consumed.
  void Consumed(TRunEvent event) { FPending.fetch_and(~BitOf(event), std::memory_order_acq_rel); }

 private:
  std::array<TEvent, kRunEventCount> FEvents;
  std::atomic<uint32_t> FPending{0};
  std::atomic<const TBreakpoints*> FBreakpoints{nullptr};
  std::vector<std::unique_ptr<const TBreakpoints>> FBreakpointSets;  // the last one is current
};

// The program's one run-control state.
TRunControl& SharedRunControl();
