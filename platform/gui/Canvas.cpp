/*
 * Draws lines, rectangles, ellipses, arcs, text, fills and copies straight into the 32-bit picture
 * that a bitmap owns. A canvas holds a reference to its bitmap and asks for the picture anew in
 * each drawing call, so it goes on working after a resize has swapped the picture. The shape
 * methods bring the box into order, build a short-lived TInk from the current pen and brush, and
 * feed it pixels or row spans to colour. Ellipses and arcs share one walk over the outline and a
 * sort by angle that gives a dashed pen its order, while text goes through QPainter.
 */
#include "platform/gui/Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/gui/EllipseRaster.h"
#include "platform/gui/QtText.h"
#include "platform/gui/Raster.h"

namespace {

// Pens wider than this draw at this width.
constexpr int kMaxPenWidth = 1 << 20;
// Ellipses and arcs whose box reaches beyond this distance from the origin are
// not drawn.
constexpr std::int64_t kEllipseLimit = std::int64_t{1} << 27;

// Paints with the pen and the brush of a canvas, clipped to the picture.
class TInk {
 public:
  // Converts the colours and styles once, at construction, so an ink does not follow later changes
  // of the pen or brush; each drawing call builds its own.
  TInk(QImage& image, const TPen& pen, const TBrush& brush, bool dashed)
      : FPixels(image),
        FPen(ToQRgb(pen.Color())),
        FBrush(ToQRgb(brush.Color())),
        FBrushStyle(static_cast<int>(brush.Style())),
        FDashStyle(dashed ? static_cast<int>(pen.Style()) : 0),
        FOpaque(brush.Style() == TBrushStyle::Solid) {}

  const TPixels& Pixels() const { return FPixels; }

  // The pixel of a one-pixel pen at the given step of its path: a styled pen
  // leaves its gaps to the background, which is the brush colour while the
  // brush is solid.
  void PenPixel(int x, int y, std::int64_t step) const {
    if (FDashStyle == 0 || DashOn(FDashStyle, step))
      FPixels.Put(x, y, FPen);
    else if (FOpaque)
      FPixels.Put(x, y, FBrush);
  }

  // Pixels x0..x1 of row y in the pen colour.
  void PenSpan(std::int64_t y, std::int64_t x0, std::int64_t x1) const {
    if (!Clip(y, x0, x1)) return;
    std::fill(FPixels.Row(static_cast<int>(y)) + x0, FPixels.Row(static_cast<int>(y)) + x1 + 1,
              FPen);
  }

  // Pixels x0..x1 of row y with the brush.
  void BrushSpan(std::int64_t y, std::int64_t x0, std::int64_t x1) const {
    if (FBrushStyle == static_cast<int>(TBrushStyle::Clear) || !Clip(y, x0, x1)) return;
    QRgb* row = FPixels.Row(static_cast<int>(y));
    if (FOpaque) {
      std::fill(row + x0, row + x1 + 1, FBrush);
      return;
    }
    // A hatch is decided by the pixel's place in the picture, not in the shape, so the hatches of
    // neighbouring shapes join up.
    for (std::int64_t x = x0; x <= x1; ++x)
      if (HatchOn(FBrushStyle, static_cast<int>(x), static_cast<int>(y))) row[x] = FBrush;
  }

  // The rectangle of pixels x0..x1, y0..y1 with the pen or the brush.
  void PenRect(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) const {
    // Rows are clipped before the loop, so a rectangle reaching far outside costs no more than the
    // picture's height.
    for (std::int64_t y = std::max<std::int64_t>(y0, 0);
         y <= std::min<std::int64_t>(y1, FPixels.Height() - 1); ++y)
      PenSpan(y, x0, x1);
  }
  void BrushRect(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) const {
    for (std::int64_t y = std::max<std::int64_t>(y0, 0);
         y <= std::min<std::int64_t>(y1, FPixels.Height() - 1); ++y)
      BrushSpan(y, x0, x1);
  }

 private:
  // Narrows x0..x1 to the picture; false when nothing of it is in row y.
  bool Clip(std::int64_t y, std::int64_t& x0, std::int64_t& x1) const {
    // A span that arrives with x0 above x1 is empty and also gives false, so callers may pass the
    // inside of a shape too thin to have one.
    if (y < 0 || y >= FPixels.Height()) return false;
    x0 = std::max<std::int64_t>(x0, 0);
    x1 = std::min<std::int64_t>(x1, FPixels.Width() - 1);
    return x0 <= x1;
  }

  TPixels FPixels;
  QRgb FPen, FBrush;
  int FBrushStyle;
  int FDashStyle;  // 0: the pen draws every pixel
  bool FOpaque;
};

// An outline pixel and its place along the outline.
struct TPathPixel {
  double Angle;
  int X, Y;
};

// An angle brought into 0 .. 2 pi, counting counter-clockwise.
double CounterClockwise(double a) {
  constexpr double kTurn = 2 * std::numbers::pi;
  // fmod keeps the sign of its argument, so a negative result needs one more turn: -pi/2 becomes 3
  // pi/2.
  double turned = std::fmod(a, kTurn);
  if (turned < 0) turned += kTurn;
  return turned;
}

// Calls pixel(x, y) for each outline pixel of an ellipse that lies in the picture.
template <typename TPixelFn>
void ForEachOutlinePixel(const TEllipseRaster& shape, const TPixels& pixels, TPixelFn&& pixel) {
  const int yFrom = std::max(shape.FirstRow(), 0);
  const int yTo = std::min(shape.LastRow(), pixels.Height() - 1);
  for (int y = yFrom; y <= yTo; ++y) {
    const TEllipseRow row = shape.Row(y);
    if (row.Outer.Empty()) continue;
    auto segment = [&](int x0, int x1) {
      for (int x = std::max(x0, 0); x <= std::min(x1, pixels.Width() - 1); ++x) pixel(x, y);
    };
    // A row without an inside, as at the top and bottom, is outline from end to end. Otherwise the
    // outline is what lies on both sides of the inside: outer 2..9 with inner 4..7 gives 2..3 and
    // 8..9.
    if (row.Inner.Empty()) {
      segment(row.Outer.X0, row.Outer.X1);
    } else {
      segment(row.Outer.X0, row.Inner.X0 - 1);
      segment(row.Inner.X1 + 1, row.Outer.X1);
    }
  }
}

// The angle of pixel (x, y) seen from the centre of an ellipse, counter-clockwise
// on the screen from the positive x direction.
double AngleOf(const TEllipseRaster& shape, std::int64_t x, std::int64_t y) {
  // Doubled coordinates keep a centre between two pixels whole: 4.5 is held as 9. The y difference
  // is reversed because rows grow downwards.
  return std::atan2(static_cast<double>(shape.CentreY2() - 2 * y),
                    static_cast<double>(2 * x - shape.CentreX2()));
}

// Paints styled outline pixels in the order of their place along the path.
void PaintAlongPath(std::vector<TPathPixel>& path, const TInk& ink) {
  // The pixels arrive row by row, alternating between the left and right side. Sorted by angle,
  // neighbours on the outline get consecutive steps, which the dash pattern needs.
  std::sort(path.begin(), path.end(),
            [](const TPathPixel& a, const TPathPixel& b) { return a.Angle < b.Angle; });
  for (size_t i = 0; i < path.size(); ++i)
    ink.PenPixel(path[i].X, path[i].Y, static_cast<std::int64_t>(i));
}

// True when no corner of the box lies beyond the ellipse limit.
bool WithinEllipseLimit(int x1, int y1, int x2, int y2) {
  for (const std::int64_t v : {x1, y1, x2, y2})
    if (v > kEllipseLimit || v < -kEllipseLimit) return false;
  return true;
}

// Sorts a pair of coordinates.
void Order(int& a, int& b) {
  if (a > b) std::swap(a, b);
}

// A long coordinate brought into the int range.
int Saturate(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

void TPen::SetStyle(TPenStyle style) {
  // The value may come from a cast number, so the range is checked here: 7 lies past InsideFrame
  // (6) and becomes Solid.
  const int n = static_cast<int>(style);
  FStyle = n >= 0 && n <= static_cast<int>(TPenStyle::InsideFrame) ? style : TPenStyle::Solid;
}

void TBrush::SetColor(TColor colour) {
  FColor = colour;
  // Only Clear changes; a hatch keeps its style. To end with a clear brush, set the colour first
  // and the style after it.
  if (FStyle == TBrushStyle::Clear) FStyle = TBrushStyle::Solid;
}

void TBrush::SetStyle(TBrushStyle style) {
  const int n = static_cast<int>(style);
  FStyle = n >= 0 && n <= static_cast<int>(TBrushStyle::DiagCross) ? style : TBrushStyle::Solid;
}

QImage& TCanvas::Image() {
  return FOwner.FImage;
}

const QImage& TCanvas::Image() const {
  return FOwner.FImage;
}

int TCanvas::PenWidth() const {
  // The pen keeps the width it was given, so the limits apply here, at drawing time: 0 and -3 both
  // draw as 1.
  return std::clamp(FPen.Width(), 1, kMaxPenWidth);
}

bool TCanvas::Dashed() const {
  const TPenStyle style = FPen.Style();
  // Relies on the dash styles standing together in the enumeration, with Solid below them and
  // Clear and InsideFrame above.
  return PenWidth() == 1 && style >= TPenStyle::Dash && style <= TPenStyle::DashDotDot;
}

void TCanvas::DrawLine(int x1, int y1, int x2, int y2) {
  if (FPen.Style() == TPenStyle::Clear) return;
  const TInk ink(Image(), FPen, FBrush, Dashed());
  const TPixels& pixels = ink.Pixels();
  const int width = PenWidth();
  if (width == 1) {
    // The step number tells PenPixel where in the dash pattern a pixel falls. A wide line needs
    // none and comes as whole row spans.
    TraceLine(x1, y1, x2, y2, pixels.Width(), pixels.Height(),
              [&](int x, int y, std::int64_t step) { ink.PenPixel(x, y, step); });
  } else {
    TraceWideLine(x1, y1, x2, y2, width, pixels.Width(), pixels.Height(),
                  [&](int y, int x0, int x1) { ink.PenSpan(y, x0, x1); });
  }
}

void TCanvas::LineTo(int x, int y) {
  // The position moves even when a clear pen draws nothing. In a chain of one-pixel lines, the end
  // pixel left out by one line is the first pixel of the next, so joints are not painted twice.
  DrawLine(FPenPos.x(), FPenPos.y(), x, y);
  FPenPos = QPoint(x, y);
}

void TCanvas::Line(int x1, int y1, int x2, int y2) {
  MoveTo(x1, y1);
  LineTo(x2, y2);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  Order(x1, x2);
  Order(y1, y2);
  if (x1 == x2 || y1 == y2) return;
  const TInk ink(Image(), FPen, FBrush, Dashed());
  // The right and bottom edges are excluded, so corners (0, 0) and (4, 3) cover columns 0..3 and
  // rows 0..2. The 64-bit values leave room for the sums and differences below.
  const std::int64_t left = x1, top = y1, right = std::int64_t{x2} - 1,
                     bottom = std::int64_t{y2} - 1;
  if (FPen.Style() == TPenStyle::Clear) {
    ink.BrushRect(left, top, right, bottom);
    return;
  }
  const std::int64_t width = PenWidth();
  if (width == 1) {
    // The brush stays off the edge pixels, so the gaps of a dashed frame show the old picture
    // unless the brush is solid.
    ink.BrushRect(left + 1, top + 1, right - 1, bottom - 1);
    // The frame as one path, clockwise from the top-left corner, so that a
    // styled pen's pattern runs round it.
    const TPixels& pixels = ink.Pixels();
    // Steps count from the unclipped corner, so the pattern does not shift when part of the frame
    // is outside. With w = 3 and h = 2 the top takes steps 0..3, the right side 4..5, the bottom
    // 6..8 and the left side 9: ten pixels, each painted once.
    const std::int64_t w = right - left, h = bottom - top;
    const std::int64_t xFrom = std::max<std::int64_t>(left, 0),
                       xTo = std::min<std::int64_t>(right, pixels.Width() - 1);
    const std::int64_t yFrom = std::max<std::int64_t>(top + 1, 0),
                       yTo = std::min<std::int64_t>(bottom, pixels.Height() - 1);
    auto put = [&](std::int64_t x, std::int64_t y, std::int64_t step) {
      ink.PenPixel(static_cast<int>(x), static_cast<int>(y), step);
    };
    if (top >= 0 && top < pixels.Height())
      for (std::int64_t x = xFrom; x <= xTo; ++x) put(x, top, x - left);
    if (right >= 0 && right < pixels.Width())
      for (std::int64_t y = yFrom; y <= yTo; ++y) put(right, y, w + (y - top));
    // A box one row high has its bottom on its top row, and one a column wide has its left side on
    // its right; these checks keep such a side from being painted again with other steps.
    if (h > 0 && bottom >= 0 && bottom < pixels.Height())
      for (std::int64_t x = std::min(xTo, right - 1); x >= xFrom; --x)
        put(x, bottom, w + h + (right - x));
    if (w > 0 && left >= 0 && left < pixels.Width())
      for (std::int64_t y = std::min(yTo, bottom - 1); y >= yFrom; --y)
        put(left, y, 2 * w + h + (bottom - y));
    return;
  }
  // A wide frame: a band of the pen's width centred on the edge pixels, or
  // inside them for a pen inside the frame.
  const std::int64_t out = FPen.Style() == TPenStyle::InsideFrame ? 0 : (width - 1) / 2;
  const std::int64_t l = left - out, t = top - out, r = right + out, b = bottom + out;
  // For columns 10..19 and width 3, l is 9 and r is 20: the brush fills 12..17 and the pen takes
  // 9..11 and 18..20. The min and max below keep the bands within the outer box and off each other
  // when the box is thinner than two pen widths.
  ink.BrushRect(l + width, t + width, r - width, b - width);
  ink.PenRect(l, t, r, std::min(t + width - 1, b));
  ink.PenRect(l, std::max(b - width + 1, t + width), r, b);
  ink.PenRect(l, t + width, std::min(l + width - 1, r), b - width);
  ink.PenRect(std::max(r - width + 1, l + width), t + width, r, b - width);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  Order(x1, x2);
  Order(y1, y2);
  if (x1 == x2 || y1 == y2 || !WithinEllipseLimit(x1, y1, x2, y2)) return;
  const bool withPen = FPen.Style() != TPenStyle::Clear;
  // A clear pen passes width 0, and the method returns once the inside is filled.
  const TEllipseRaster shape(x1, y1, x2 - 1, y2 - 1, withPen ? PenWidth() : 0,
                             FPen.Style() == TPenStyle::InsideFrame);
  const bool dashed = Dashed();
  const TInk ink(Image(), FPen, FBrush, dashed);
  const TPixels& pixels = ink.Pixels();
  for (int y = std::max(shape.FirstRow(), 0); y <= std::min(shape.LastRow(), pixels.Height() - 1);
       ++y) {
    const TEllipseRow row = shape.Row(y);
    if (!row.Inner.Empty()) ink.BrushSpan(y, row.Inner.X0, row.Inner.X1);
  }
  if (!withPen) return;
  std::vector<TPathPixel> path;
  ForEachOutlinePixel(shape, pixels, [&](int x, int y) {
    // Only a dashed pen needs the order along the outline. Other pens paint at once, and the path
    // stays empty.
    if (dashed)
      path.push_back({CounterClockwise(AngleOf(shape, x, y)), x, y});
    else
      ink.PenPixel(x, y, 0);
  });
  PaintAlongPath(path, ink);
}

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Order(x1, x2);
  Order(y1, y2);
  if (FPen.Style() == TPenStyle::Clear || x1 == x2 || y1 == y2 ||
      !WithinEllipseLimit(x1, y1, x2, y2))
    return;
  const TEllipseRaster shape(x1, y1, x2 - 1, y2 - 1, PenWidth(),
                             FPen.Style() == TPenStyle::InsideFrame);
  // The two rays, in doubled offsets from the centre with y pointing up.
  const std::int64_t sx = 2 * std::int64_t{x3} - shape.CentreX2(),
                     sy = shape.CentreY2() - 2 * std::int64_t{y3};
  const std::int64_t ex = 2 * std::int64_t{x4} - shape.CentreX2(),
                     ey = shape.CentreY2() - 2 * std::int64_t{y4};
  // A zero cross product means the rays lie on one line, and a positive dot product that they
  // point the same way; opposite rays give half a turn. A ray point on the centre has no direction
  // and gives the whole ellipse. The products can exceed 64 bits, hence the wider type.
  const __int128 cross = static_cast<__int128>(sx) * ey - static_cast<__int128>(sy) * ex;
  const __int128 dot = static_cast<__int128>(sx) * ex + static_cast<__int128>(sy) * ey;
  const bool whole = cross == 0 && (dot > 0 || (sx == 0 && sy == 0) || (ex == 0 && ey == 0));
  const double start = std::atan2(static_cast<double>(sy), static_cast<double>(sx));
  // With the start ray pointing right and the end ray up, the sweep is pi/2; with the two
  // exchanged it is 3 pi/2.
  const double sweep =
      whole
          ? 2 * std::numbers::pi
          : CounterClockwise(std::atan2(static_cast<double>(ey), static_cast<double>(ex)) - start);
  const bool dashed = Dashed();
  const TInk ink(Image(), FPen, FBrush, dashed);
  std::vector<TPathPixel> path;
  ForEachOutlinePixel(shape, ink.Pixels(), [&](int x, int y) {
    // Measuring from the start ray leaves one comparison to make, even for an arc that crosses
    // angle 0.
    const double along = CounterClockwise(AngleOf(shape, x, y) - start);
    if (along > sweep) return;
    if (dashed)
      path.push_back({along, x, y});
    else
      ink.PenPixel(x, y, 0);
  });
  PaintAlongPath(path, ink);
}

void TCanvas::TextOut(int x, int y, std::string_view text) {
  const QString line = ToQString(text);
  const QFont& font = FFont.ToQFont();
  const QFontMetrics metrics(font);
  const int width = metrics.horizontalAdvance(line);
  {
    QPainter painter(&Image());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The origin moves to (x, y) before the turn, so the text turns around that corner. The angle
    // is in tenths of a degree and QPainter turns clockwise, hence the minus: 900 makes the text
    // run upwards.
    painter.translate(x, y);
    painter.rotate(-FFont.Angle() / 10.0);
    // Filled in the turned coordinates, so the background follows the text.
    if (FBrush.Style() == TBrushStyle::Solid)
      painter.fillRect(QRect(0, 0, width, metrics.height()), ToQColor(FBrush.Color()));
    painter.setFont(font);
    painter.setPen(ToQColor(FFont.Color()));
    // drawText expects the baseline, so the ascent brings the top of the line to 0.
    painter.drawText(0, metrics.ascent(), line);
  }
  // The pen advances by the unturned width along x, whatever the font's angle, and stops at the
  // int limit.
  FPenPos = QPoint(Saturate(std::int64_t{x} + width), y);
}

int TCanvas::TextWidth(std::string_view text) const {
  return QFontMetrics(FFont.ToQFont()).horizontalAdvance(ToQString(text));
}

// The height belongs to the font, so the text is ignored and an empty one gives the same result.
int TCanvas::TextHeight(std::string_view) const {
  return QFontMetrics(FFont.ToQFont()).height();
}

TColor TCanvas::Pixel(int x, int y) const {
  const QImage& image = Image();
  if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return -1;
  // Reading the row as QRgb needs 32 bits a pixel, which holds because the bitmap makes its
  // pictures in Format_RGB32.
  return FromQRgb(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]);
}

void TCanvas::SetPixel(int x, int y, TColor colour) {
  TPixels(Image()).Put(x, y, ToQRgb(colour));
}

void TCanvas::FillRect(const QRect& rect) {
  const TInk ink(Image(), FPen, FBrush, false);
  // QRect(2, 3, 4, 5) fills columns 2..5 and rows 3..7. A width or height of zero gives an empty
  // range and paints nothing.
  ink.BrushRect(rect.x(), rect.y(), std::int64_t{rect.x()} + rect.width() - 1,
                std::int64_t{rect.y()} + rect.height() - 1);
}

void TCanvas::FloodFill(int x, int y, TColor colour, TFillStyle style) {
  if (FBrush.Style() == TBrushStyle::Clear) return;
  const TInk ink(Image(), FPen, FBrush, false);
  FloodFillRegion(ink.Pixels(), x, y, ToQRgb(colour), style,
                  [&](int row, int x0, int x1) { ink.BrushSpan(row, x0, x1); });
}

void TCanvas::CopyRect(const QRect& dest, const TCanvas& source, const QRect& sourceRect,
                       TStretchMode mode) {
  // Positive sizes are required: block() divides by the destination's width and height.
  if (dest.width() <= 0 || dest.height() <= 0 || sourceRect.width() <= 0 ||
      sourceRect.height() <= 0)
    return;
  // The part of the source rectangle inside its picture; a copy of it when the
  // source is this canvas, so that overlapping rectangles copy correctly.
  const QRect inside = sourceRect & source.Image().rect();
  if (inside.isEmpty()) return;
  // Only the part inside the picture is copied, so origin shifts source coordinates to those of
  // the copy. A null copy means another canvas is the source and is read directly.
  const QImage own = &source == this ? Image().copy(inside) : QImage();
  const QImage& from = own.isNull() ? source.Image() : own;
  const QPoint origin = own.isNull() ? QPoint(0, 0) : inside.topLeft();
  auto sourcePixel = [&](int sx, int sy) {
    return reinterpret_cast<const QRgb*>(from.constScanLine(sy - origin.y()))[sx - origin.x()];
  };

  // Destination pixel i of n takes source pixels floor(i s / n) .. floor((i + 1) s / n) - 1
  // (at least the first of them) of a side of length s.
  auto block = [](std::int64_t i, std::int64_t n, std::int64_t s, std::int64_t at) {
    // Shrinking 10 pixels to 4 gives the blocks 0..1, 2..4, 5..6 and 7..9. Stretching 2 to 4 gives
    // 0, 0, 1, 1, where max keeps a block from being empty. The index must not be negative, since
    // division rounds towards zero.
    const std::int64_t first = at + i * s / n;
    return std::pair{first, std::max(first, at + (i + 1) * s / n - 1)};
  };

  TPixels target(Image());
  // Only the loop is clipped; block() still works from the full rectangles, so the scale stays the
  // same at the picture's edge.
  const int xFrom = std::max(dest.x(), 0), yFrom = std::max(dest.y(), 0);
  const int xTo = static_cast<int>(
      std::min<std::int64_t>(std::int64_t{dest.x()} + dest.width(), target.Width()));
  const int yTo = static_cast<int>(
      std::min<std::int64_t>(std::int64_t{dest.y()} + dest.height(), target.Height()));
  for (int y = yFrom; y < yTo; ++y) {
    auto [rowFirst, rowLast] =
        block(y - dest.y(), dest.height(), sourceRect.height(), sourceRect.y());
    // A block partly outside the source is cut to what exists; one wholly outside leaves its
    // destination pixels alone.
    rowFirst = std::max<std::int64_t>(rowFirst, inside.top());
    rowLast = std::min<std::int64_t>(rowLast, inside.bottom());
    if (rowFirst > rowLast) continue;
    QRgb* out = target.Row(y);
    for (int x = xFrom; x < xTo; ++x) {
      auto [colFirst, colLast] =
          block(x - dest.x(), dest.width(), sourceRect.width(), sourceRect.x());
      colFirst = std::max<std::int64_t>(colFirst, inside.left());
      colLast = std::min<std::int64_t>(colLast, inside.right());
      if (colFirst > colLast) continue;
      if (mode == TStretchMode::DeleteScans) {
        out[x] = sourcePixel(static_cast<int>(colFirst), static_cast<int>(rowFirst));
        continue;
      }
      // All bits set is neutral for the bitwise and, so a single pixel comes through unchanged and
      // one black pixel turns the whole block black.
      QRgb merged = 0xFFFFFFFF;
      for (std::int64_t sy = rowFirst; sy <= rowLast; ++sy)
        for (std::int64_t sx = colFirst; sx <= colLast; ++sx)
          merged &= sourcePixel(static_cast<int>(sx), static_cast<int>(sy));
      out[x] = merged;
    }
  }
}

void TCanvas::Draw(int x, int y, const TBitmap& picture) {
  // Drawing a bitmap on itself reads from a copy, or shifted pixels would be read after being
  // overwritten.
  const QImage own = &picture == &FOwner ? picture.Image().copy() : QImage();
  const QImage& from = own.isNull() ? picture.Image() : own;
  const bool transparent = picture.Transparent();
  // Taken before any pixel is written, since the bottom-left pixel may supply it. The mask leaves
  // the alpha byte out of the comparison.
  const QRgb skip = ToQRgb(picture.TransparentColor()) & 0xFFFFFF;
  TPixels target(Image());
  for (int row = 0; row < from.height(); ++row) {
    const std::int64_t ty = std::int64_t{y} + row;
    if (ty < 0 || ty >= target.Height()) continue;
    const QRgb* in = reinterpret_cast<const QRgb*>(from.constScanLine(row));
    QRgb* out = target.Row(static_cast<int>(ty));
    for (int col = 0; col < from.width(); ++col) {
      const std::int64_t tx = std::int64_t{x} + col;
      if (tx < 0 || tx >= target.Width()) continue;
      if (transparent && (in[col] & 0xFFFFFF) == skip) continue;
      out[tx] = in[col];
    }
  }
}

TBitmap::TBitmap() : FCanvas(*this) {}

// Negative sizes count as 0. The fill is needed because a new QImage has undefined pixels.
TBitmap::TBitmap(int width, int height)
    : FImage(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32), FCanvas(*this) {
  FImage.fill(ToQRgb(clWhite));
}

// Any other pixel format is converted, as the drawing code handles rows as arrays of QRgb.
TBitmap::TBitmap(const QImage& picture)
    : FImage(picture.convertToFormat(QImage::Format_RGB32)), FCanvas(*this) {}

void TBitmap::SetSize(int width, int height) {
  QImage resized(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
  resized.fill(ToQRgb(clWhite));
  const int rows = std::min(resized.height(), FImage.height());
  // Going from 5 x 4 to 3 x 6 copies four rows of 12 bytes and leaves the last two white.
  const size_t bytes =
      static_cast<size_t>(std::min(resized.width(), FImage.width())) * sizeof(QRgb);
  for (int y = 0; y < rows; ++y) std::memcpy(resized.scanLine(y), FImage.constScanLine(y), bytes);
  FImage = std::move(resized);
}

TColor TBitmap::TransparentColor() const {
  if (FTransparentColor) return *FTransparentColor;
  // An empty picture has no bottom-left pixel to read, so black stands in.
  if (FImage.isNull()) return clBlack;
  return FromQRgb(FImage.pixel(0, FImage.height() - 1));
}
