#include "execution/ExecThread.h"

#include "execution/ExecErrors.h"
#include "execution/ExecMessages.h"
#include "execution/Execute.h"
#include "performers/RobotField.h"
#include "performers/RunReport.h"

TExecThread::TExecThread(TRunHost& host, TRunControl& control, const TRunSetup& setup)
    : FHost(host), FControl(control), FSetup(setup) {
  SetFreeOnTerminate(true);
  if (FSetup.UseRunLock && !FRunLock.TryLock()) {
    FHost.ShowError(Msg(emAlreadyRunning));
    throw EAbort();
  }
}

TExecThread::~TExecThread() = default;

void TExecThread::Execute() {
  // However the run goes, it ends with the lock released and RunCount down.
  struct TRunRelease {
    TExecThread& Thread;
    ~TRunRelease() {
      Thread.FRunLock.Unlock();
      Thread.FControl.RunCount.fetch_sub(1);
    }
  } release{*this};
  RunProgram();
  if (!FControl.RunFailed) Synchronize([this] { ShowReport(); });
}

void TExecThread::RunProgram() {
  try {
    // The performer is made on the main thread, which owns the field picture.
    Synchronize([this] {
      FExecutor =
          std::make_unique<TExecutor>(FHost, FControl, FCode->Performer(), FSetup.Performer, this);
    });
    TGenericRobot& performer = FExecutor->Performer();
    ClearPerformerField(performer);
    performer.RequestRepaint();
    FExecutor->SetInstructionBudget(FSetup.InstructionBudget);
    FExecutor->Run(*FCode);
    // A run ended by its instruction budget was stopped, as Stop would have
    // stopped it, and the report says so.
    if (FExecutor->BudgetSpent()) FControl.StopRequested = true;
  } catch (const std::exception& error) {
    FMessage = RunErrorText(error);
    const int line = FExecutor ? FExecutor->Line() : 0;
    Synchronize([&] { ShowRunError(line); });
  }
  if (FExecutor) Synchronize([this] { FExecutor->UnmarkLine(); });
  FExecutor.reset();
  FCode.reset();
}

void TExecThread::ShowRunError(int line) {
  FHost.SetCaret(line, 0);
  const int saved = FHost.GetLineStyle(line);
  FHost.SetLineStyle(line, FHost.ErrorLineStyle());
  FHost.RefreshEditor();
  FHost.ShowRunError(line, FMessage);
  FHost.SetLineStyle(line, saved);
  FHost.RefreshEditor();
  FControl.StopRequested = true;
  FControl.RunFailed = true;
}

void TExecThread::ShowReport() {
  const TRobotField& field = FSetup.Performer.Field ? *FSetup.Performer.Field : SharedRobotField();
  const TRunReport report = BuildRunReport(
      {FControl.StopRequested, FKind, FControl.PerformerUsed, FControl.DebugRun}, field.Maze);
  FHost.ShowRunReport(report);
}

TEvent StartRun(std::unique_ptr<TPseudoCode> code, TRunHost& host, TRunControl& control,
                TRunEvent first, const TRunSetup& setup) {
  auto thread = std::make_unique<TExecThread>(host, control, setup);
  if (code->PerformerUsed) control.PerformerUsed = true;
  thread->SetCode(std::move(code));
  control.StopRequested = false;
  control.RunFailed = false;
  const TEvent finished = thread->Finished();
  // The first command is given before the thread starts: otherwise a thread
  // that reaches its first line first pauses there for a moment, and a key
  // pressed in that moment takes the place of the first command.
  control.Signal(first);
  thread.release()->Resume();
  return finished;
}
