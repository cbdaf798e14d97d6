// The lines of a program's console and the rules by which output and input
// form them.
//
// A console shows at least one line of Windows-1251 text. A program's output
// is appended to a line or starts a new line; a read types its input on a
// line of its own. The workbench's console screen keeps its lines in its
// editor, robot-run's screen and the interpreter's test host in a plain list:
// each says where its lines are kept (the store operations of TConsoleLines),
// and TConsoleLines decides which lines change. No Qt here, so that all three
// share these rules.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

// AppendToLine with an index outside the lines; the message names the index.
class EListIndexError : public std::out_of_range {
 public:
  explicit EListIndexError(int index);
};

// The console's rules over a store of lines.
class TConsoleLines {
 public:
  // Shows text as a new output line and gives the index of the line that
  // holds it. On a console whose only line is empty the text replaces that
  // line as it is; otherwise the store adds it below the last line.
  int AddLine(const std::string& text);

  // Appends text to line index, which keeps its place. Outside the lines:
  // RaiseIndexError, and nothing changes.
  void AppendToLine(int index, const std::string& text);

  // Starts an input and gives the index of its line: the last line when it
  // is empty, else a new empty line below it. So an input always starts on a
  // fresh line, and an empty line left by an earlier one is used again.
  int BeginInput();

  virtual int LineCount() const = 0;
  virtual const std::string& Line(int index) const = 0;
  int LastLine() const { return LineCount() - 1; }
  bool HasLine(int index) const { return index >= 0 && index < LineCount(); }

 protected:
  ~TConsoleLines() = default;

  // The store. PutLine replaces the text of an existing line in place;
  // AddBelow adds text below the last line (a text with line breaks may
  // become several lines); OpenLine adds an empty line below the last one.
  virtual void PutLine(int index, const std::string& text) = 0;
  virtual void AddBelow(const std::string& text) = 0;
  virtual void OpenLine() = 0;
  // Raises the store's error for a line index outside the lines; by default
  // EListIndexError.
  [[noreturn]] virtual void RaiseIndexError(int index) const;
};

// A console whose lines are a plain list: robot-run's screen and the test
// hosts. A text added below the last line becomes one line per CR LF.
class TConsoleLineList final : public TConsoleLines {
 public:
  // A fresh console: one empty line.
  TConsoleLineList() = default;
  // A console that shows these lines (one empty line when there are none).
  TConsoleLineList(std::initializer_list<std::string> lines);

  int LineCount() const override { return static_cast<int>(FLines.size()); }
  const std::string& Line(int index) const override { return FLines.at(index); }
  const std::vector<std::string>& Lines() const { return FLines; }

  // One empty line again.
  void Clear();

  // Puts what the user typed on the input line that BeginInput gave.
  // Raises EListIndexError outside the lines.
  void SetInputText(int index, const std::string& text);

  // What the console shows, in UTF-8: each line followed by a line break,
  // an empty last line left out.
  std::string Transcript() const;

 protected:
  void PutLine(int index, const std::string& text) override;
  void AddBelow(const std::string& text) override;
  void OpenLine() override;

 private:
  std::vector<std::string> FLines = std::vector<std::string>(1);
};
