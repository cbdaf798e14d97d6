// The run host of the workbench: what the execution thread shows and asks
// for, carried out on the window's editor, console, field view, variables
// window and value hint. Every operation runs on the main thread while the
// execution thread waits for it.
//
// The console keeps the newest lines only: a program that prints without end
// never fills the memory (see kConsoleLineLimit).
#pragma once

#include "execution/RunHost.h"

class TMainForm;

class TWindowRunHost : public TRunHost {
 public:
  // The console keeps at most this many lines; older lines are dropped in
  // batches of kConsoleTrim, and a line longer than kConsoleLineLength goes
  // on in a new line.
  static constexpr int kConsoleLineLimit = 10000;
  static constexpr int kConsoleTrim = 1000;
  static constexpr int kConsoleLineLength = 100000;

  explicit TWindowRunHost(TMainForm& form) : FForm(form) {}

  // While set (the window closes), the run's message boxes are not shown.
  void SetQuiet(bool quiet) { FQuiet = quiet; }

  int GetLineStyle(int line) override;
  void SetLineStyle(int line, int style) override;
  int EditorLineCount() override;
  int CurrentLineStyle() override;
  int ErrorLineStyle() override;
  void SetCaret(int line, int column) override;
  void RefreshEditor() override;
  void FocusEditor() override;

  int ConsoleLineCount() override;
  void AppendToLine(int index, const std::string& text) override;
  void AddLine(const std::string& text) override;
  void ClearConsole() override;

  bool ReadInteger(int& value, std::atomic<bool>& stop) override;
  bool ReadReal(double& value, std::atomic<bool>& stop) override;
  bool ReadString(std::string& value, std::atomic<bool>& stop) override;

  void ShowRunError(int line, const std::string& message) override;
  void ShowRunReport(const TRunReport& report) override;
  void ShowError(const std::string& message) override;

  void ShowVariables(const TVariablesView& view) override;
  bool GetHintRequest(THintRequest& request) override;
  void ShowValueHint(const std::string& text, int x, int y) override;

  void PaintPartial(const TDirtyRect& dirty) override;

 private:
  // Drops the oldest console lines once there are too many.
  void TrimConsole();

  TMainForm& FForm;
  bool FQuiet = false;
};
