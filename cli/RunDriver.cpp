#include "cli/RunDriver.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>

#include "cli/CheckDriver.h"
#include "cli/FieldPng.h"
#include "cli/HeadlessHost.h"
#include "cli/StopControl.h"
#include "execution/ExecThread.h"
#include "execution/RunControl.h"
#include "platform/Thread.h"

namespace {

// How often the main thread looks at the clock while it serves a run.
constexpr std::chrono::milliseconds kStopCheckInterval{20};

// The queue on which the execution threads' synchronous calls reach the main thread.
TMainThreadQueue& MainQueue() {
  static TMainThreadQueue queue;
  return queue;
}

// The host of the run in progress, or nullptr. The main thread asks it after
// every call it serves whether the run must stop: a run that calls the main
// thread without a break leaves the queue no pause in which to look at the
// clock or the signals.
THeadlessHost* GServedHost = nullptr;

// The outcome of a run that was carried out to its end.
TRunOutcome RunOutcome(const std::string& path, const THeadlessHost& host) {
  TRunOutcome outcome;
  outcome.File = path;
  outcome.Output = host.Screen().Transcript();
  if (host.RunError()) {
    outcome.Status = esRuntime;
    outcome.Kind = TOutcomeKind::Runtime;
    outcome.Line = host.RunError()->Line + 1;
    outcome.Message = MessageUtf8(host.RunError()->Message);
  } else {
    const TRunReport report = host.Report().value_or(TRunReport{});
    outcome.Status = ReportStatus(report.Verdict);
    outcome.Kind = TOutcomeKind::Report;
    outcome.Message = MessageUtf8(report.Text);
    outcome.Verdict = report.Verdict;
  }
  return outcome;
}

}  // namespace

void InstallRunDispatcher() {
  TThread::SetMainThreadDispatcher([](const std::function<void()>& call) {
    MainQueue().Send([&call] {
      call();
      if (GServedHost) GServedHost->CheckStop();
    });
  });
}

TRunOutcome RunProgram(const std::string& path, const TRunSettings& settings) {
  auto code = std::make_unique<TPseudoCode>(settings.Performer);
  std::vector<std::string> lines;
  if (std::optional<TRunOutcome> failed = TranslateFile(path, *code, lines)) return *failed;

  // The task as loaded, for this program alone; the reset puts the Robot at
  // its start and normalises the maze as a run in the workbench does.
  TRobotField field;
  if (settings.Task) {
    field = *settings.Task;
    field.RedrawAll(true, false);
  }

  TRunControl control;
  control.PerformerKind = settings.Performer;
  control.PerformerUsed = code->PerformerUsed;
  control.RunCount++;
  control.CreateEvents();

  const TStopClock clock(settings.Timeout);
  THeadlessHost host(static_cast<int>(lines.size()), *settings.Input, settings.Input->FirstLine(),
                     control, clock, settings.Live);

  TRunSetup setup;
  setup.UseRunLock = false;
  setup.Performer.Field = &field;
  setup.Performer.Pauses = settings.Delay;
  GServedHost = &host;
  TEvent finished = StartRun(std::move(code), host, control, reRun, setup);
  while (!MainQueue().RunUntil(finished, kStopCheckInterval)) host.CheckStop();
  GServedHost = nullptr;
  host.Screen().EndLive();
  TRunOutcome outcome = RunOutcome(path, host);
  if (!settings.Png.empty()) {
    outcome.PictureError =
        WriteFieldPng(settings.Png, settings.PngScale, settings.Performer, field);
    if (!outcome.PictureError.empty()) outcome.Status = std::max(outcome.Status, esUsage);
  }
  return outcome;
}
