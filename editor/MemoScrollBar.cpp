/*
 * Lays out, draws and drives a scroll bar painted inside its host. The host writes geometry and
 * range through SetField, and the layout is derived from those fields on demand: PartRect supplies
 * the part rectangles for hit testing, repainting and drawing, so they agree. A press records a
 * part in FPressed; releasing over an arrow or page area, or dragging the thumb, asks the host to
 * scroll. The bar does not move its own position, which changes only when SetField is called.
 */
#include "editor/MemoScrollBar.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kGray(0x80, 0x80, 0x80);
const QColor kDarkGray(0x40, 0x40, 0x40);

// The 8 x 8 track pattern: silver where x + y is odd, white elsewhere.
const QBrush& CheckerBrush() {
  static const QBrush brush = [] {
    QImage image(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        image.setPixel(x, y, (x + y) % 2 ? kSilver.rgb() : qRgb(255, 255, 255));
    return QBrush(image);
  }();
  return brush;
}

// A raised frame: light top and left edges, dark bottom and right edges.
void DrawRaisedFrame(QPainter& painter, const QRect& r) {
  painter.fillRect(r.left(), r.top(), r.width(), 1, Qt::white);
  painter.fillRect(r.left(), r.top(), 1, r.height(), Qt::white);
  painter.fillRect(r.left(), r.bottom(), r.width(), 1, kDarkGray);
  painter.fillRect(r.right(), r.top(), 1, r.height(), kDarkGray);
  if (r.width() > 2 && r.height() > 2) {
    painter.fillRect(r.left() + 1, r.bottom() - 1, r.width() - 2, 1, kGray);
    painter.fillRect(r.right() - 1, r.top() + 1, 1, r.height() - 2, kGray);
  }
}

enum class TArrow { Up, Down, Left, Right };

// A filled black triangle four lines deep (seven pixels at its base) around centre.
void DrawArrow(QPainter& painter, QPoint centre, TArrow arrow) {
  const int cx = centre.x();
  const int cy = centre.y();
  // For Up, i = 0 is the one-pixel tip at cy - 2 and i = 3 the seven-pixel base at cy + 1; the
  // other directions mirror or turn this.
  for (int i = 0; i < 4; ++i) {
    switch (arrow) {
      case TArrow::Up:
        painter.fillRect(cx - i, cy - 2 + i, 2 * i + 1, 1, Qt::black);
        break;
      case TArrow::Down:
        painter.fillRect(cx - i, cy + 1 - i, 2 * i + 1, 1, Qt::black);
        break;
      case TArrow::Left:
        painter.fillRect(cx - 2 + i, cy - i, 1, 2 * i + 1, Qt::black);
        break;
      case TArrow::Right:
        painter.fillRect(cx + 1 - i, cy - i, 1, 2 * i + 1, Qt::black);
        break;
    }
  }
}

}  // namespace

void TztIntScrollBar::SetField(TScrollBarField field, int value) {
  int* target = nullptr;
  switch (field) {
    case TScrollBarField::Left:
      target = &FLeft;
      break;
    case TScrollBarField::Top:
      target = &FTop;
      break;
    case TScrollBarField::Width:
      target = &FWidth;
      break;
    case TScrollBarField::Height:
      target = &FHeight;
      break;
    case TScrollBarField::Total:
      target = &FTotal;
      break;
    case TScrollBarField::Maximum:
      target = &FMaximum;
      break;
    case TScrollBarField::Position:
      target = &FPosition;
      break;
  }
  if (*target == value) return;
  // Requested before and after the change because a geometry field alters Rect(): the old area
  // must be cleared and the new one drawn.
  FHost.update(Rect());
  *target = value;
  FHost.update(Rect());
}

int TztIntScrollBar::Field(TScrollBarField field) const {
  switch (field) {
    case TScrollBarField::Left:
      return FLeft;
    case TScrollBarField::Top:
      return FTop;
    case TScrollBarField::Width:
      return FWidth;
    case TScrollBarField::Height:
      return FHeight;
    case TScrollBarField::Total:
      return FTotal;
    case TScrollBarField::Maximum:
      return FMaximum;
    case TScrollBarField::Position:
      return FPosition;
  }
  return 0;
}

// Total minus maximum is the visible amount, and the formula reduces to track * visible / total.
// Total 100, maximum 80 and track 200 give ratio 0.25 and a length of 40.
int TztIntScrollBar::ThumbLength() const {
  const int track = TrackLength();
  if (FMaximum <= 0 || track <= 0) return 0;
  const double ratio = static_cast<double>(FTotal - FMaximum) / FMaximum;
  int length = kMinThumb;
  if (ratio > 0)
    length = std::max(kMinThumb, static_cast<int>(std::lround(ratio * track / (ratio + 1))));
  // A thumb that would fill the track leaves no room to drag, so it counts as absent.
  return length >= track ? 0 : length;
}

// Maps the position onto the track left free by the thumb: with 160 free pixels, position 40 of 80
// starts the thumb 80 pixels after the first button. The divisor is at least 1, so a zero maximum
// does not divide by zero.
int TztIntScrollBar::ThumbStart() const {
  const int free = TrackLength() - ThumbLength();
  const int position = std::clamp(FPosition, 0, std::max(FMaximum, 0));
  return Start() + kButtonSize +
         static_cast<int>(
             std::lround(static_cast<double>(free) * position / std::max(FMaximum, 1)));
}

QRect TztIntScrollBar::Span(int from, int length) const {
  if (length <= 0) return {};
  if (FKind == TScrollBarKind::Vertical) return {FLeft + 1, from, FWidth - 1, length};
  return {from, FTop + 1, length, FHeight - 1};
}

// Without a thumb both page areas are empty too, leaving only the buttons to press. At position 0
// the first page area has no length and is empty as well.
QRect TztIntScrollBar::PartRect(TScrollBarPart part) const {
  const int thumb = ThumbLength();
  const int trackStart = Start() + kButtonSize;
  const int trackEnd = Start() + Length() - kButtonSize;
  switch (part) {
    case TScrollBarPart::None:
      return {};
    case TScrollBarPart::FirstButton:
      return Span(Start(), kButtonSize);
    case TScrollBarPart::SecondButton:
      return Span(trackEnd, kButtonSize);
    case TScrollBarPart::FirstPage:
      return thumb ? Span(trackStart, ThumbStart() - trackStart) : QRect();
    case TScrollBarPart::SecondPage:
      return thumb ? Span(ThumbStart() + thumb, trackEnd - ThumbStart() - thumb) : QRect();
    case TScrollBarPart::Thumb:
      return thumb ? Span(ThumbStart(), thumb) : QRect();
  }
  return {};
}

bool TztIntScrollBar::MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPoint point) {
  if (FWidth <= 0 || FHeight <= 0) return false;
  // The first part containing the point wins, which decides the case of a bar so short that its
  // two buttons overlap.
  for (const TScrollBarPart part :
       {TScrollBarPart::FirstButton, TScrollBarPart::SecondButton, TScrollBarPart::FirstPage,
        TScrollBarPart::SecondPage, TScrollBarPart::Thumb}) {
    const QRect rect = PartRect(part);
    if (!rect.contains(point)) continue;
    FPressed = part;
    if (part == TScrollBarPart::Thumb) FGrab = point - rect.topLeft();
    FHost.update(rect);
    return true;
  }
  return false;
}

bool TztIntScrollBar::MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, QPoint point) {
  // Copied because Release clears FPressed, and Release runs before the host is asked to scroll.
  // The event counts as handled even when the pointer has left the part, since the press began
  // here.
  const TScrollBarPart part = FPressed;
  if (part == TScrollBarPart::None) return false;
  const bool onPart = PartRect(part).contains(point);
  Release();
  if (!onPart) return true;
  switch (part) {
    case TScrollBarPart::FirstButton:
      FHost.ScrollBy(FKind, -1);
      break;
    case TScrollBarPart::SecondButton:
      FHost.ScrollBy(FKind, 1);
      break;
    case TScrollBarPart::FirstPage:
      FHost.ScrollPage(FKind, -1);
      break;
    case TScrollBarPart::SecondPage:
      FHost.ScrollPage(FKind, 1);
      break;
    // The thumb needs nothing on release: MouseMove has already scrolled during the drag.
    default:
      break;
  }
  return true;
}

bool TztIntScrollBar::MouseMove(Qt::KeyboardModifiers, QPoint point) {
  if (FPressed == TScrollBarPart::None) return false;
  if (FPressed != TScrollBarPart::Thumb) {
    // Leaving a pressed button or page area cancels the press for good; moving back does not press
    // it again.
    if (!PartRect(FPressed).contains(point)) Release();
    return true;
  }
  const int free = TrackLength() - ThumbLength();
  // A nonzero thumb length also implies a positive maximum, which the clamp below needs for its
  // upper bound.
  if (ThumbLength() == 0 || free <= 0) return true;
  const bool vertical = FKind == TScrollBarKind::Vertical;
  const int offset =
      (vertical ? point.y() - FGrab.y() : point.x() - FGrab.x()) - (Start() + kButtonSize);
  // Inverse of ThumbStart: with 160 free pixels and maximum 80, an offset of 50 gives position 25.
  // Subtracting FGrab keeps the thumb under the point where it was grabbed.
  const int position = std::clamp(
      static_cast<int>(std::lround(static_cast<double>(offset) * FMaximum / free)), 0, FMaximum);
  if (position != FPosition) FHost.ScrollBy(FKind, position - FPosition);
  return true;
}

void TztIntScrollBar::Release() {
  // The repaint must be requested before the part is cleared, because PartRect(None) is empty.
  FHost.update(PartRect(FPressed));
  FPressed = TScrollBarPart::None;
}

void TztIntScrollBar::PaintButton(QPainter& painter, TScrollBarPart part) const {
  const QRect rect = PartRect(part);
  if (rect.isEmpty()) return;
  const bool pressed = FPressed == part;
  painter.fillRect(rect, kSilver);
  if (pressed) {
    painter.setPen(kGray);
    // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's width and
    // height, hence the reduction.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
  } else {
    DrawRaisedFrame(painter, rect);
  }
  const bool vertical = FKind == TScrollBarKind::Vertical;
  const bool first = part == TScrollBarPart::FirstButton;
  const TArrow arrow =
      vertical ? (first ? TArrow::Up : TArrow::Down) : (first ? TArrow::Left : TArrow::Right);
  QPoint centre(rect.left() + rect.width() / 2, rect.top() + rect.height() / 2);
  if (pressed) centre += QPoint(1, 1);
  DrawArrow(painter, centre, arrow);
}

void TztIntScrollBar::Paint(QPainter& painter) const {
  if (FWidth <= 0 || FHeight <= 0) return;
  if (FKind == TScrollBarKind::Vertical)
    painter.fillRect(FLeft, FTop, 1, FHeight, kSilver);
  else
    painter.fillRect(FLeft, FTop, FWidth, 1, kSilver);
  // Painted from back to front: the pattern covers the whole track, a held page area darkens its
  // share, and the thumb goes on top.
  painter.fillRect(Span(Start() + kButtonSize, TrackLength()), CheckerBrush());
  for (const TScrollBarPart page : {TScrollBarPart::FirstPage, TScrollBarPart::SecondPage})
    if (FPressed == page) painter.fillRect(PartRect(page), kGray);
  PaintButton(painter, TScrollBarPart::FirstButton);
  PaintButton(painter, TScrollBarPart::SecondButton);
  const QRect thumb = PartRect(TScrollBarPart::Thumb);
  if (!thumb.isEmpty()) {
    painter.fillRect(thumb, kSilver);
    DrawRaisedFrame(painter, thumb);
  }
}
