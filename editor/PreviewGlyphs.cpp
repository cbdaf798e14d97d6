/*
 * Paints the icon of a preview button with QPainter shapes on a small transparent pixmap.
 * PreviewGlyph sets up the canvas, and Draw picks the picture, using shared helpers for the sheet,
 * the magnifier and the arrow. Coordinates are pixels from the top left corner. The helpers leave
 * their pen, brush and render hints set on the painter, so code that draws after them has to
 * choose its own; a new painter for each icon keeps these settings from spreading.
 */
#include "editor/PreviewGlyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "editor/ztPreview.h"

namespace {

const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kBlue(30, 80, 170);
const QColor kGlass(200, 225, 250);
const QColor kSteel(160, 160, 165);
const QColor kRed(190, 30, 30);
const QColor kText(120, 120, 140);

// A sheet with a folded corner and a few text lines.
void Sheet(QPainter& p, const QRect& r) {
  // QRect::right() is left + width - 1, so QRect(5, 1, 11, 17) ends at x 15 and y 17. Its corner
  // is cut from (12, 1) to (15, 4), and the text lines fall on y 4, 6 and so on to 14.
  QPainterPath path;
  path.moveTo(r.left(), r.top());
  path.lineTo(r.right() - 3, r.top());
  path.lineTo(r.right(), r.top() + 3);
  path.lineTo(r.right(), r.bottom());
  path.lineTo(r.left(), r.bottom());
  path.closeSubpath();
  p.setPen(kInk);
  p.setBrush(kPaper);
  p.drawPath(path);
  p.setPen(kText);
  for (int y = r.top() + 3; y < r.bottom() - 1; y += 2)
    p.drawLine(r.left() + 2, y, r.right() - 3, y);
}

// A magnifier with a plus or a minus in its glass.
void Magnifier(QPainter& p, bool plus) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap));
  // The handle starts just inside the circle, so it is drawn first and the glass covers its inner
  // end.
  p.drawLine(QPointF(12.5, 12.5), QPointF(18, 18));
  p.setPen(QPen(kInk, 1.3));
  p.setBrush(kGlass);
  p.drawEllipse(QPointF(8.5, 8.5), 6, 6);
  p.setPen(QPen(kBlue, 2));
  p.drawLine(QPointF(5.5, 8.5), QPointF(11.5, 8.5));
  if (plus) p.drawLine(QPointF(8.5, 5.5), QPointF(8.5, 11.5));
}

// A filled triangle pointing left or right, with an optional bar at its tip.
void Arrow(QPainter& p, bool right, bool bar) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(kBlue);
  // The triangle is 7 wide either way, and the bar starts or ends half a pixel beyond the tip.
  const double tip = right ? 14 : 6;
  const double base = right ? 7 : 13;
  const QPointF points[] = {{tip, 10}, {base, 4}, {base, 16}};
  p.drawPolygon(points, 3);
  if (bar) p.fillRect(right ? QRectF(14.5, 4, 2, 12) : QRectF(3.5, 4, 2, 12), kBlue);
}

// Later shapes cover earlier ones, so the order within a case matters. A value without a case
// would leave the icon transparent.
void Draw(QPainter& p, TPreviewButton button) {
  switch (button) {
    case TPreviewButton::WholePage:
      Sheet(p, QRect(5, 1, 11, 17));
      break;
    case TPreviewButton::FitWidth:
      Sheet(p, QRect(3, 1, 15, 17));
      // Set after Sheet, which leaves the thin text pen behind.
      p.setPen(QPen(kBlue, 1.5));
      p.drawLine(4, 10, 16, 10);
      p.drawLine(4, 10, 7, 7);
      p.drawLine(4, 10, 7, 13);
      p.drawLine(16, 10, 13, 7);
      p.drawLine(16, 10, 13, 13);
      break;
    case TPreviewButton::RealSize: {
      Sheet(p, QRect(3, 1, 15, 17));
      QFont font = p.font();
      // A pixel size keeps the text in proportion to the fixed canvas, whatever the screen's DPI.
      font.setPixelSize(9);
      font.setBold(true);
      p.setFont(font);
      p.setPen(kBlue);
      p.drawText(QRect(3, 5, 15, 11), Qt::AlignCenter, QStringLiteral("1:1"));
      break;
    }
    case TPreviewButton::ZoomIn:
      Magnifier(p, true);
      break;
    case TPreviewButton::ZoomOut:
      Magnifier(p, false);
      break;
    case TPreviewButton::Print:
      p.setPen(kInk);
      p.setBrush(kPaper);
      p.drawRect(5, 1, 10, 7);
      // The body overlaps the lower edge of the upper sheet, and the lower sheet, painted last,
      // overlaps the body from y 12 down.
      p.setBrush(kSteel);
      p.drawRect(2, 7, 16, 7);
      p.fillRect(15, 9, 2, 2, QColor(40, 170, 60));
      p.setBrush(kPaper);
      p.drawRect(5, 12, 10, 6);
      p.setPen(kText);
      p.drawLine(7, 14, 13, 14);
      p.drawLine(7, 16, 11, 16);
      break;
    case TPreviewButton::ToFile:
      p.setPen(kInk);
      p.setBrush(kBlue);
      p.drawRect(2, 2, 16, 16);
      p.setBrush(kPaper);
      p.drawRect(5, 2, 10, 6);
      p.setBrush(kSteel);
      p.drawRect(6, 12, 8, 6);
      break;
    case TPreviewButton::Close:
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(QPen(kRed, 2.5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(5, 4), QPointF(15, 15));
      p.drawLine(QPointF(15, 4), QPointF(5, 15));
      break;
    case TPreviewButton::Help: {
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(QPen(kBlue, 1.3));
      p.setBrush(kGlass);
      p.drawEllipse(QPointF(10, 10), 8, 8);
      QFont font = p.font();
      font.setPixelSize(13);
      font.setBold(true);
      p.setFont(font);
      p.drawText(QRect(2, 2, 17, 17), Qt::AlignCenter, QStringLiteral("?"));
      break;
    }
    case TPreviewButton::First:
      Arrow(p, false, true);
      break;
    case TPreviewButton::Prior:
      Arrow(p, false, false);
      break;
    case TPreviewButton::Next:
      Arrow(p, true, false);
      break;
    case TPreviewButton::Last:
      Arrow(p, true, true);
      break;
  }
}

}  // namespace

QIcon PreviewGlyph(TPreviewButton button) {
  QPixmap image(21, 20);
  // A new QPixmap has undefined content, so it is cleared before painting.
  image.fill(Qt::transparent);
  QPainter p(&image);
  Draw(p, button);
  // Painting has to end before the pixmap is handed to the icon.
  p.end();
  return QIcon(image);
}
