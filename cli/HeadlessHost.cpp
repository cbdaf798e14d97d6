/*
 * Runs a program's console against a screen in memory and lines of prepared or typed input. Each
 * typed read goes through Read, which opens an input line on the screen, waits for the next line
 * of input, filters it and shows the result; the caller then converts the text. Output calls
 * change the screen first, and WriteLive then passes the change on. Errors are stored, not
 * printed.
 */
#include "cli/HeadlessHost.h"

#include <algorithm>

THeadlessHost::THeadlessHost(int editorLines, TConsoleInput& input, size_t firstLine,
                             TRunControl& control, const TStopClock& clock, std::ostream* live)
    : FLineStyles(static_cast<size_t>(std::max(editorLines, 0)), 0),
      FInput(input),
      FNextLine(firstLine),
      FControl(control),
      FClock(clock),
      FLive(live != nullptr) {
  FScreen.SetLive(live);
}

bool THeadlessHost::CheckStop() {
  if (!FControl.StopRequested && FClock.Due()) FControl.RequestStop();
  return FControl.StopRequested;
}

int THeadlessHost::GetLineStyle(int line) {
  if (line < 0 || line >= EditorLineCount()) return 0;
  return FLineStyles[static_cast<size_t>(line)];
}

void THeadlessHost::SetLineStyle(int line, int style) {
  if (line >= 0 && line < EditorLineCount()) FLineStyles[static_cast<size_t>(line)] = style;
}

void THeadlessHost::AppendToLine(int index, const std::string& text) {
  FScreen.AppendToLine(index, text);
  FScreen.WriteLive();
}

void THeadlessHost::AddLine(const std::string& text) {
  FScreen.AddLine(text);
  FScreen.WriteLive();
}

void THeadlessHost::ClearConsole() {
  FScreen.Clear();
  FScreen.WriteLive();
}

bool THeadlessHost::Read(TInputMode mode, std::string& typed, std::atomic<bool>& stop) {
  const int line = FScreen.BeginInput();
  // Writes the prompt out before the wait, so that the user sees it and MarkEchoed below skips
  // nothing still unwritten.
  FScreen.WriteLive();
  stop = false;
  const auto stopped = [&] {
    if (!stop && FClock.Due()) FControl.RequestStop();
    return stop.load();
  };
  std::string keys;
  switch (FInput.Line(FNextLine, keys, stopped)) {
    case TInputResult::Line:
      break;
    case TInputResult::End:
      FControl.RequestStop();
      return false;
    case TInputResult::Stopped:
      return false;
  }
  // Reached only when a line was taken; an ended or stopped read leaves the index alone.
  ++FNextLine;
  typed = TypeInputLine(mode, keys);
  FScreen.SetInputText(line, typed);
  // The terminal has already echoed the typed line, so it is marked before WriteLive, which would
  // otherwise print it a second time.
  if (FLive && FInput.FromTerminal()) FScreen.MarkEchoed(line);
  FScreen.WriteLive();
  return true;
}

bool THeadlessHost::ReadInteger(int& value, std::atomic<bool>& stop) {
  std::string typed;
  if (!Read(TInputMode::Integer, typed, stop)) {
    value = 0;
    return false;
  }
  return ConvertTypedInteger(typed, value);
}

bool THeadlessHost::ReadReal(double& value, std::atomic<bool>& stop) {
  std::string typed;
  if (!Read(TInputMode::Real, typed, stop)) {
    value = 0.0;
    return false;
  }
  return ConvertTypedReal(typed, value);
}

bool THeadlessHost::ReadString(std::string& value, std::atomic<bool>& stop) {
  if (!Read(TInputMode::String, value, stop)) {
    value.clear();
    return false;
  }
  return true;
}

void THeadlessHost::ShowRunError(int line, const std::string& message) {
  FRunError = TShownRunError{line, message};
}

void THeadlessHost::ShowError(const std::string& message) {
  // This message comes without a line, so 0 is stored; it replaces an earlier error.
  FRunError = TShownRunError{0, message};
}
