// The debugging control: the line check at every new source line, the mark
// of the line about to be executed, and what a pause shows on request.
#include <algorithm>

#include "execution/Execute.h"
#include "execution/ValueText.h"

namespace {

constexpr uint32_t kRunBit = TRunControl::BitOf(reRun);
constexpr uint32_t kRunToBit = TRunControl::BitOf(reRunTo);

}  // namespace

bool TExecutor::AtBreakpoint() {
  const TBreakpoints* set = FControl.Breakpoints();
  if (!set) return false;
  if (set != FBreakSource) {
    if (!FStatementLinesKnown) {
      FStatementLines = StatementLines(*FCode);
      FStatementLinesKnown = true;
    }
    FBreakStops = BreakpointStops(set->Lines(), FStatementLines);
    FBreakSource = set;
  }
  return std::binary_search(FBreakStops.begin(), FBreakStops.end(), FLine);
}

TExecutor::TLineAnswer TExecutor::CheckLine() {
  if (AtBreakpoint()) {
    // A breakpoint pauses whatever runs, as Run to cursor pauses at its line;
    // Run or Run to cursor must be given again to go on.
    FControl.Reset(reRun);
    FControl.Reset(reRunTo);
    FStepProc = -1;
  }
  // A step over passes the lines of other activations.
  if (FStepProc >= 0 && (FProc != FStepProc || CurrentProc().Depth != FStepDepth))
    return TLineAnswer::Go;
  // With Run signalled, or RunTo away from its line, the wait below would
  // return that event at once: go on without touching the events.
  const uint32_t pending = FControl.PendingBits();
  if ((pending & kRunBit) ||
      ((pending & kRunToBit) && FLine != FControl.RunToLine.load(std::memory_order_relaxed))) {
    FStepProc = -1;
    return TLineAnswer::Go;
  }
  if (pending & kRunToBit) FControl.Reset(reRunTo);
  Sync([&] {
    UnmarkLine();
    MarkLine();
  });
  TEvent* events[kRunEventCount];
  for (int i = 0; i < kRunEventCount; ++i) events[i] = &FEvents[i];
  for (;;) {
    FControl.WaitCount.fetch_add(1);
    const auto signalled = static_cast<TRunEvent>(*WaitForAny(events));
    if (FControl.WaitCount.load() > 0) FControl.WaitCount.fetch_sub(1);
    if (signalled >= reStep) FControl.Consumed(signalled);
    switch (signalled) {
      case reStep:
        FStepProc = FProc;
        FStepDepth = CurrentProc().Depth;
        return TLineAnswer::Go;
      case reStop:
        return TLineAnswer::Stop;
      case reVar:
        ShowVariables();
        break;
      case reVarHint:
        ShowValueHint();
        break;
      default:
        FStepProc = -1;
        return TLineAnswer::Go;
    }
  }
}

void TExecutor::MarkLine() {
  FMarkedLine = FLine;
  FSavedStyle = FHost.GetLineStyle(FLine);
  FHost.SetLineStyle(FLine, FHost.CurrentLineStyle());
  FHost.RefreshEditor();
}

void TExecutor::UnmarkLine() {
  if (FMarkedLine < 0) return;
  // The text may have been edited during the pause and the marked line moved
  // by one: the style goes back to whichever of the lines still carries the mark.
  const int current = FHost.CurrentLineStyle();
  const int count = FHost.EditorLineCount();
  for (const int line : {FMarkedLine, FMarkedLine + 1, FMarkedLine - 1}) {
    if (line < 0 || line >= count || FHost.GetLineStyle(line) != current) continue;
    FHost.SetLineStyle(line, FSavedStyle);
    break;
  }
  FHost.RefreshEditor();
  FMarkedLine = -1;
}

void TExecutor::ShowVariables() {
  const TVariablesView view = VariablesView(*FCode, FProc);
  Sync([&] { FHost.ShowVariables(view); });
}

void TExecutor::ShowValueHint() {
  Sync([&] {
    THintRequest request;
    if (!FHost.GetHintRequest(request)) return;
    const TVar* var = nullptr;
    const int32_t global = FCode->Globals.IndexOf(request.Word);
    const TProcedure& proc = CurrentProc();
    const int32_t local = proc.Variables.IndexOf(request.Word);
    if (global >= 0)
      var = &FCode->Globals[global];
    else if (local >= 0 && request.Line >= proc.FirstLine && request.Line <= proc.LastLine)
      var = &proc.Variables[local];
    if (var) FHost.ShowValueHint(HintText(*var), request.X, request.Y);
  });
}
