/*
 * Joins the text-editing core to a Qt widget: key, mouse and wheel events become caret moves,
 * selections and edits, and the core's change notices come back as repaints, scroll bar updates
 * and owner callbacks. The view is a grid of equal cells; FTopLine and FLeftCol name its first
 * visible cell, and FLineHeight and FCharWidth its cell size. FCaretDrawn holds the caret's last
 * known rectangle so that its old pixels can be cleared, and code that moves the view or the caret
 * must refresh it. Changes of size, font, gutter or bars run in one order: scroll bars, caret
 * visibility, repaint.
 */
#include "editor/ztMemo.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "editor/MemoAccessible.h"
#include "editor/MemoErrors.h"
#include "editor/MemoPainter.h"
#include "platform/gui/QtText.h"

namespace {

constexpr int kBar = TztIntScrollBar::kThickness;

// A fixed-pitch face with Courier metrics, or the system's fixed font.
QFont DefaultFont() {
  QFont font("Liberation Mono", 10);
  // Qt silently substitutes a missing font, so the family actually found is compared with the one
  // asked for.
  if (QFontInfo(font).family() != font.family()) {
    font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
  }
  return font;
}

// Lines scrolled per wheel notch: the system setting, 3 when it is out of range.
int WheelLines() {
  // The static is filled on the first call; a later change of the system setting has no effect
  // until the program restarts.
  static const int lines = [] {
    const int setting = QApplication::wheelScrollLines();
    return setting < 0 || setting > 100 ? 3 : setting;
  }();
  return lines;
}

// Characters that belong to a word for double-click selection.
bool IsWordChar(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  // The ranges leave out '_', so it counts as part of a word, as do digits and the bytes above
  // 0x7F, Cyrillic letters among them.
  return !((u >= ' ' && u <= '/') || (u >= ':' && u <= '@') || (u >= '[' && u <= '^') ||
           (u >= '{' && u <= '}'));
}

// The characters a key press types: Windows-1251 text, or the control
// characters of Enter, Backspace, Tab, Escape, Ctrl+Backspace and Ctrl+letter.
std::string CharactersOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers mods = event.modifiers();
  const bool ctrl = mods.testFlag(Qt::ControlModifier);
  const bool alt = mods.testFlag(Qt::AltModifier);
  const int key = event.key();
  if (ctrl && !alt) {
    // The letter's place in the alphabet is its code: Ctrl+C gives 3, Ctrl+V 22, Ctrl+X 24 and
    // Ctrl+Y 25, the values CharacterKey tests for.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
      return std::string(1, static_cast<char>(key - Qt::Key_A + 1));
    return key == Qt::Key_Backspace ? std::string(1, '\x7F') : std::string();
  }
  if (alt) return {};
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return "\r";
    case Qt::Key_Backspace:
      return "\b";
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return "\t";
    case Qt::Key_Escape:
      return "\x1B";
    // Delete types nothing because NavigationKey already acts on it; a '\x7F' here would mean
    // Ctrl+Backspace to CharacterKey.
    case Qt::Key_Delete:
      return {};
    default:
      break;
  }
  std::string typed;
  for (const char c : FromQString(event.text()))
    if (static_cast<unsigned char>(c) >= 32 && c != '\x7F') typed += c;
  return typed;
}

// Whether the control handles a key itself rather than leaving it to shortcuts.
bool TakesKey(const QKeyEvent& event) {
  const Qt::KeyboardModifiers mods = event.modifiers();
  const int key = event.key();
  if (mods.testFlag(Qt::AltModifier)) return false;
  // Without Ctrl or Alt the editor claims every key but Escape and the function keys. With Ctrl it
  // claims just the keys listed below, so other combinations can still trigger shortcuts.
  if (!mods.testFlag(Qt::ControlModifier))
    return key != Qt::Key_Escape && !(key >= Qt::Key_F1 && key <= Qt::Key_F35);
  switch (key) {
    case Qt::Key_C:
    case Qt::Key_V:
    case Qt::Key_X:
    case Qt::Key_Y:
    case Qt::Key_Insert:
    case Qt::Key_Backspace:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return true;
    default:
      return false;
  }
}

// The text with every kind of line break turned into CR LF.
std::string WithCrLf(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      out += "\r\n";
      // The LF of a CR LF pair is skipped, otherwise one break would become two: "a\nb\r\nc" gives
      // "a\r\nb\r\nc".
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

TztCustomMemo::TztCustomMemo(QWidget* parent)
    : TztScrollableObject(parent),
      FVScroll(*this, TScrollBarKind::Vertical),
      FHScroll(*this, TScrollBarKind::Horizontal) {
  FGutter.Color = palette().color(QPalette::Button);
  // Style 0 is the plain text style that ApplyFont, SetFontColor and SetBkColor change by index,
  // so it must be added before the ApplyFont call below.
  FStyles.AddStyle(Qt::black, Qt::white, {});
  // Qt does not erase the background under this attribute, so painting has to cover the whole
  // exposed area.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::IBeamCursor);
  // Move events are needed with no button pressed too, since mouseMoveEvent chooses the cursor
  // shape.
  setMouseTracking(true);
  resize(100, 40);
  connect(&FBlinkTimer, &QTimer::timeout, this, [this] {
    FBlinkOn = !FBlinkOn;
    update(CaretRect());
  });
  ApplyFont(DefaultFont());
}

TztCustomMemo::~TztCustomMemo() = default;

void TztCustomMemo::SetGutterColor(const QColor& color) {
  FGutter.Color = color;
  update();
}

void TztCustomMemo::SetGutterWidth(int width) {
  FGutter.Width = std::max(width, 0);
  UpdateScrollBars();
  KeepCaretVisible();
  ViewChanged();
}

void TztCustomMemo::SetScrollBars(TScrollStyle bars) {
  FScrollBars = bars;
  UpdateScrollBars();
  KeepCaretVisible();
  ViewChanged();
}

void TztCustomMemo::SetFont(const QFont& font) {
  const QFontMetrics metrics(font);
  // A wide and a narrow letter of equal width stand for a fixed pitch, which the cell arithmetic
  // relies on. The exception leaves before anything is changed, so the old font stays in use.
  if (metrics.horizontalAdvance(QLatin1Char('W')) != metrics.horizontalAdvance(QLatin1Char('i')))
    throw EztAbort::MonospaceRequired();
  ApplyFont(font);
}

void TztCustomMemo::ApplyFont(const QFont& font) {
  const QFontMetrics metrics(font);
  FFont = font;
  // At least 1, because columns are computed by dividing by this width.
  FCharWidth = std::max(1, metrics.horizontalAdvance(QLatin1Char('W')));
  FLineHeight = metrics.height() + 1;
  FStyles.SetFontStyle(0, FontStyleOf(font));
  UpdateScrollBars();
  KeepCaretVisible();
  ViewChanged();
}

void TztCustomMemo::SetFontColor(const QColor& color) {
  FStyles.SetTextColor(0, color);
  update();
}

void TztCustomMemo::SetBkColor(const QColor& color) {
  FStyles.SetBkColor(0, color);
  update();
}

void TztCustomMemo::SetSelColor(const QColor& color) {
  FSelColor = color;
  update();
}

void TztCustomMemo::SetSelBkColor(const QColor& color) {
  FSelBkColor = color;
  update();
}

void TztCustomMemo::SetHiddenCaret(bool hidden) {
  FHiddenCaret = hidden;
  update(CaretRect());
}

QRect TztCustomMemo::TextRect() const {
  // A gutter narrower than 3 pixels takes no room from the text. The sizes below are held at 0 or
  // more for a widget smaller than its frame and bars.
  const int left = (FGutter.Width >= 3 ? FGutter.Width + kFrame : kFrame) + kTextMargin;
  const int right = width() - kFrame - (HasVertScrollBar() ? kBar : 0);
  const int bottom = height() - kFrame - (HasHorzScrollBar() ? kBar : 0);
  return {left, kFrame, std::max(0, right - left), std::max(0, bottom - kFrame)};
}

int TztCustomMemo::VisibleLines() const {
  // Only rows that fit completely count: a height of 161 with 16-pixel rows gives 160 / 16 = 10.
  // The result is at least 1, so FTopLine + VisibleLines() - 1 is never above the first row.
  return std::max(1, (TextRect().height() - 1) / FLineHeight);
}

int TztCustomMemo::VisibleCols() const {
  return std::max(1, (TextRect().width() - 1) / FCharWidth);
}

TTextPos TztCustomMemo::CellAt(QPoint point) const {
  const QRect text = TextRect();
  // A point left of or above the text falls into the first visible column or row. There is no
  // upper limit here, so the cell may lie past the end of the line or of the text.
  return {FLeftCol + std::max(0, point.x() - text.left()) / FCharWidth,
          FTopLine + std::max(0, point.y() - text.top()) / FLineHeight};
}

QRect TztCustomMemo::CaretRect() const {
  const QRect text = TextRect();
  // The caret is two pixels wide and leaves one pixel free at the top and bottom of its row. The
  // rectangle lies outside the text area when the caret is scrolled out of view.
  return {text.left() + (CaretCol() - FLeftCol) * FCharWidth,
          text.top() + (CaretLine() - FTopLine) * FLineHeight + 1, 2, FLineHeight - 2};
}

bool TztCustomMemo::CaretVisible() const {
  return FCaretShown && FBlinkOn && !FHiddenCaret && hasFocus();
}

bool TztCustomMemo::HasVertScrollBar() const {
  return FScrollBars == TScrollStyle::ssVertical || FScrollBars == TScrollStyle::ssBoth;
}

bool TztCustomMemo::HasHorzScrollBar() const {
  return FScrollBars == TScrollStyle::ssHorizontal || FScrollBars == TScrollStyle::ssBoth;
}

void TztCustomMemo::KeepCaretVisible() {
  bool changed = false;
  const int col = CaretCol();
  const int lastCol = FLeftCol + VisibleCols() - 1;
  if (col < FLeftCol) {
    // Going left, two more columns are uncovered: a caret at column 10 puts column 8 first.
    FLeftCol = std::max(0, col - 2);
    changed = true;
  } else if (col > lastCol) {
    // Without a bar to scroll back with, strict mode scrolls no further than
    // needed: the caret stays in the last visible column.
    const bool strict = FScrollMode == TScrollMode::smStrict && !HasHorzScrollBar();
    // With columns 0 to 79 visible and the caret at 80, the view moves by 1 + 2 = 3 columns, or by
    // 1 in the strict case.
    FLeftCol += col - lastCol + (strict ? 0 : 2);
    changed = true;
  }
  const int line = CaretLine();
  const int lastLine = FTopLine + VisibleLines() - 1;
  if (line < FTopLine) {
    FTopLine = line;
    changed = true;
  } else if (line > lastLine) {
    FTopLine += line - lastLine;
    changed = true;
  }
  if (changed) ViewChanged();
}

void TztCustomMemo::UpdateScrollBars() {
  const QRect text = TextRect();
  const bool vertical = HasVertScrollBar();
  const bool horizontal = HasHorzScrollBar();
  FVScroll.SetField(TScrollBarField::Left, text.left() + text.width());
  FVScroll.SetField(TScrollBarField::Top, text.top());
  FVScroll.SetField(TScrollBarField::Width, vertical ? kBar : 0);
  FVScroll.SetField(TScrollBarField::Height, vertical ? text.height() : 0);
  FHScroll.SetField(TScrollBarField::Left, kFrame);
  FHScroll.SetField(TScrollBarField::Top, text.top() + text.height());
  FHScroll.SetField(TScrollBarField::Width,
                    horizontal ? std::max(0, width() - 2 * kFrame - (vertical ? kBar : 0)) : 0);
  FHScroll.SetField(TScrollBarField::Height, horizontal ? kBar : 0);
  // Runs even without a vertical bar, because it also corrects FTopLine; the horizontal range
  // matters only when its bar exists.
  UpdateVertRange();
  if (horizontal) UpdateHorzRange();
}

// The vertical range: a view scrolled past the end of a shortened text is
// pulled back so that no empty rows remain below it.
void TztCustomMemo::UpdateVertRange() {
  const int count = Lines().Count();
  const int maximum = std::max(0, count - VisibleLines());
  if (FTopLine > maximum) {
    FTopLine = maximum;
    ViewChanged();
  }
  FVScroll.SetField(TScrollBarField::Total, count);
  FVScroll.SetField(TScrollBarField::Maximum, maximum);
  FVScroll.SetField(TScrollBarField::Position, FTopLine);
}

// The horizontal range reaches two blank columns past the longest line.
void TztCustomMemo::UpdateHorzRange() {
  const int longest = Lines().MaxLength();
  const int visible = VisibleCols();
  const int lastCol = FLeftCol + visible - 1;
  // With 80 visible columns and a longest line of 100, the view at column 0 gives 100 - 79 + 2 =
  // 23. A view already further right raises the maximum to its own position: at column 30 the last
  // column is 109, and 100 - 79 + 9 = 30. So the maximum never drops below FLeftCol.
  const int maximum = std::max(0, longest - (visible - 1) + std::max(2, lastCol - longest));
  if (maximum == 0 && FHScroll.Field(TScrollBarField::Maximum) != 0 && FLeftCol != 0) {
    FLeftCol = 0;
    ViewChanged();
  }
  FHScroll.SetField(TScrollBarField::Total, longest);
  FHScroll.SetField(TScrollBarField::Maximum, maximum);
  FHScroll.SetField(TScrollBarField::Position, FLeftCol);
}

void TztCustomMemo::ScrollBy(TScrollBarKind bar, int delta) {
  // Brings the ranges up to date first, since the horizontal branch reads its limit from the bar.
  UpdateScrollBars();
  const QRect text = TextRect();
  if (bar == TScrollBarKind::Vertical) {
    const int top = std::clamp(FTopLine + delta, 0, std::max(0, Lines().Count() - VisibleLines()));
    if (top == FTopLine) return;
    const int moved = top - FTopLine;
    const QRect caret = FCaretDrawn;
    FTopLine = top;
    // The pixels already drawn are shifted, gutter included, and Qt repaints just the strip that
    // becomes exposed. Scrolling down by 3 lines moves them up by 3 row heights.
    scroll(0, -moved * FLineHeight,
           QRect(kFrame, text.top(), text.right() + 1 - kFrame, text.height()));
    // The caret is not part of the text: clear it where its pixels went and
    // draw it where it now stands.
    update(caret.translated(0, -moved * FLineHeight));
    FCaretDrawn = CaretRect();
    update(FCaretDrawn);
    // A caret left behind is moved to the nearest visible row; otherwise the next KeepCaretVisible
    // would scroll the view back to it.
    const int lastLine = FTopLine + VisibleLines() - 1;
    if (CaretLine() < FTopLine)
      SetCaretLine(FTopLine);
    else if (CaretLine() > lastLine)
      SetCaretLine(lastLine);
  } else {
    // Without a horizontal bar the limit is 0, so the only possible move is back to column 0.
    const int maximum = HasHorzScrollBar() ? FHScroll.Field(TScrollBarField::Maximum) : 0;
    const int left = std::clamp(FLeftCol + delta, 0, maximum);
    if (left == FLeftCol) return;
    const int moved = left - FLeftCol;
    const QRect caret = FCaretDrawn;
    FLeftCol = left;
    scroll(-moved * FCharWidth, 0, text);
    update(caret.translated(-moved * FCharWidth, 0));
    FCaretDrawn = CaretRect();
    update(FCaretDrawn);
    const int lastCol = FLeftCol + VisibleCols() - 1;
    if (CaretCol() < FLeftCol)
      SetCaretCol(FLeftCol);
    else if (CaretCol() > lastCol)
      SetCaretCol(lastCol);
  }
  // Repeated so that the bars receive the new position.
  UpdateScrollBars();
}

void TztCustomMemo::ScrollPage(TScrollBarKind bar, int pages) {
  const QRect text = TextRect();
  const int page = bar == TScrollBarKind::Vertical ? (text.height() - 1) / FLineHeight
                                                   : (text.width() - 1) / FCharWidth;
  ScrollBy(bar, pages * std::max(page, 1));
}

void TztCustomMemo::CopyToClipboard() {
  QGuiApplication::clipboard()->setText(ToQString(SelText()));
}

void TztCustomMemo::CutToClipboard() {
  // The copy has to come first, while the selected text still exists.
  CopyToClipboard();
  DeleteSelection(true);
}

void TztCustomMemo::PasteFromClipboard() {
  const std::string text = FromQString(QGuiApplication::clipboard()->text());
  // An empty clipboard, or one without text, changes nothing. Breaks are unified because text from
  // other programs may use LF alone.
  if (!text.empty()) InsertText(WithCrLf(text));
}

void TztCustomMemo::GetLineAttrs(int line, std::string& attrs) {
  if (OnGetLineAttrs) OnGetLineAttrs(this, line, attrs);
}

void TztCustomMemo::KeyDown(int& key, Qt::KeyboardModifiers shift) {
  if (OnKeyDown) OnKeyDown(this, key, shift);
  // OnKeyDown may change the key, or set it to 0 to suppress the navigation that would follow.
  if (key != 0) NavigationKey(key, shift);
}

void TztCustomMemo::KeyPress(char& key) {
  if (OnKeyPress) OnKeyPress(this, key);
  if (key != 0) CharacterKey(key);
}

void TztCustomMemo::BeginMove(bool shift) {
  // When a Shift move starts with the caret away from the anchor, the old selection is dropped
  // first, so the move does not extend it.
  if (shift && Caret() != Anchor()) CollapseSelection();
}

void TztCustomMemo::EndMove(bool shift) {
  if (shift)
    ExtendSelection();
  else
    CollapseSelection();
}

void TztCustomMemo::NavigationKey(int key, Qt::KeyboardModifiers mods) {
  const bool shift = mods.testFlag(Qt::ShiftModifier);
  const bool ctrl = mods.testFlag(Qt::ControlModifier);
  // One row less than the view, so that a page step keeps a line of context: 30 visible rows move
  // the caret by 29.
  const int page = std::max(1, VisibleLines() - 1);
  // Every caret movement below runs between BeginMove and EndMove, which decide from Shift whether
  // the selection grows or collapses.
  const auto move = [&](auto action) {
    BeginMove(shift);
    action();
    EndMove(shift);
  };
  switch (key) {
    case Qt::Key_Left:
      move([&] { ctrl ? PlaceCaret(WordLeftPos()) : SetCaretCol(CaretCol() - 1); });
      break;
    case Qt::Key_Right:
      move([&] { ctrl ? PlaceCaret(WordRightPos()) : SetCaretCol(CaretCol() + 1); });
      break;
    case Qt::Key_Up:
      if (!ctrl) move([&] { SetCaretLine(CaretLine() - 1); });
      break;
    case Qt::Key_Down:
      if (!ctrl) move([&] { SetCaretLine(CaretLine() + 1); });
      break;
    case Qt::Key_Home:
      move([&] {
        SetCaretCol(0);
        // Column 0 of the text is brought into view even when the caret was already there and did
        // not move.
        if (FLeftCol != 0) {
          FLeftCol = 0;
          UpdateScrollBars();
          ViewChanged();
        }
      });
      break;
    case Qt::Key_End:
      move([&] { EndKey(shift); });
      break;
    case Qt::Key_PageUp:
      move([&] { ctrl ? PlaceCaret({0, 0}) : SetCaretLine(CaretLine() - page); });
      break;
    case Qt::Key_PageDown:
      move([&] { ctrl ? CaretToTextEnd() : SetCaretLine(CaretLine() + page); });
      break;
    case Qt::Key_Insert:
      // Pasting needs a writable text, while copying with Ctrl+Insert also works in read-only
      // mode.
      if (shift && !FReadOnly)
        PasteFromClipboard();
      else if (ctrl)
        CopyToClipboard();
      break;
    case Qt::Key_Delete:
      if (FReadOnly) break;
      if (shift)
        CutToClipboard();
      else if (DelErase() && HasSelection())
        DeleteSelection(true);
      else
        DeleteChar();
      break;
    default:
      break;
  }
}

// End: to the end of the line's text; blanks right of the caret go, and
// without Shift the whole line is right-trimmed first.
void TztCustomMemo::EndKey(bool shift) {
  const int line = CaretLine();
  const std::string& text = Lines()[line];
  // With Shift, blanks up to the caret are kept. For "ab" and four blanks with the caret at 4,
  // Shift+End leaves four characters, and End alone leaves two.
  const size_t keep = shift ? static_cast<size_t>(CaretCol()) : 0;
  size_t end = text.find_last_not_of(' ');
  // A line of blanks alone gives npos, which counts as a text length of 0.
  end = end == std::string::npos ? 0 : end + 1;
  end = std::max(end, std::min(keep, text.size()));
  if (end != text.size()) {
    Lines().Put(line, text.substr(0, end));
    LineChanged(line);
  }
  SetCaretCol(static_cast<int>(end));
}

void TztCustomMemo::CharacterKey(char key) {
  // Read-only mode lets only Ctrl+C through, before any editing key is looked at.
  if (FReadOnly) {
    if (key == 3) CopyToClipboard();
    return;
  }
  switch (key) {
    case '\r':
      NewLine();
      return;
    case '\b':
      Backspace();
      return;
    case '\x7F':
      DeleteWordLeft();
      return;
    case 3:
      CopyToClipboard();
      return;
    case 22:
      PasteFromClipboard();
      return;
    case 24:
      CutToClipboard();
      return;
    case 25:
      DeleteLine(CaretLine());
      return;
    default:
      break;
  }
  // Remaining control codes, such as 27 from Escape, are dropped; Tab is text. The cast matters
  // where char is signed: Cyrillic bytes would be negative there and be dropped as well.
  if (key != '\t' && static_cast<unsigned char>(key) < 32) return;
  if (DelErase() && HasSelection()) DeleteSelection(true);
  InsertChar(key);
}

bool TztCustomMemo::SelectWordAt(TTextPos cell) {
  // The line comes from the caret, not from the cell, so the caller must place the caret on the
  // clicked cell first.
  const std::string& text = Lines()[CaretLine()];
  const int length = static_cast<int>(text.size());
  if (cell.Col >= length || text[static_cast<size_t>(cell.Col)] == ' ') return false;
  int start = cell.Col;
  while (start > 0 && IsWordChar(text[static_cast<size_t>(start - 1)])) --start;
  int end = cell.Col;
  while (end < length && IsWordChar(text[static_cast<size_t>(end)])) ++end;
  // A separator with no word before it selects nothing. One directly after a word selects that
  // word: in "foo;" a click on ';' gives start 0 and end 3.
  if (start == end) return false;
  // The selection is collapsed at the word's start and extended from its end, so the caret
  // finishes behind the word.
  PlaceCaret({start, CaretLine()});
  CollapseSelection();
  PlaceCaret({end, CaretLine()});
  ExtendSelection();
  return true;
}

void TztCustomMemo::LinesChanged(int first, int last) {
  // The core handles the change first, so the accessibility notice, the repaint and the owner's
  // OnChange come after its work is done.
  TztMemoCore::LinesChanged(first, last);
  MemoAccessibleLinesChanged(*this, first, last);
  update(RowsRect(first, last));
  UpdateScrollBars();
  if (OnChange) OnChange(this);
}

void TztCustomMemo::LineChanged(int line) {
  TztMemoCore::LineChanged(line);
  MemoAccessibleLinesChanged(*this, line, line);
  update(RowsRect(line, line));
}

void TztCustomMemo::SelectionChanged() {
  MemoAccessibleCursorChanged(*this);
  if (OnSelectionChange) OnSelectionChange(this);
}

void TztCustomMemo::StatusChanged() {
  if (OnStatusChange) OnStatusChange(this);
}

void TztCustomMemo::CaretMoved() {
  MemoAccessibleCursorChanged(*this);
  // The old caret area is marked for repaint before KeepCaretVisible and the assignment below can
  // overwrite FCaretDrawn.
  update(FCaretDrawn);
  KeepCaretVisible();
  UpdateScrollBars();
  FCaretDrawn = CaretRect();
  RestartBlink();
}

void TztCustomMemo::RepaintLines(int first, int last) {
  update(RowsRect(first, last));
}

void TztCustomMemo::DoMoveCursor() {
  if (OnMoveCursor) OnMoveCursor(this);
}

void TztCustomMemo::UndoChanged(bool canUndo, bool canRedo) {
  if (OnUndoChange) OnUndoChange(this, canUndo, canRedo);
}

void TztCustomMemo::TakeFocus() {
  setFocus();
}

void TztCustomMemo::ViewChanged() {
  update();
  FCaretDrawn = CaretRect();
}

QRect TztCustomMemo::RowsRect(int first, int last) const {
  const QRect text = TextRect();
  // QRect::right() and bottom() name the last pixel inside, hence the + 1 here and below.
  const QRect area(kFrame, text.top(), text.right() + 1 - kFrame, text.height());
  const int top = text.top() + (first - FTopLine) * FLineHeight;
  const int bottom =
      last < first ? area.bottom() + 1 : text.top() + (last + 1 - FTopLine) * FLineHeight;
  return QRect(area.left(), top, area.width(), bottom - top).intersected(area);
}

void TztCustomMemo::RestartBlink() {
  // The caret shows at once after each move instead of staying in a dark phase.
  FBlinkOn = true;
  const int flash = QApplication::cursorFlashTime();
  // The flash time covers a full on-and-off cycle, so 1000 ms toggles every 500 ms. With a value
  // of 0 or less the timer stops and the caret stays lit.
  if (FCaretShown && flash > 0)
    FBlinkTimer.start(flash / 2);
  else
    FBlinkTimer.stop();
  update(CaretRect());
}

bool TztCustomMemo::event(QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Tab is taken here because QWidget::event would use it to move the focus before keyPressEvent
    // sees it.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
      keyPressEvent(key);
      return true;
    }
  } else if (event->type() == QEvent::ShortcutOverride) {
    // Accepting the override tells Qt to deliver the key as an ordinary key press instead of
    // running a matching shortcut.
    if (TakesKey(*static_cast<QKeyEvent*>(event))) {
      event->accept();
      return true;
    }
  }
  return TztScrollableObject::event(event);
}

void TztCustomMemo::keyPressEvent(QKeyEvent* event) {
  int key = event->key();
  KeyDown(key, event->modifiers());
  // The characters come from the event, not from key, so a key zeroed in OnKeyDown still types its
  // characters; only OnKeyPress can stop those.
  for (char c : CharactersOf(*event)) KeyPress(c);
  event->accept();
}

void TztCustomMemo::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  if (event->button() != Qt::LeftButton) return;
  const QPoint point = event->position().toPoint();
  const Qt::KeyboardModifiers mods = event->modifiers();
  // The scroll bars are offered the press first, then the gutter, then the text; whichever takes
  // it ends the handling.
  if (FVScroll.MouseDown(event->button(), mods, point) ||
      FHScroll.MouseDown(event->button(), mods, point))
    return;
  const QRect text = TextRect();
  if (FGutter.Width > 1 && point.x() >= kFrame && point.x() < kFrame + FGutter.Width &&
      point.y() >= text.top() && point.y() <= text.bottom()) {
    const int line = FTopLine + (point.y() - text.top()) / FLineHeight;
    if (OnGutterClick && line < Lines().Count()) OnGutterClick(this, line);
    return;
  }
  if (!text.contains(point)) return;
  const bool shift = mods.testFlag(Qt::ShiftModifier);
  BeginMove(shift);
  PlaceCaret(CellAt(point));
  EndMove(shift);
  // Set only by a press in the text, so a drag begun on a bar or in the gutter does not select.
  FMouseSelecting = true;
}

void TztCustomMemo::mouseMoveEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  const Qt::KeyboardModifiers mods = event->modifiers();
  if (FVScroll.MouseMove(mods, point) || FHScroll.MouseMove(mods, point)) return;
  const QRect text = TextRect();
  const Qt::CursorShape shape = text.contains(point) ? Qt::IBeamCursor : Qt::ArrowCursor;
  if (cursor().shape() != shape) setCursor(shape);
  // The selection follows the pointer only inside the text area; dragging beyond it does not
  // scroll.
  if (FMouseSelecting && event->buttons().testFlag(Qt::LeftButton) && text.contains(point)) {
    PlaceCaret(CellAt(point));
    ExtendSelection();
  }
}

void TztCustomMemo::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const QPoint point = event->position().toPoint();
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (!FVScroll.MouseUp(event->button(), mods, point))
      FHScroll.MouseUp(event->button(), mods, point);
  }
  // Cleared on the release of any button, which ends a drag selection.
  FMouseSelecting = false;
  RestartBlink();
}

// A double click selects the word under the pointer; the press that belongs to
// it does nothing more then. Otherwise it counts as a press.
void TztCustomMemo::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  if (event->button() != Qt::LeftButton || !TextRect().contains(point)) {
    mousePressEvent(event);
    return;
  }
  setFocus(Qt::MouseFocusReason);
  const TTextPos cell = CellAt(point);
  // SelectWordAt reads the line from the caret, so the caret has to be placed before it is called.
  PlaceCaret(cell);
  CollapseSelection();
  if (SelectWordAt(cell))
    FMouseSelecting = false;
  else
    mousePressEvent(event);
}

void TztCustomMemo::wheelEvent(QWheelEvent* event) {
  static int accumulated = 0;  // shared by every editor, like the wheel itself
  accumulated += event->angleDelta().y();
  // Small deltas add up until they make a notch of 120: three events of 50 give one notch and
  // leave 30. Division truncates towards zero, so the reverse direction keeps its remainder in the
  // same way.
  const int notches = accumulated / 120;
  accumulated -= notches * 120;
  // A positive delta means the wheel turned away from the user, which scrolls towards the start of
  // the text, hence the minus.
  if (notches != 0) ScrollBy(TScrollBarKind::Vertical, -notches * WheelLines());
  event->accept();
}

void TztCustomMemo::focusInEvent(QFocusEvent* event) {
  FCaretShown = true;
  RestartBlink();
  TztScrollableObject::focusInEvent(event);
}

void TztCustomMemo::focusOutEvent(QFocusEvent* event) {
  FCaretShown = false;
  FBlinkTimer.stop();
  // Repaints the caret's cell so that no lit caret remains in an editor without the focus.
  update(CaretRect());
  TztScrollableObject::focusOutEvent(event);
}

void TztCustomMemo::resizeEvent(QResizeEvent* event) {
  FGutter.Height = TextRect().height();
  UpdateScrollBars();
  KeepCaretVisible();
  ViewChanged();
  TztScrollableObject::resizeEvent(event);
}

void TztCustomMemo::paintEvent(QPaintEvent* event) {
  if (Lines().UpdateCount() > 0) return;
  // The index is one past the last whole row, which takes in the partly visible row at the bottom.
  // The attributes are prepared before the painter starts.
  EnsureLineAttrs(FTopLine + VisibleLines());
  QPainter painter(this);
  TztMemoPainter(*this).Paint(painter, event->rect());
}
