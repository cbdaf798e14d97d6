// Pixel-level drawing on the 32-bit bits of a picture: the view of the pixels,
// the pixels of lines, and the dash and hatch patterns of pens and brushes.
//
// Every shape is computed by us so that drawing is pixel-exact: no smoothing,
// lines are 8-connected, and the pixels are clipped to the picture however far
// outside it the coordinates lie.
#pragma once

#include <QImage>
#include <QRgb>
#include <algorithm>
#include <cstdint>

// A view of the pixels of a Format_RGB32 picture. The picture must outlive it
// and must not be resized while it exists.
class TPixels {
 public:
  explicit TPixels(QImage& image);

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < FWidth && y < FHeight; }

  // The pixels of row y (0 <= y < Height()).
  QRgb* Row(int y) const {
    return reinterpret_cast<QRgb*>(FBits + static_cast<qsizetype>(y) * FStride);
  }

  // The colour of pixel (x, y) with the unused top byte cleared; the pixel must exist.
  QRgb At(int x, int y) const { return Row(y)[x] & 0xFFFFFF; }

  // Sets one pixel; pixels outside the picture are left alone.
  void Put(int x, int y, QRgb colour) const {
    if (Contains(x, y)) Row(y)[x] = colour;
  }

 private:
  uchar* FBits;
  qsizetype FStride;
  int FWidth;
  int FHeight;
};

// A run of pixels x0..x1 (inclusive) of one row; empty when x0 > x1.
struct TSpan {
  int X0 = 0;
  int X1 = -1;
  bool Empty() const { return X0 > X1; }
};

// The pen patterns of styled one-pixel lines, by path step: 1 dash, 2 dot,
// 3 dash-dot, 4 dash-dot-dot (the numbers of the pen styles). True where the
// pattern draws; any other style number draws everywhere.
bool DashOn(int penStyle, std::int64_t step);

// The 8 x 8 hatch patterns of brushes, aligned to the picture's origin: 2
// horizontal, 3 vertical, 4 falling diagonal, 5 rising diagonal, 6 cross, 7
// diagonal cross (the numbers of the brush styles). True where the hatch draws.
bool HatchOn(int brushStyle, int x, int y);

// Calls pixel(x, y, step) for each pixel of the one-pixel line from (x1, y1)
// towards (x2, y2) that lies in a width x height picture, in order from the
// start; step is the pixel's index on the whole line. The end pixel is not part
// of the line, so a line to its own start has no pixels.
template <typename TPixelFn>
void TraceLine(int x1, int y1, int x2, int y2, int width, int height, TPixelFn&& pixel);

// Calls span(y, x0, x1) for each row of the picture crossed by the line of the
// given width from (x1, y1) to (x2, y2): the pixels whose centres lie within
// width / 2 of the segment (a line with round ends). The runs are clipped to
// the picture.
template <typename TSpanFn>
void TraceWideLine(int x1, int y1, int x2, int y2, int penWidth, int width, int height,
                   TSpanFn&& span);

// ---- implementation of the templates ------------------------------------------

namespace raster_detail {

// The range of steps of a one-pixel line that lie in the picture.
struct TLineClip {
  bool XMajor;
  std::int64_t Steps;      // number of pixels of the whole line (end pixel excluded)
  std::int64_t MinorStep;  // |minor difference|
  int MajorStart, MinorStart, MajorSign, MinorSign;
  std::int64_t First, Last;  // visible steps, First > Last when none
};

TLineClip ClipLine(int x1, int y1, int x2, int y2, int width, int height);

// The pixels of row y whose centres lie within radius of the segment from
// (ax, ay) to (bx, by), clipped to 0..width - 1; empty when the row misses it.
TSpan WideLineRow(double ax, double ay, double bx, double by, double radius, int y, int width);

}  // namespace raster_detail

template <typename TPixelFn>
void TraceLine(int x1, int y1, int x2, int y2, int width, int height, TPixelFn&& pixel) {
  const raster_detail::TLineClip c = raster_detail::ClipLine(x1, y1, x2, y2, width, height);
  if (c.First > c.Last) return;
  // The minor offset of step k is floor((2 k |dm| + n) / (2 n)); walk it by its remainder.
  const std::int64_t twoN = 2 * c.Steps;
  const __int128 start = static_cast<__int128>(2) * c.First * c.MinorStep + c.Steps;
  std::int64_t minor = static_cast<std::int64_t>(start / twoN);
  std::int64_t rest = static_cast<std::int64_t>(start % twoN);
  for (std::int64_t k = c.First; k <= c.Last; ++k) {
    const std::int64_t major = c.MajorStart + c.MajorSign * k;
    const std::int64_t minorAt = c.MinorStart + c.MinorSign * minor;
    if (c.XMajor)
      pixel(static_cast<int>(major), static_cast<int>(minorAt), k);
    else
      pixel(static_cast<int>(minorAt), static_cast<int>(major), k);
    rest += 2 * c.MinorStep;
    if (rest >= twoN) {
      rest -= twoN;
      ++minor;
    }
  }
}

template <typename TSpanFn>
void TraceWideLine(int x1, int y1, int x2, int y2, int penWidth, int width, int height,
                   TSpanFn&& span) {
  // An even width cannot lie symmetrically around a pixel row: the band is moved
  // by half a pixel so that it covers exactly penWidth rows of a level line.
  const double shift = penWidth % 2 == 0 ? 0.5 : 0.0;
  const double radius = penWidth / 2.0;
  const double ax = x1 + shift, ay = y1 + shift, bx = x2 + shift, by = y2 + shift;
  const double top = std::max(std::min(ay, by) - radius - 1, 0.0);
  const double bottom = std::min(std::max(ay, by) + radius + 1, height - 1.0);
  for (int y = static_cast<int>(top); y <= static_cast<int>(bottom); ++y) {
    const TSpan row = raster_detail::WideLineRow(ax, ay, bx, by, radius, y, width);
    if (!row.Empty()) span(y, row.X0, row.X1);
  }
}
