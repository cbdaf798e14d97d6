// The run host: whatever shows a run. The interpreter and the execution thread
// never touch a window; everything a run shows or asks goes through this one
// interface, which the workbench implements with its windows and robot-run
// without any.
//
// Every operation is called on the main thread (through TThread::Synchronize)
// while the execution thread waits for it. Texts are Windows-1251. Editor
// lines are 0-based; a line index may lie outside the editor's lines (the
// text was edited during the run), and the host then does nothing for it.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "performers/GenRobot.h"
#include "performers/RunReport.h"

// One row of the variables window.
struct TVariableRow {
  std::string Name;
  std::string TypeText;   // "int", "float[10]", "char[3][4]", ...
  std::string ValueText;  // as the value text table gives it
};

// The contents of the variables window.
struct TVariablesView {
  std::string Caption;       // "Доступные переменные"
  std::string LocalCaption;  // "Переменные основной программы", ...
  std::vector<TVariableRow> Globals;
  std::vector<TVariableRow> Locals;
};

// The word a value hint is asked for, as the window found it under the mouse.
struct THintRequest {
  std::string Word;
  int Line = 0;  // the editor line of the word
  int X = 0;     // screen position of the hint
  int Y = 0;
};

class TRunHost : public TFieldView {
 public:
  // The program editor. Line styles are entries of the editor's style list;
  // 0 is the plain style.
  virtual int GetLineStyle(int line) = 0;
  virtual void SetLineStyle(int line, int style) = 0;
  virtual int EditorLineCount() = 0;
  // The style of the line about to be executed, and of a run-time error's line.
  virtual int CurrentLineStyle() = 0;
  virtual int ErrorLineStyle() = 0;
  virtual void SetCaret(int line, int column) = 0;
  // Repaints the editor after style changes.
  virtual void RefreshEditor() = 0;
  // Gives the keyboard focus back to the editor (after a console read).
  virtual void FocusEditor() = 0;

  // The console screen: a list of lines, output appended to the last.
  virtual int ConsoleLineCount() = 0;
  virtual void AppendToLine(int index, const std::string& text) = 0;
  // A new last line; a console whose only line is empty takes the text there.
  virtual void AddLine(const std::string& text) = 0;
  virtual void ClearConsole() = 0;

  // The blocking reads: each starts an input on a fresh console line, sets
  // stop to false and waits until the user ends the line or stop becomes
  // true. Enter with text that converts: true and the value. Enter with text
  // that does not convert: false and kBadIntegerInput / kBadRealInput. Stop:
  // false and 0, 0.0 or "".
  virtual bool ReadInteger(int& value, std::atomic<bool>& stop) = 0;
  virtual bool ReadReal(double& value, std::atomic<bool>& stop) = 0;
  virtual bool ReadString(std::string& value, std::atomic<bool>& stop) = 0;

  // Message boxes, each with an OK button, returning when it is closed. The
  // run-time error comes with the editor line it marks (the caret is already
  // there and the line has the error style).
  virtual void ShowRunError(int line, const std::string& message) = 0;
  // The end-of-run report: its text, and the error icon when IsError().
  virtual void ShowRunReport(const TRunReport& report) = 0;
  // Any other error of a run's start ("Программа уже работает!").
  virtual void ShowError(const std::string& message) = 0;

  // The variables window, modal: returns when the user has closed it.
  virtual void ShowVariables(const TVariablesView& view) = 0;
  // The word under the mouse for a value hint; false when there is none.
  virtual bool GetHintRequest(THintRequest& request) = 0;
  // Shows a value hint at a screen position.
  virtual void ShowValueHint(const std::string& text, int x, int y) = 0;
};
