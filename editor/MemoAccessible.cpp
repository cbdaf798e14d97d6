#include "editor/MemoAccessible.h"

#include <QAccessible>
#include <QMetaObject>
#include <algorithm>
#include <string_view>

#include "editor/ztMemo.h"
#include "editor/ztUserScr.h"
#include "platform/gui/QtText.h"

namespace {

int Length(const std::string& text) {
  return static_cast<int>(text.size());
}

// The offset at which a line starts in the joined text.
int LineStart(const TztMemoStrings& lines, int line) {
  int offset = 0;
  for (int i = 0; i < line; ++i) offset += Length(lines[i]) + 1;
  return offset;
}

// The number of characters of the joined text.
int TextLength(const TztMemoStrings& lines) {
  const int last = lines.Count() - 1;
  return LineStart(lines, last) + Length(lines[last]);
}

// The line and column of an offset of the joined text (clamped to the text);
// the offset of a line break belongs to the line it ends.
TTextPos PosAt(const TztMemoStrings& lines, int offset) {
  offset = std::max(offset, 0);
  int line = 0;
  while (line + 1 < lines.Count() && offset > Length(lines[line])) {
    offset -= Length(lines[line]) + 1;
    ++line;
  }
  return {std::min(offset, Length(lines[line])), line};
}

// The offset of a text position; a column beyond the end of its line counts
// as the end of the line.
int OffsetOf(const TztMemoStrings& lines, TTextPos pos) {
  const int line = std::clamp(pos.Line, 0, lines.Count() - 1);
  return LineStart(lines, line) + std::clamp(pos.Col, 0, Length(lines[line]));
}

// Lines first..last joined by "\n", with the break after the last one when
// withBreak is set.
QString JoinLines(const TztMemoStrings& lines, int first, int last, bool withBreak) {
  QString out;
  for (int line = first; line <= last; ++line) {
    out += ToQString(lines[line]);
    if (line < last || withBreak) out += QLatin1Char('\n');
  }
  return out;
}

// Text from an assistive technology in the editing core's form: Windows-1251
// with CR LF line breaks.
std::string CoreText(const QString& text) {
  QString unified = text;
  unified.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  unified.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  std::string out;
  for (const char c : FromQString(unified)) {
    if (c == '\n')
      out += "\r\n";
    else
      out += c;
  }
  return out;
}

// A piece of text seen through Qt's text interface, so that Qt's own word and
// sentence segmentation can run on it.
class TTextWindow : public QAccessibleTextInterface {
 public:
  explicit TTextWindow(QString text) : FText(std::move(text)) {}

  void selection(int, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int startOffset, int endOffset) const override {
    return FText.mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(FText.size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = offset;
    return {};
  }

 private:
  QString FText;
};

// Every interface of a memo that exists now.
std::vector<TMemoAccessible*>& LiveInterfaces() {
  static std::vector<TMemoAccessible*> interfaces;
  return interfaces;
}

// Tells every interface when accessibility is switched on or off.
class TActivationWatch : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override {
    for (TMemoAccessible* iface : LiveInterfaces()) iface->ActiveChanged(active);
  }
};

// The factory: the memo's own interface for TztCustomMemo and every control
// derived from it (Qt asks with each class name from the most derived up).
QAccessibleInterface* MemoInterfaceFactory(const QString& key, QObject* object) {
  if (key != QLatin1String(TztCustomMemo::staticMetaObject.className())) return nullptr;
  auto* memo = qobject_cast<TztCustomMemo*>(object);
  return memo ? new TMemoAccessible(memo) : nullptr;
}

// Sends an event of the memo to the assistive technology.
void Send(QAccessibleEvent&& event) {
  QAccessible::updateAccessibility(&event);
}

}  // namespace

void InstallMemoAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(MemoInterfaceFactory);
  // Made before Qt's list of observers, so it outlives that list.
  static TActivationWatch watch;
  QAccessible::installActivationObserver(&watch);
}

void MemoAccessibleLinesChanged(TztCustomMemo& memo, int first, int last) {
  if (!QAccessible::isActive()) return;
  if (TMemoAccessible* iface = TMemoAccessible::Find(&memo)) iface->LinesChanged(first, last);
}

void MemoAccessibleCursorChanged(TztCustomMemo& memo) {
  if (!QAccessible::isActive()) return;
  if (TMemoAccessible* iface = TMemoAccessible::Find(&memo)) iface->CursorChanged();
}

TMemoAccessible::TMemoAccessible(TztCustomMemo* memo)
    : QAccessibleWidget(memo, QAccessible::EditableText), FMemo(memo) {
  LiveInterfaces().push_back(this);
  if (QAccessible::isActive()) StartTracking();
}

TMemoAccessible::~TMemoAccessible() {
  std::vector<TMemoAccessible*>& live = LiveInterfaces();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

TMemoAccessible* TMemoAccessible::Find(const TztCustomMemo* memo) {
  for (TMemoAccessible* iface : LiveInterfaces())
    if (iface->FMemo == memo) return iface;
  return nullptr;
}

void* TMemoAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface)
    return TakesEdits() ? static_cast<QAccessibleEditableTextInterface*>(this) : nullptr;
  return QAccessibleWidget::interface_cast(type);
}

QAccessible::State TMemoAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  const bool readOnly = ReadOnly();
  state.readOnly = readOnly;
  state.editable = !readOnly;
  state.multiLine = true;
  state.selectableText = true;
  return state;
}

bool TMemoAccessible::ReadOnly() const {
  if (const auto* screen = qobject_cast<const TztUserScreen*>(FMemo))
    return screen->InputMode() == TInputMode::None;
  return FMemo->ReadOnly();
}

bool TMemoAccessible::TakesEdits() const {
  return !FMemo->ReadOnly() && !qobject_cast<const TztUserScreen*>(FMemo);
}

int TMemoAccessible::CaretOffset() const {
  return OffsetOf(FMemo->Lines(), FMemo->Caret());
}

std::pair<int, int> TMemoAccessible::SelectionOffsets() const {
  if (!FMemo->HasSelection()) return {-1, -1};
  const int start = OffsetOf(FMemo->Lines(), FMemo->SelStart());
  const int end = OffsetOf(FMemo->Lines(), FMemo->SelEnd());
  if (start == end) return {-1, -1};
  return {start, end};
}

void TMemoAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  const auto [start, end] = SelectionOffsets();
  if (selectionIndex != 0 || start < 0) return;
  *startOffset = start;
  *endOffset = end;
}

int TMemoAccessible::selectionCount() const {
  return SelectionOffsets().first < 0 ? 0 : 1;
}

void TMemoAccessible::addSelection(int startOffset, int endOffset) {
  setSelection(0, startOffset, endOffset);
}

void TMemoAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) FMemo->CollapseSelection();
}

void TMemoAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex == 0) SelectRange(startOffset, endOffset);
}

int TMemoAccessible::cursorPosition() const {
  return CaretOffset();
}

void TMemoAccessible::setCursorPosition(int position) {
  PlaceCaretAt(position);
}

void TMemoAccessible::PlaceCaretAt(int offset) {
  const TTextPos pos = PosAt(FMemo->Lines(), offset);
  FMemo->MoveCaretTo(pos.Col, pos.Line);
  FMemo->CollapseSelection();
}

bool TMemoAccessible::SelectRange(int startOffset, int endOffset) {
  const TztMemoStrings& lines = FMemo->Lines();
  const TTextPos start = PosAt(lines, std::min(startOffset, endOffset));
  const TTextPos end = PosAt(lines, std::max(startOffset, endOffset));
  PlaceCaretAt(OffsetOf(lines, start));
  if (start == end) return false;
  FMemo->PlaceCaret(end);
  FMemo->ExtendSelection();
  return true;
}

QString TMemoAccessible::text(int startOffset, int endOffset) const {
  const TztMemoStrings& lines = FMemo->Lines();
  startOffset = std::max(startOffset, 0);
  endOffset = std::min(endOffset, TextLength(lines));
  if (startOffset >= endOffset) return {};
  QString out;
  out.reserve(endOffset - startOffset);
  const TTextPos pos = PosAt(lines, startOffset);
  int remaining = endOffset - startOffset;
  for (int line = pos.Line, col = pos.Col; remaining > 0; ++line, col = 0) {
    const std::string& text = lines[line];
    const int take = std::min(remaining, Length(text) - col);
    out += ToQString(
        std::string_view(text).substr(static_cast<size_t>(col), static_cast<size_t>(take)));
    remaining -= take;
    if (remaining > 0) {
      out += QLatin1Char('\n');
      --remaining;
    }
  }
  return out;
}

int TMemoAccessible::characterCount() const {
  return TextLength(FMemo->Lines());
}

QString TMemoAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const {
  return Segment(TSide::Before, offset, boundaryType, startOffset, endOffset);
}

QString TMemoAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
  return Segment(TSide::After, offset, boundaryType, startOffset, endOffset);
}

QString TMemoAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                      int* startOffset, int* endOffset) const {
  return Segment(TSide::At, offset, boundaryType, startOffset, endOffset);
}

// Offset -1 stands for the end of the text; an offset outside the text finds
// nothing.
QString TMemoAccessible::Segment(TSide side, int offset, QAccessible::TextBoundaryType boundaryType,
                                 int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = -1;
  const int length = characterCount();
  if (offset == -1) offset = length;
  if (offset < 0 || offset > length) return {};
  switch (boundaryType) {
    case QAccessible::CharBoundary:
      return CharSegment(side, offset, startOffset, endOffset);
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
      return LineSegment(side, offset, startOffset, endOffset);
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary:
      return TextSegment(side, offset, boundaryType, startOffset, endOffset);
    case QAccessible::NoBoundary:
      if (side != TSide::At) return {};
      *startOffset = 0;
      *endOffset = length;
      return text(0, length);
  }
  return {};
}

// A line with the break that ends it; every line is a paragraph too.
QString TMemoAccessible::LineSegment(TSide side, int offset, int* startOffset,
                                     int* endOffset) const {
  const TztMemoStrings& lines = FMemo->Lines();
  int line = PosAt(lines, offset).Line;
  if (side == TSide::Before) --line;
  if (side == TSide::After) ++line;
  if (line < 0 || line >= lines.Count()) return {};
  *startOffset = LineStart(lines, line);
  *endOffset = *startOffset + Length(lines[line]) + (line + 1 < lines.Count() ? 1 : 0);
  return text(*startOffset, *endOffset);
}

QString TMemoAccessible::CharSegment(TSide side, int offset, int* startOffset,
                                     int* endOffset) const {
  if (side == TSide::Before) --offset;
  if (side == TSide::After) ++offset;
  if (offset < 0 || offset >= characterCount()) return {};
  *startOffset = offset;
  *endOffset = offset + 1;
  return text(offset, offset + 1);
}

// A line break always ends a word and a sentence, so a window of whole lines
// segments exactly as the whole text does; only an answer that reaches the
// window's edge may go on beyond it.
QString TMemoAccessible::TextSegment(TSide side, int offset,
                                     QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                     int* endOffset) const {
  // Qt's search for the sentence at the very end of a text never returns; the
  // sentence that ends there is the one of the last character.
  if (side == TSide::At && boundaryType == QAccessible::SentenceBoundary && offset > 0 &&
      offset == characterCount())
    --offset;
  const TztMemoStrings& lines = FMemo->Lines();
  const int lastLine = lines.Count() - 1;
  const int line = PosAt(lines, offset).Line;
  for (int reach = 1;; reach *= 2) {
    const int first = std::max(0, line - reach);
    const int last = std::min(lastLine, line + reach);
    const bool cutAtStart = first > 0;
    const bool cutAtEnd = last < lastLine;
    const int base = LineStart(lines, first);
    const TTextWindow window(JoinLines(lines, first, last, cutAtEnd));
    int start = -1;
    int end = -1;
    QString found;
    if (side == TSide::Before)
      found = window.textBeforeOffset(offset - base, boundaryType, &start, &end);
    else if (side == TSide::After)
      found = window.textAfterOffset(offset - base, boundaryType, &start, &end);
    else
      found = window.textAtOffset(offset - base, boundaryType, &start, &end);
    const bool open =
        start < 0 ? (side == TSide::Before && cutAtStart) || (side == TSide::After && cutAtEnd)
                  : (cutAtStart && start == 0) || (cutAtEnd && end >= window.characterCount());
    if (!open) {
      *startOffset = start < 0 ? start : start + base;
      *endOffset = end < 0 ? end : end + base;
      return found;
    }
  }
}

QRect TMemoAccessible::characterRect(int offset) const {
  if (offset < 0 || offset > characterCount()) return {};
  const TTextPos pos = PosAt(FMemo->Lines(), offset);
  const QRect area = FMemo->TextRect();
  const QPoint topLeft(area.left() + (pos.Col - FMemo->LeftCol()) * FMemo->CharWidth(),
                       area.top() + (pos.Line - FMemo->TopLine()) * FMemo->LineHeight());
  return {FMemo->mapToGlobal(topLeft), QSize(FMemo->CharWidth(), FMemo->LineHeight())};
}

// A point right of a line's end finds the end of that line; a point outside
// the text area or below the last line finds nothing.
int TMemoAccessible::offsetAtPoint(const QPoint& point) const {
  const QPoint local = FMemo->mapFromGlobal(point);
  if (!FMemo->TextRect().contains(local)) return -1;
  const TTextPos cell = FMemo->CellAt(local);
  if (cell.Line >= FMemo->Lines().Count()) return -1;
  return OffsetOf(FMemo->Lines(), cell);
}

void TMemoAccessible::scrollToSubstring(int startIndex, int endIndex) {
  const TztMemoStrings& lines = FMemo->Lines();
  const TTextPos start = PosAt(lines, std::min(startIndex, endIndex));
  const TTextPos end = PosAt(lines, std::max(startIndex, endIndex));
  const int bottom = FMemo->TopLine() + FMemo->VisibleLines() - 1;
  if (start.Line < FMemo->TopLine())
    FMemo->ScrollBy(TScrollBarKind::Vertical, start.Line - FMemo->TopLine());
  else if (end.Line > bottom)
    FMemo->ScrollBy(TScrollBarKind::Vertical,
                    std::min(end.Line - bottom, start.Line - FMemo->TopLine()));
  const int right = FMemo->LeftCol() + FMemo->VisibleCols() - 1;
  if (start.Col < FMemo->LeftCol())
    FMemo->ScrollBy(TScrollBarKind::Horizontal, start.Col - FMemo->LeftCol());
  else if (end.Col > right)
    FMemo->ScrollBy(TScrollBarKind::Horizontal,
                    std::min(end.Col - right, start.Col - FMemo->LeftCol()));
}

// The text carries no attributes for assistive technologies.
QString TMemoAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = offset;
  return {};
}

void TMemoAccessible::deleteText(int startOffset, int endOffset) {
  if (TakesEdits() && SelectRange(startOffset, endOffset)) FMemo->DeleteSelection(true);
}

void TMemoAccessible::insertText(int offset, const QString& text) {
  if (!TakesEdits()) return;
  PlaceCaretAt(offset);
  FMemo->InsertText(CoreText(text));
}

void TMemoAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
  if (!TakesEdits()) return;
  SelectRange(startOffset, endOffset);
  FMemo->InsertText(CoreText(text));
}

void TMemoAccessible::LinesChanged(int first, int last) {
  if (!FTracking) return;
  first = std::max(first, 0);
  if (FDirtyFirst < 0) {
    FDirtyFirst = first;
    FDirtyLast = last;
    FDirtyToEnd = last < first;
  } else {
    FDirtyFirst = std::min(FDirtyFirst, first);
    if (last < first)
      FDirtyToEnd = true;
    else
      FDirtyLast = std::max(FDirtyLast, last);
  }
  ScheduleFlush();
}

void TMemoAccessible::CursorChanged() {
  if (FTracking) ScheduleFlush();
}

void TMemoAccessible::ActiveChanged(bool active) {
  if (active == FTracking) return;
  if (active) {
    StartTracking();
    return;
  }
  FTracking = false;
  FTold = {};
  FDirtyFirst = -1;
  FDirtyToEnd = false;
}

void TMemoAccessible::StartTracking() {
  FTracking = true;
  FTold = FMemo->Lines().Strings();
  FCaretTold = CaretOffset();
  FSelectionTold = SelectionOffsets();
  FReadOnlyTold = ReadOnly();
  FDirtyFirst = -1;
  FDirtyToEnd = false;
}

// The run is queued on the memo, so it is dropped with the memo.
void TMemoAccessible::ScheduleFlush() {
  if (FFlushPending) return;
  FFlushPending = true;
  const TztCustomMemo* memo = FMemo;
  QMetaObject::invokeMethod(
      FMemo,
      [memo] {
        if (TMemoAccessible* iface = Find(memo)) iface->Flush();
      },
      Qt::QueuedConnection);
}

void TMemoAccessible::Flush() {
  FFlushPending = false;
  if (!FTracking) return;
  SendTextChange();
  const int caret = CaretOffset();
  if (caret != FCaretTold) {
    FCaretTold = caret;
    Send(QAccessibleTextCursorEvent(FMemo, caret));
  }
  const std::pair<int, int> selection = SelectionOffsets();
  if (selection != FSelectionTold) {
    FSelectionTold = selection;
    const bool none = selection.first < 0;
    QAccessibleTextSelectionEvent event(FMemo, none ? caret : selection.first,
                                        none ? caret : selection.second);
    event.setCursorPosition(caret);
    Send(std::move(event));
  }
  const bool readOnly = ReadOnly();
  if (readOnly != FReadOnlyTold) {
    FReadOnlyTold = readOnly;
    QAccessible::State changed;
    changed.readOnly = true;
    changed.editable = true;
    Send(QAccessibleStateChangeEvent(FMemo, changed));
  }
}

// The changed lines lie between the longest run of equal lines from the first
// noted line on and the longest run of equal lines at the end (or after the
// last noted line when the number of lines stayed). Within them each line is
// taken with its break, so that the text seen ends in one break more than it
// has; a change that reaches that last break is told one character earlier,
// with the break in front.
void TMemoAccessible::SendTextChange() {
  if (FDirtyFirst < 0) return;
  const TztMemoStrings& lines = FMemo->Lines();
  const int oldCount = static_cast<int>(FTold.size());
  const int newCount = lines.Count();
  const bool toEnd = FDirtyToEnd || oldCount != newCount;
  int oldEnd = toEnd ? oldCount : std::min(FDirtyLast + 1, oldCount);
  int newEnd = toEnd ? newCount : oldEnd;
  int first = std::min({FDirtyFirst, oldEnd, newEnd});
  FDirtyFirst = -1;
  FDirtyToEnd = false;
  while (first < oldEnd && first < newEnd && FTold[first] == lines[first]) ++first;
  while (oldEnd > first && newEnd > first && FTold[oldEnd - 1] == lines[newEnd - 1]) {
    --oldEnd;
    --newEnd;
  }
  if (first == oldEnd && first == newEnd) return;

  std::string removed;
  for (int line = first; line < oldEnd; ++line) removed += FTold[line] + '\n';
  std::string inserted;
  for (int line = first; line < newEnd; ++line) inserted += lines[line] + '\n';
  const size_t shorter = std::min(removed.size(), inserted.size());
  size_t head = 0;
  while (head < shorter && removed[head] == inserted[head]) ++head;
  size_t tail = 0;
  while (tail < shorter - head &&
         removed[removed.size() - 1 - tail] == inserted[inserted.size() - 1 - tail])
    ++tail;
  int position = LineStart(lines, first) + static_cast<int>(head);
  removed = removed.substr(head, removed.size() - head - tail);
  inserted = inserted.substr(head, inserted.size() - head - tail);
  if (oldEnd == oldCount && tail == 0) {
    --position;
    for (std::string* text : {&removed, &inserted})
      if (!text->empty()) *text = '\n' + text->substr(0, text->size() - 1);
  }

  std::vector<std::string> changed;
  for (int line = first; line < newEnd; ++line) changed.push_back(lines[line]);
  FTold.erase(FTold.begin() + first, FTold.begin() + oldEnd);
  FTold.insert(FTold.begin() + first, changed.begin(), changed.end());
  if (removed.empty())
    Send(QAccessibleTextInsertEvent(FMemo, position, ToQString(inserted)));
  else if (inserted.empty())
    Send(QAccessibleTextRemoveEvent(FMemo, position, ToQString(removed)));
  else
    Send(QAccessibleTextUpdateEvent(FMemo, position, ToQString(removed), ToQString(inserted)));
}
