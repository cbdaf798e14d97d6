// TztUserScreen: the console on which a running program prints and from
// which it reads.
//
// Everything it shows is an ordinary line of the editor: output lines carry
// line style 0 (SysStyle), input lines the screen's own user style. Which
// lines output and input change is decided by the console's line rules
// (execution/ConsoleLines.h), which robot-run's screen shares. A read
// turns the screen into an input line editor until Enter: the character filter
// (execution/InputFilter.h) decides what may be typed, the keys that would
// leave the input line and every mouse button are ignored, and the screen
// takes the keyboard back when it loses it. While idle it ignores the keyboard
// but lets the mouse select and scroll.
#pragma once

#include <QEventLoop>
#include <QTimer>
#include <atomic>
#include <string>

#include "editor/ztMemo.h"
#include "execution/ConsoleLines.h"
#include "execution/InputFilter.h"

class TztUserScreen : public TztCustomMemo {
  Q_OBJECT

 public:
  explicit TztUserScreen(QWidget* parent = nullptr);
  ~TztUserScreen() override;

  // Colours and font style of output lines (style entry 0) and input lines
  // (entry UserStyleIndex); setting one copies it into its entry at once.
  const TCharStyle& SysStyle() const { return FSysStyle; }
  const TCharStyle& UserStyle() const { return FUserStyle; }
  void SetSysStyle(const TCharStyle& style);
  void SetUserStyle(const TCharStyle& style);
  int UserStyleIndex() const { return FUserStyleIndex; }

  TInputMode InputMode() const { return FFilter.Mode(); }
  bool InputDone() const { return FInputDone; }
  int TypedCount() const { return FFilter.TypedCount(); }
  bool SeparatorTyped() const { return FFilter.SeparatorTyped(); }

  // Shows the text as a new output line: a screen holding one empty line
  // takes it in that line. The caret moves to the last line.
  void AddLine(const std::string& text);
  // Appends text to line index in that line's own style. Raises EztListError
  // ("Index N is out of bounds") for an index outside the lines.
  void AppendToLine(int index, const std::string& text);

  // The blocking reads. Each starts an input on a fresh line, sets stop to
  // false and processes window events until Enter is pressed or stop becomes
  // true. On Enter with text that converts: true and the value. On Enter with
  // text that does not convert: false and kBadIntegerInput / kBadRealInput.
  // On a stop: false and 0, 0.0 or "".
  bool ReadInteger(int& value, std::atomic<bool>& stop);
  bool ReadReal(double& value, std::atomic<bool>& stop);
  bool ReadString(std::string& value, std::atomic<bool>& stop);

 protected:
  void KeyDown(int& key, Qt::KeyboardModifiers shift) override;
  void KeyPress(char& key) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // Starts an input in the mode on a fresh last line (nothing when one is in
  // progress); EndInput gives the caret setting back.
  void BeginInput(TInputMode mode);
  void EndInput();
  // Runs the nested event loop until Enter or the stop flag; answers whether
  // the input ended by Enter. The screen may be gone afterwards when it
  // answers false.
  bool WaitForInput(std::atomic<bool>& stop);
  // The text of the caret line.
  std::string InputLine() const;
  void CopyStyles();

  // The console's line rules over the editor's lines: a line changes in
  // place with no undo record, text below the last line goes in as a paste,
  // and an input line is opened by a line break at the caret, which
  // BeginInput has put at the end of the text.
  class TScreenLines final : public TConsoleLines {
   public:
    explicit TScreenLines(TztUserScreen& screen) : FScreen(screen) {}
    int LineCount() const override;
    const std::string& Line(int index) const override;

   protected:
    void PutLine(int index, const std::string& text) override;
    void AddBelow(const std::string& text) override;
    void OpenLine() override;
    // EztListError with the string table's text.
    [[noreturn]] void RaiseIndexError(int index) const override;

   private:
    TztUserScreen& FScreen;
  };

  TScreenLines FConsoleLines{*this};
  TCharStyle FSysStyle;
  TCharStyle FUserStyle;
  int FUserStyleIndex = 0;
  TInputFilter FFilter;
  bool FInputDone = false;
  bool FSavedHiddenCaret = false;
  QTimer FRefocusTimer;
  QEventLoop* FReadLoop = nullptr;  // the nested loop of the read in progress
};
