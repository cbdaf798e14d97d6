// A run host that shows nothing, for the fuzzer and the benchmarks: the
// editor, the console, the message boxes, the variables window and the hints
// are dropped, and every read ends as a stop would end it. A user overrides
// what it needs.
#pragma once

#include <atomic>
#include <string>

#include "execution/RunHost.h"

class TQuietRunHost : public TRunHost {
 public:
  int GetLineStyle(int) override { return 0; }
  void SetLineStyle(int, int) override {}
  int EditorLineCount() override { return 0; }
  int CurrentLineStyle() override { return 1; }
  int ErrorLineStyle() override { return 2; }
  void SetCaret(int, int) override {}
  void RefreshEditor() override {}
  void FocusEditor() override {}
  int ConsoleLineCount() override { return 1; }
  void AppendToLine(int, const std::string&) override {}
  void AddLine(const std::string&) override {}
  void ClearConsole() override {}
  bool ReadInteger(int& value, std::atomic<bool>&) override { return (value = 0, false); }
  bool ReadReal(double& value, std::atomic<bool>&) override { return (value = 0, false); }
  bool ReadString(std::string& value, std::atomic<bool>&) override {
    return (value.clear(), false);
  }
  void ShowRunError(int, const std::string&) override {}
  void ShowRunReport(const TRunReport&) override {}
  void ShowError(const std::string&) override {}
  void ShowVariables(const TVariablesView&) override {}
  bool GetHintRequest(THintRequest&) override { return false; }
  void ShowValueHint(const std::string&, int, int) override {}
  void PaintPartial(const TDirtyRect&) override {}
};
