/*
 * Runs a console on top of the text editor, with reads that block their caller while the window
 * stays alive. A read opens an input line and activates the character filter in BeginInput, then
 * sits in a nested event loop in WaitForInput. KeyPress, reached through that loop, ends the input
 * and quits it, after which the read converts the caret line. Whether the filter is active is the
 * shared state by which the key, mouse and focus handlers tell a waiting read from an idle screen.
 */
#include "editor/ztUserScr.h"

#include <QMouseEvent>
#include <QPointer>

#include "editor/MemoErrors.h"
#include "platform/Format.h"
#include "platform/StrTable.h"

namespace {

enum : TStrId {
  kLineOutOfBoundsText = 4020,
};

const TStringTableSegment kUserScreenStrings{
    {kLineOutOfBoundsText, "Index %d is out of bounds"},
};

constexpr int kRefocusDelay = 200;     // ms before a read takes the keyboard back
constexpr int kStopPollInterval = 10;  // ms between looks at the stop flag

}  // namespace

TztUserScreen::TztUserScreen(QWidget* parent) : TztCustomMemo(parent) {
  SetScrollMode(TScrollMode::smStrict);
  SetAutoIndent(false);
  FSysStyle = {Qt::black, Qt::white, {}};
  FUserStyle = {Qt::black, Qt::white, fsItalic};
  FUserStyleIndex = Styles().AddStyle(FUserStyle.TextColor, FUserStyle.BkColor, FUserStyle.Style);
  FRefocusTimer.setInterval(kRefocusDelay);
  FRefocusTimer.setSingleShot(true);
  connect(&FRefocusTimer, &QTimer::timeout, this, [this] {
    // The read may have ended during the delay, so the filter is asked again before the focus is
    // taken.
    if (FFilter.Active()) setFocus(Qt::OtherFocusReason);
  });
}

TztUserScreen::~TztUserScreen() {
  // A read may still be waiting further up the call stack. Quitting its loop lets WaitForInput
  // return, and its QPointer then tells it to touch no member.
  if (FReadLoop) FReadLoop->quit();
}

void TztUserScreen::SetSysStyle(const TCharStyle& style) {
  FSysStyle = style;
  Styles().SetStyle(0, style);
  update();
}

void TztUserScreen::SetUserStyle(const TCharStyle& style) {
  FUserStyle = style;
  Styles().SetStyle(FUserStyleIndex, style);
  update();
}

void TztUserScreen::AddLine(const std::string& text) {
  SetLineStyle(FConsoleLines.AddLine(text), 0);
  SetCaretLine(Lines().Count() - 1);
  update();
}

void TztUserScreen::AppendToLine(int index, const std::string& text) {
  FConsoleLines.AppendToLine(index, text);
  update();
}

bool TztUserScreen::ReadInteger(int& value, std::atomic<bool>& stop) {
  BeginInput(TInputMode::Integer);
  if (!WaitForInput(stop)) {
    value = 0;
    return false;
  }
  return ConvertTypedInteger(InputLine(), value);
}

bool TztUserScreen::ReadReal(double& value, std::atomic<bool>& stop) {
  BeginInput(TInputMode::Real);
  if (!WaitForInput(stop)) {
    value = 0.0;
    return false;
  }
  return ConvertTypedReal(InputLine(), value);
}

bool TztUserScreen::ReadString(std::string& value, std::atomic<bool>& stop) {
  BeginInput(TInputMode::String);
  if (!WaitForInput(stop)) {
    value.clear();
    return false;
  }
  value = InputLine();
  return true;
}

void TztUserScreen::BeginInput(TInputMode mode) {
  // A second start would save the caret setting already forced below over the original one, and
  // EndInput could not give that back.
  if (FFilter.Active()) return;
  FFilter.Begin(mode);
  FInputDone = false;
  // A selection left from before the read would be deleted by Backspace.
  CaretToTextEnd();
  CollapseSelection();
  const int line = FConsoleLines.BeginInput();
  SetCaretCol(0);
  SetLineStyle(line, FUserStyleIndex);
  FSavedHiddenCaret = HiddenCaret();
  SetHiddenCaret(false);
  setFocus(Qt::OtherFocusReason);
}

void TztUserScreen::EndInput() {
  SetHiddenCaret(FSavedHiddenCaret);
  FFilter.End();
}

// Window events keep being processed meanwhile, so typing, painting and the
// Stop command reach the program; the stop flag is looked at every few
// milliseconds, so it may also be set from another thread.
bool TztUserScreen::WaitForInput(std::atomic<bool>& stop) {
  // A flag left set by an earlier stop would end the read at once; only a stop set from here on
  // counts.
  stop = false;
  const QPointer<TztUserScreen> self(this);
  QEventLoop loop;
  // A read started by an event inside another read's loop nests. Enter quits the innermost loop,
  // and the outer one ends once control is back there, as its poll sees FInputDone set.
  QEventLoop* outer = FReadLoop;
  FReadLoop = &loop;
  QTimer poll;
  poll.setInterval(kStopPollInterval);
  connect(&poll, &QTimer::timeout, &loop, [&] {
    // self is tested first because FInputDone belongs to a screen that may already be destroyed.
    if (!self || stop || FInputDone) loop.quit();
  });
  poll.start();
  if (!FInputDone) loop.exec();
  if (!self) return false;
  FReadLoop = outer;
  if (stop) {
    // A stop wins over an Enter that came just before it. KeyPress has then ended the input
    // already, and the test keeps EndInput from running twice.
    if (FFilter.Active()) EndInput();
    return false;
  }
  return true;
}

std::string TztUserScreen::InputLine() const {
  return Lines()[CaretLine()];
}

void TztUserScreen::KeyDown(int& key, Qt::KeyboardModifiers shift) {
  const bool dropped = !FFilter.Active() || (key == Qt::Key_Backspace && CaretCol() == 0) ||
                       key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_Left ||
                       key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
  if (dropped) {
    key = 0;
    return;
  }
  TztCustomMemo::KeyDown(key, shift);
}

void TztUserScreen::KeyPress(char& key) {
  const int col = CaretCol();
  const std::string& line = Lines()[CaretLine()];
  // The character before the caret, or '\0' in column 0 and beyond the line's end: with "12" and
  // the caret in column 2 it is '2'.
  const char left = col > 0 && col <= static_cast<int>(line.size()) ? line[col - 1] : '\0';
  switch (FFilter.Accept(key, col, left)) {
    case TCharAction::Drop:
      key = 0;
      return;
    case TCharAction::Finish:
      key = 0;
      // The finishing character is not passed on to the base memo, so the caret stays on the line
      // that InputLine reads. With the filter inactive, KeyDown drops further keys until the next
      // read.
      EndInput();
      FInputDone = true;
      if (FReadLoop) FReadLoop->quit();
      return;
    case TCharAction::Edit:
      TztCustomMemo::KeyPress(key);
      return;
  }
}

void TztUserScreen::mousePressEvent(QMouseEvent* event) {
  if (FFilter.Active()) return event->accept();
  TztCustomMemo::mousePressEvent(event);
}

void TztUserScreen::mouseMoveEvent(QMouseEvent* event) {
  if (FFilter.Active()) return event->accept();
  TztCustomMemo::mouseMoveEvent(event);
}

void TztUserScreen::mouseReleaseEvent(QMouseEvent* event) {
  if (FFilter.Active()) return event->accept();
  TztCustomMemo::mouseReleaseEvent(event);
}

void TztUserScreen::mouseDoubleClickEvent(QMouseEvent* event) {
  if (FFilter.Active()) return event->accept();
  TztCustomMemo::mouseDoubleClickEvent(event);
}

// While a read waits the screen keeps the keyboard: it takes the focus back
// shortly after losing it.
void TztUserScreen::focusOutEvent(QFocusEvent* event) {
  TztCustomMemo::focusOutEvent(event);
  if (FFilter.Active()) FRefocusTimer.start();
}

void TztUserScreen::CopyStyles() {
  Styles().SetStyle(0, FSysStyle);
  Styles().SetStyle(FUserStyleIndex, FUserStyle);
}

void TztUserScreen::paintEvent(QPaintEvent* event) {
  // Both style entries are written again before each paint, so a change made to them directly in
  // the style table does not last.
  CopyStyles();
  TztCustomMemo::paintEvent(event);
}

int TztUserScreen::TScreenLines::LineCount() const {
  return FScreen.Lines().Count();
}

const std::string& TztUserScreen::TScreenLines::Line(int index) const {
  return FScreen.Lines()[index];
}

void TztUserScreen::TScreenLines::PutLine(int index, const std::string& text) {
  FScreen.Lines().Put(index, text);
  FScreen.LinesChanged(index, index);
}

void TztUserScreen::TScreenLines::AddBelow(const std::string& text) {
  FScreen.Lines().Add(text);
}

void TztUserScreen::TScreenLines::OpenLine() {
  FScreen.NewLine();
}

void TztUserScreen::TScreenLines::RaiseIndexError(int index) const {
  throw EztListError(Format(LoadResString(kLineOutOfBoundsText), index));
}
