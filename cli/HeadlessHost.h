// The run host of robot-run: a run without windows. The console is a
// THeadlessScreen, the reads take their lines from the console input and type
// them through the console's input filters, and the messages of the run are
// kept for robot-run to report when the run is over.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/ConsoleInput.h"
#include "cli/HeadlessScreen.h"
#include "cli/StopControl.h"
#include "execution/InputFilter.h"
#include "execution/RunControl.h"
#include "execution/RunHost.h"

// A run-time error as the run showed it.
struct TShownRunError {
  int Line = 0;  // 0-based editor line
  std::string Message;
};

class THeadlessHost : public TRunHost {
 public:
  // A host for one program of editorLines lines. Reads take the lines of
  // input from firstLine on; control is the run's, told to stop when the
  // clock is due while a read waits; live, when set, receives the console
  // output as it appears (for a user at a terminal).
  THeadlessHost(int editorLines, TConsoleInput& input, size_t firstLine, TRunControl& control,
                const TStopClock& clock, std::ostream* live);

  const THeadlessScreen& Screen() const { return FScreen; }
  THeadlessScreen& Screen() { return FScreen; }
  // What the run showed at its end: a run-time error, the report, or an
  // error of the start.
  const std::optional<TShownRunError>& RunError() const { return FRunError; }
  const std::optional<TRunReport>& Report() const { return FReport; }

  // Tells the run to stop when the clock is due; true when a stop has been
  // asked for, by the clock or otherwise.
  bool CheckStop();

  // The editor: styles are kept per line, nothing is shown.
  int GetLineStyle(int line) override;
  void SetLineStyle(int line, int style) override;
  int EditorLineCount() override { return static_cast<int>(FLineStyles.size()); }
  int CurrentLineStyle() override { return kCurrentLineStyle; }
  int ErrorLineStyle() override { return kErrorLineStyle; }
  void SetCaret(int, int) override {}
  void RefreshEditor() override {}
  void FocusEditor() override {}

  // The console.
  int ConsoleLineCount() override { return static_cast<int>(FScreen.Lines().size()); }
  void AppendToLine(int index, const std::string& text) override;
  void AddLine(const std::string& text) override;
  void ClearConsole() override;

  // The reads: the next line of input, typed key by key through the filter
  // of the read. The end of the input stops the run.
  bool ReadInteger(int& value, std::atomic<bool>& stop) override;
  bool ReadReal(double& value, std::atomic<bool>& stop) override;
  bool ReadString(std::string& value, std::atomic<bool>& stop) override;

  void ShowRunError(int line, const std::string& message) override;
  void ShowRunReport(const TRunReport& report) override { FReport = report; }
  void ShowError(const std::string& message) override;

  // A headless run has no variables window and no value hints.
  void ShowVariables(const TVariablesView&) override {}
  bool GetHintRequest(THintRequest&) override { return false; }
  void ShowValueHint(const std::string&, int, int) override {}

  // No field on a screen: nothing to repaint.
  void PaintPartial(const TDirtyRect&) override {}

 private:
  static constexpr int kCurrentLineStyle = 1;
  static constexpr int kErrorLineStyle = 2;

  // One read: starts the input line, waits for a line of input and puts it
  // there as typing it in the mode gives it. False when the run was stopped
  // (or the input ended, which stops it) first.
  bool Read(TInputMode mode, std::string& typed, std::atomic<bool>& stop);

  std::vector<int> FLineStyles;
  THeadlessScreen FScreen;
  TConsoleInput& FInput;
  size_t FNextLine;  // the input line the next read takes
  TRunControl& FControl;
  const TStopClock& FClock;
  bool FLive;
  std::optional<TShownRunError> FRunError;
  std::optional<TRunReport> FReport;
};
