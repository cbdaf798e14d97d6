// The editor's own scroll bars: drawn inside the control's client area and fed
// with the control's mouse input, instead of window scroll bars.
//
// A bar has two arrow buttons, a track with a thumb whose length shows the
// visible share of the text, and two page areas on either side of the thumb.
// Releasing a pressed arrow scrolls by one line or column, releasing a pressed
// page area by one page, and dragging the thumb scrolls to the position under
// the pointer. Nothing scrolls while a part is held (no auto-repeat).
#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>

class QPainter;

enum class TScrollBarKind { Horizontal = 0, Vertical = 1 };

// A control that hosts internal scroll bars and scrolls when they ask it to.
class TztScrollableObject : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;

  // Scrolls by delta lines (vertical bar) or columns (horizontal bar).
  virtual void ScrollBy(TScrollBarKind bar, int delta) = 0;
  // Scrolls by whole pages of the visible text.
  virtual void ScrollPage(TScrollBarKind bar, int pages) = 0;
};

// An object inside a control that takes the control's mouse input; each
// operation answers whether it handled the event.
class TztIntObject {
 public:
  virtual ~TztIntObject() = default;

  virtual bool MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint point) = 0;
  virtual bool MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint point) = 0;
  virtual bool MouseMove(Qt::KeyboardModifiers shift, QPoint point) = 0;
};

enum class TScrollBarPart { None, FirstButton, SecondButton, FirstPage, SecondPage, Thumb };

// The fields the host sets when it recomputes a bar.
enum class TScrollBarField { Left, Top, Width, Height, Total, Maximum, Position };

class TztIntScrollBar : public TztIntObject {
 public:
  static constexpr int kThickness = 16;   // width of a vertical bar, height of a horizontal one
  static constexpr int kButtonSize = 16;  // length of each arrow button
  static constexpr int kMinThumb = 8;

  TztIntScrollBar(TztScrollableObject& host, TScrollBarKind kind) : FHost(host), FKind(kind) {}

  // Sets one geometry or range field (host client coordinates; total lines or
  // longest line, highest scroll position, current position).
  void SetField(TScrollBarField field, int value);
  int Field(TScrollBarField field) const;
  QRect Rect() const { return {FLeft, FTop, FWidth, FHeight}; }
  TScrollBarKind Kind() const { return FKind; }
  TScrollBarPart Pressed() const { return FPressed; }
  // The rectangle of a part; empty when the part does not exist.
  QRect PartRect(TScrollBarPart part) const;

  bool MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint point) override;
  bool MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint point) override;
  bool MouseMove(Qt::KeyboardModifiers shift, QPoint point) override;

  // Draws the bar (edge line, buttons, track and thumb).
  void Paint(QPainter& painter) const;

 private:
  // Coordinates along the bar: where it starts and how long it is.
  int Start() const { return FKind == TScrollBarKind::Vertical ? FTop : FLeft; }
  int Length() const { return FKind == TScrollBarKind::Vertical ? FHeight : FWidth; }
  int TrackLength() const { return Length() - 2 * kButtonSize; }
  // Thumb length, 0 when the bar shows no thumb.
  int ThumbLength() const;
  int ThumbStart() const;
  // The rectangle from along-bar coordinate from, length long, without the edge line.
  QRect Span(int from, int length) const;
  void PaintButton(QPainter& painter, TScrollBarPart part) const;
  void Release();

  TztScrollableObject& FHost;
  TScrollBarKind FKind;
  int FLeft = 0;
  int FTop = 0;
  int FWidth = 0;
  int FHeight = 0;
  int FTotal = 0;
  int FMaximum = 0;
  int FPosition = 0;
  TScrollBarPart FPressed = TScrollBarPart::None;
  QPoint FGrab;  // pointer offset inside the thumb when the drag began
};
