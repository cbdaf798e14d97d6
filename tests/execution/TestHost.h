// A run host that plays the window for the execution tests: a console of
// lines, editor line styles, typed input lines, and a log of everything the
// run showed. Hooks let a test answer pauses, the variables window and reads
// the way a user would, on the main thread.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "execution/ConsoleLines.h"
#include "execution/ExecThread.h"
#include "execution/RunHost.h"
#include "platform/Thread.h"
#include "translator/PCode.h"

class TTestHost : public TRunHost {
 public:
  static constexpr int kCurrentStyle = 7;
  static constexpr int kErrorStyle = 5;

  explicit TTestHost(TRunControl& control) : FControl(control) {}

  // The console as it shows now, kept by the console's line rules; starts as
  // one empty line.
  TConsoleLineList Console;
  // Typed lines, one per read; a read finding none stops the run as the
  // Stop command would.
  std::deque<std::string> Typed;
  // Editor line styles and the caret.
  std::map<int, int> Styles;
  int EditorLines = 1000;
  int CaretLine = -1;
  // The lines marked as about to be executed, in order.
  std::vector<int> Marks;
  // The run-time error shown: its line (0-based) and message, with the line
  // style the line had while the box was open.
  std::optional<int> ErrorLine;
  std::string Error;
  int ErrorLineStyleSeen = 0;
  std::optional<TRunReport> Report;
  std::vector<std::string> Errors;  // ShowError messages
  std::vector<TVariablesView> Variables;
  std::vector<std::string> Hints;
  int Repaints = 0;
  int Focused = 0;

  // The words the user points at for value hints, one per request.
  std::deque<THintRequest> HintRequests;

  // Called on the main thread when a line gets the current-line style, when
  // the variables window is shown or a hint is asked for, when text is
  // printed, and when a read starts (it may stop the run); set by the test.
  std::function<void(int line)> OnMark;
  std::function<void()> OnVariables;
  std::function<void()> OnPrint;
  std::function<void()> OnRead;
  // Called at every repaint of the field.
  std::function<void()> OnRepaint;
  // Called as a read begins, before it clears the stop flag.
  std::function<void()> OnReadBegin;

  int GetLineStyle(int line) override;
  void SetLineStyle(int line, int style) override;
  int EditorLineCount() override { return EditorLines; }
  int CurrentLineStyle() override { return kCurrentStyle; }
  int ErrorLineStyle() override { return kErrorStyle; }
  void SetCaret(int line, int column) override;
  void RefreshEditor() override {}
  void FocusEditor() override { ++Focused; }

  int ConsoleLineCount() override { return Console.LineCount(); }
  void AppendToLine(int index, const std::string& text) override;
  void AddLine(const std::string& text) override;
  void ClearConsole() override { Console.Clear(); }

  bool ReadInteger(int& value, std::atomic<bool>& stop) override;
  bool ReadReal(double& value, std::atomic<bool>& stop) override;
  bool ReadString(std::string& value, std::atomic<bool>& stop) override;

  void ShowRunError(int line, const std::string& message) override;
  void ShowRunReport(const TRunReport& report) override { Report = report; }
  void ShowError(const std::string& message) override { Errors.push_back(message); }

  void ShowVariables(const TVariablesView& view) override;
  bool GetHintRequest(THintRequest& request) override;
  void ShowValueHint(const std::string& text, int x, int y) override;

  void PaintPartial(const TDirtyRect&) override {
    ++Repaints;
    if (OnRepaint) OnRepaint();
  }

  // The console as UTF-8 text: each line followed by a line break, a last
  // empty line left out.
  std::string Transcript() const { return Console.Transcript(); }

 private:
  // Takes the next typed line onto a fresh console line, as typing it would
  // show; false when the run was stopped instead.
  bool NextTyped(std::string& line, std::atomic<bool>& stop);

  TRunControl& FControl;
};

// Runs calls of the execution thread on the test's main thread.
class TMainThread {
 public:
  TMainThread() { TThread::SetMainThreadDispatcher(FQueue.Dispatcher()); }
  ~TMainThread() { TThread::SetMainThreadDispatcher({}); }

  // Serves the thread's calls until the event is signalled. A run that has
  // not ended after a minute is a fault: the test fails, and the run is
  // stopped as the Stop command would, so that the binary goes on.
  void RunUntil(TEvent finished, TRunControl& control);

 private:
  TMainThreadQueue FQueue;
};

// Translates program lines (Windows-1251) for the performer; on a
// translation error the test fails and the result is null.
std::unique_ptr<TPseudoCode> Translate(const std::vector<std::string>& lines,
                                       TPerformerKind performer);

// Lines of a program text written in UTF-8 in a test, as Windows-1251 lines.
std::vector<std::string> ProgramLines(const std::string& utf8);

// Starts a run as the window does and serves it until it has ended.
void RunToEnd(TMainThread& main, TTestHost& host, TRunControl& control,
              std::unique_ptr<TPseudoCode> code, TRunEvent first, const TRunSetup& setup);
