// TExecThread: the execution thread of one run.
//
// The window (or robot-run) starts a run like this, on the main thread:
//
//   control.RunCount++;                 // before translating
//   control.CreateEvents();
//   ... translate into a fresh TPseudoCode; on a translation error:
//       control.RunCount--, done ...
//   TEvent finished = StartRun(std::move(code), host, control, reRun, setup);
//   ... on EAbort (the run lock is held elsewhere; the host has said so):
//       control.RunCount--, done ...
//
// StartRun creates the thread (taking the run lock), hands it the code, clears
// StopRequested and RunFailed, starts it and signals the first event (Run,
// Step, Trace or RunTo; for RunTo set RunToLine first). The thread frees
// itself when the run is over and signals finished then. Later commands go
// through control.Signal and control.RequestStop. For the Robot the window
// redraws the field from the loaded maze before the run (RedrawAll(true, ..)).
//
// The thread creates the interpreter and the performer, runs the program,
// shows a run-time error at its line, removes the current-line mark, and when
// no error was shown shows the end-of-run report; then it releases the lock
// and decrements RunCount. Everything it shows goes through the run host on
// the main thread, so the main thread must serve TThread::Synchronize (a Qt
// event loop, or TMainThreadQueue::RunUntil(finished)).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "execution/RunControl.h"
#include "execution/RunHost.h"
#include "performers/PerformerFactory.h"
#include "platform/NamedLock.h"
#include "platform/Thread.h"
#include "translator/PCode.h"

class TExecutor;

// How one run is set up.
struct TRunSetup {
  // Take the system-wide lock "Executor.Run.Mutex" for the run (the
  // workbench's runs); robot-run runs without it.
  bool UseRunLock = true;
  // The performer's field, picture and animation pauses.
  TPerformerSetup Performer;
  // Stop the run after this many instructions, as Stop does; 0 for no limit.
  uint64_t InstructionBudget = 0;
};

class TExecThread : public TThread {
 public:
  // Creates the thread suspended, with release on termination. With the run
  // lock in use, a lock that another holder has already taken is shown as
  // "Программа уже работает!" and the start is abandoned with EAbort.
  TExecThread(TRunHost& host, TRunControl& control, const TRunSetup& setup);
  ~TExecThread() override;

  // The translated program; the thread owns it from now on.
  void SetCode(std::unique_ptr<TPseudoCode> code) {
    FKind = code->Performer();
    FCode = std::move(code);
  }

 protected:
  void Execute() override;

 private:
  // Creates the interpreter and the performer, runs the program, shows a
  // run-time error, removes the current-line mark and frees the run.
  void RunProgram();
  // Shows FMessage at the error line and sets StopRequested and RunFailed
  // (main thread).
  void ShowRunError(int line);
  // The end-of-run report (main thread).
  void ShowReport();

  TRunHost& FHost;
  TRunControl& FControl;
  TRunSetup FSetup;
  TNamedLock FRunLock{"Executor.Run.Mutex"};
  std::unique_ptr<TPseudoCode> FCode;
  TPerformerKind FKind = pkRobot;
  std::string FMessage;
  std::unique_ptr<TExecutor> FExecutor;
};

// Starts a run of a translated program as described above and signals the
// first event; gives the event signalled when the thread has ended. Raises
// EAbort (after the host has shown why) when the run lock is held elsewhere.
TEvent StartRun(std::unique_ptr<TPseudoCode> code, TRunHost& host, TRunControl& control,
                TRunEvent first, const TRunSetup& setup);
