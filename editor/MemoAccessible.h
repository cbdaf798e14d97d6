// Screen-reader access to the editor controls.
//
// TztCustomMemo paints its text itself, so Qt's accessibility would see an
// empty widget. TMemoAccessible presents the program editor and the console
// screen as multi-line text: the lines joined by "\n", offsets counting the
// characters of that text (one per Windows-1251 byte), the caret and the one
// selection. A line padded with blanks while the caret stands beyond its end is
// reported with those blanks, as it is held. The program editor also takes
// edits, through the editing core, so that they can be undone.
//
// While accessibility is active every interface keeps a copy of the lines as
// the assistive technology was last told them. The memo's notifications only
// note which lines changed; when control is back in the event loop the copy is
// compared with the lines from the first noted line on, one event tells the
// change, and the caret's and the selection's events follow when their offsets
// moved (and a state event when the read-only state changed, as when the
// console starts or ends a read). A keystroke thus costs a comparison of lines
// (of the lines after it too when it added or removed one) and the text of
// the change alone, never the whole text. While accessibility is off nothing
// is kept, compared or sent.
#pragma once

#include <QAccessibleWidget>
#include <string>
#include <utility>
#include <vector>

class TztCustomMemo;

// Installs the interface factory of the editor controls and the watch on
// accessibility being switched on and off. Called once at start; later calls
// do nothing.
void InstallMemoAccessibility();

// The memo's notifications; both return at once while accessibility is off.
// Lines first..last changed (last below first: up to the end).
void MemoAccessibleLinesChanged(TztCustomMemo& memo, int first, int last);
// The caret moved or the selection changed.
void MemoAccessibleCursorChanged(TztCustomMemo& memo);

class TMemoAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
 public:
  explicit TMemoAccessible(TztCustomMemo* memo);
  ~TMemoAccessible() override;
  TMemoAccessible(const TMemoAccessible&) = delete;
  TMemoAccessible& operator=(const TMemoAccessible&) = delete;

  // The interface of a memo, when one has been made; never makes one.
  static TMemoAccessible* Find(const TztCustomMemo* memo);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QAccessible::State state() const override;
  using QAccessibleWidget::text;

  // Selection: the memo has at most one.
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;

  int cursorPosition() const override;
  // Collapses the selection and puts the caret at the offset.
  void setCursorPosition(int position) override;

  QString text(int startOffset, int endOffset) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                           int* endOffset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override;
  int characterCount() const override;

  // Screen coordinates.
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;

  // Scrolls the view to the range; like any scroll, it keeps the caret inside it.
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

  // Edits through the editing core: each is an undo step (a replacement two).
  void deleteText(int startOffset, int endOffset) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int startOffset, int endOffset, const QString& text) override;

  // Notifications (see the functions above).
  void LinesChanged(int first, int last);
  void CursorChanged();
  // Accessibility was switched on (the copy of the lines is taken) or off (it
  // is dropped).
  void ActiveChanged(bool active);

 private:
  // Which of the three boundary queries a segment search answers.
  enum class TSide { Before, At, After };

  // Whether typing is refused: by a read-only memo, by the console while no
  // read waits.
  bool ReadOnly() const;
  // Whether edits through the interface are taken: by the editor unless it is
  // read-only, never by the console.
  bool TakesEdits() const;
  // The caret's offset, and the selection's ends (-1, -1 when there is none).
  int CaretOffset() const;
  std::pair<int, int> SelectionOffsets() const;
  // Puts the caret at an offset with no selection; selects from start to end
  // with the caret at end, answering whether anything is selected.
  void PlaceCaretAt(int offset);
  bool SelectRange(int startOffset, int endOffset);

  // The text around an offset by boundary.
  QString Segment(TSide side, int offset, QAccessible::TextBoundaryType boundaryType,
                  int* startOffset, int* endOffset) const;
  QString LineSegment(TSide side, int offset, int* startOffset, int* endOffset) const;
  QString CharSegment(TSide side, int offset, int* startOffset, int* endOffset) const;
  // Words and sentences: Qt's own segmentation, run on a few lines around the
  // offset and on more of them while the answer reaches the edge of those.
  QString TextSegment(TSide side, int offset, QAccessible::TextBoundaryType boundaryType,
                      int* startOffset, int* endOffset) const;

  // Events: runs once the current editing step is over; tells the change of
  // the text since the last run, then the caret, the selection and the
  // read-only state.
  void ScheduleFlush();
  void Flush();
  void SendTextChange();
  // Takes the copy of the lines and the offsets as they are now.
  void StartTracking();

  TztCustomMemo* FMemo;
  bool FTracking = false;          // accessibility is active: the copy is kept
  std::vector<std::string> FTold;  // the lines as last told
  int FCaretTold = 0;              // the caret's offset as last told
  std::pair<int, int> FSelectionTold{-1, -1};
  bool FReadOnlyTold = false;  // the read-only state as last told
  int FDirtyFirst = -1;        // first changed line since the last run; -1: none
  int FDirtyLast = -1;         // last changed line, unless to the end
  bool FDirtyToEnd = false;    // the lines changed up to the end
  bool FFlushPending = false;
};
