// TztCustomMemo: the plain-text editing control on which the program editor
// and the console screen are built.
//
// It paints everything itself: a sunken frame, an optional gutter, the text in
// a fixed-pitch font with per-character and per-line styles, the selection, the
// caret (which may stand beyond the end of a line) and two scroll bars of its
// own. The text, the caret, the selection, the editing operations and the undo
// history are the editing core's (MemoCore.h); this class adds the view.
//
// For descendants:
//  - per-character styles: override HasLineAttrs and GetLineAttrs (or assign
//    OnGetLineAttrs). Attributes are asked for lazily, in line order from the
//    first invalid line up to the last line painted or asked for by AttrAt.
//  - LinesChanged(first, last) tells which lines changed; "last below first"
//    means up to the end, which edits use whenever the number of lines changed.
//  - keyboard filtering: override KeyDown (navigation and Delete keys, Qt key
//    codes) and KeyPress (typed characters, Windows-1251, with the control
//    characters 8 Backspace, 9 Tab, 13 Enter, 127 Ctrl+Backspace and 1..26 for
//    Ctrl+letter). A key press calls KeyDown first and then KeyPress for its
//    character; cancelling one does not cancel the other.
//  - mouse filtering: override the Qt mouse event handlers.
//  - paintEvent may be overridden to refresh style entries before painting.
#pragma once

#include <QColor>
#include <QFont>
#include <QTimer>
#include <functional>
#include <string>

#include "editor/CharStyle.h"
#include "editor/MemoCore.h"
#include "editor/MemoScrollBar.h"

enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// smAuto scrolls when the caret leaves the view; smStrict holds the caret inside
// the view in a direction that has no scroll bar.
enum class TScrollMode { smAuto, smStrict };

// The strip left of the text where owners draw line marks.
struct TztGutter {
  int Left = 2;
  int Top = 2;
  int Width = 0;
  int Height = 0;
  QColor Color;
};

class TztCustomMemo : public TztScrollableObject, public TztMemoCore {
  Q_OBJECT

 public:
  static constexpr int kFrame = 2;       // width of the sunken frame
  static constexpr int kTextMargin = 2;  // blank pixels between gutter and text

  explicit TztCustomMemo(QWidget* parent = nullptr);
  ~TztCustomMemo() override;

  // Events (all optional).
  std::function<void(TztCustomMemo* sender)> OnChange;
  std::function<void(TztCustomMemo* sender)> OnMoveCursor;
  std::function<void(TztCustomMemo* sender)> OnSelectionChange;
  std::function<void(TztCustomMemo* sender)> OnStatusChange;
  std::function<void(TztCustomMemo* sender, bool canUndo, bool canRedo)> OnUndoChange;
  std::function<void(TztCustomMemo* sender, int lineNo)> OnGutterClick;
  std::function<void(const TztCustomMemo* sender, QPainter& canvas, int lineNo, const QRect& rct)>
      OnGutterDraw;
  std::function<void(TztCustomMemo* sender, int lineNo, std::string& attrs)> OnGetLineAttrs;
  // Run before the control handles a key; setting key (or the character) to 0
  // cancels the control's own handling.
  std::function<void(TztCustomMemo* sender, int& key, Qt::KeyboardModifiers shift)> OnKeyDown;
  std::function<void(TztCustomMemo* sender, char& key)> OnKeyPress;

  // Properties.
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool on) { FReadOnly = on; }
  const QColor& GutterColor() const { return FGutter.Color; }
  void SetGutterColor(const QColor& color);
  int GutterWidth() const { return FGutter.Width; }
  void SetGutterWidth(int width);
  const TztGutter& Gutter() const { return FGutter; }
  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle bars);
  const QFont& Font() const { return FFont; }
  // Takes a fixed-pitch font; raises EztAbort (and changes nothing) for a
  // proportional one. Style entry 0 takes the font's style.
  void SetFont(const QFont& font);
  // The colour of normal text (style entry 0).
  void SetFontColor(const QColor& color);
  const QColor& BkColor() const { return FStyles.BkColor(0); }
  void SetBkColor(const QColor& color);
  const QColor& SelColor() const { return FSelColor; }
  void SetSelColor(const QColor& color);
  const QColor& SelBkColor() const { return FSelBkColor; }
  void SetSelBkColor(const QColor& color);
  bool HiddenCaret() const { return FHiddenCaret; }
  void SetHiddenCaret(bool hidden);
  TScrollMode ScrollMode() const { return FScrollMode; }
  void SetScrollMode(TScrollMode mode) { FScrollMode = mode; }
  TStyleList& Styles() { return FStyles; }
  const TStyleList& Styles() const { return FStyles; }

  // View.
  int TopLine() const { return FTopLine; }
  int LeftCol() const { return FLeftCol; }
  int CharWidth() const { return FCharWidth; }
  int LineHeight() const { return FLineHeight; }
  // The area the text is drawn in (client coordinates).
  QRect TextRect() const;
  // Lines and columns that fit wholly into the text area (at least 1).
  int VisibleLines() const;
  int VisibleCols() const;
  // The text cell under a point of the text area (beyond the text allowed).
  TTextPos CellAt(QPoint point) const;
  // The caret's rectangle and whether it is drawn now.
  QRect CaretRect() const;
  bool CaretVisible() const;
  const TztIntScrollBar& VertScrollBar() const { return FVScroll; }
  const TztIntScrollBar& HorzScrollBar() const { return FHScroll; }
  bool HasVertScrollBar() const;
  bool HasHorzScrollBar() const;

  void ScrollBy(TScrollBarKind bar, int delta) override;
  void ScrollPage(TScrollBarKind bar, int pages) override;

  // Clipboard.
  void CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();

  bool HasLineAttrs() const override { return static_cast<bool>(OnGetLineAttrs); }

 protected:
  void GetLineAttrs(int line, std::string& attrs) override;

  // Keyboard: a key's own action, then its character (see the file comment).
  virtual void KeyDown(int& key, Qt::KeyboardModifiers shift);
  virtual void KeyPress(char& key);

  // Editing-core notifications.
  void LinesChanged(int first, int last) override;
  void LineChanged(int line) override;
  void SelectionChanged() override;
  void StatusChanged() override;
  void CaretMoved() override;
  void RepaintLines(int first, int last) override;
  void DoMoveCursor() override;
  void UndoChanged(bool canUndo, bool canRedo) override;
  void TakeFocus() override;

  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // Scrolls so that the caret is inside the view (or, in strict mode without a
  // bar, pulls the caret into it).
  void KeepCaretVisible();
  // Recomputes both bars' geometry and ranges.
  void UpdateScrollBars();
  void UpdateVertRange();
  void UpdateHorzRange();
  // Font metrics into CharWidth and LineHeight.
  void ApplyFont(const QFont& font);
  // Before and after a caret movement by key or mouse: with shift the
  // selection is extended from the anchor, otherwise it collapses.
  void BeginMove(bool shift);
  void EndMove(bool shift);
  // The key actions of KeyDown and KeyPress.
  void NavigationKey(int key, Qt::KeyboardModifiers shift);
  void CharacterKey(char key);
  void EndKey(bool shift);
  // Selects the word around a cell; answers whether anything was selected.
  bool SelectWordAt(TTextPos cell);
  // The rows of lines first..last in client coordinates (last below first: to the bottom).
  QRect RowsRect(int first, int last) const;
  void RestartBlink();
  // The view moved or changed its geometry: everything is repainted.
  void ViewChanged();

  bool FReadOnly = false;
  TztGutter FGutter;
  TScrollStyle FScrollBars = TScrollStyle::ssBoth;
  QFont FFont;
  QColor FSelColor = Qt::white;
  QColor FSelBkColor = QColor(0, 0, 0x80);
  bool FHiddenCaret = false;
  TScrollMode FScrollMode = TScrollMode::smAuto;
  TStyleList FStyles;

  int FTopLine = 0;
  int FLeftCol = 0;
  int FCharWidth = 0;
  int FLineHeight = 0;

  TztIntScrollBar FVScroll;
  TztIntScrollBar FHScroll;
  bool FMouseSelecting = false;
  QRect FCaretDrawn;         // where the caret was last placed on the screen
  bool FCaretShown = false;  // the control has the focus and shows its caret
  bool FBlinkOn = true;      // the blinking caret is in its visible phase
  QTimer FBlinkTimer;
};
