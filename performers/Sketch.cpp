/*
 * Rasterises simple shapes into a QImage without smoothing. Oval and Polygon scan a slightly
 * generous box of cells, test each pixel centre exactly and paint through Put, which drops pixels
 * outside the picture; shapes may therefore overlap the edges. Later shapes overwrite earlier
 * ones, so the order of calls matters.
 */
#include "performers/Sketch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The rows or columns whose pixel centres may lie within lo .. hi.
int FirstCell(double lo) {
  // May include one cell too many, which the exact test then rejects: 2.7 gives 2, whose centre
  // 2.5 lies outside.
  return static_cast<int>(std::floor(lo - 0.5));
}
int LastCell(double hi) {
  return static_cast<int>(std::ceil(hi - 0.5));
}

}  // namespace

TSketch::TSketch(int width, int height, TColor background)
    : FImage(width, height, QImage::Format_RGB32) {
  FImage.fill(ToQRgb(background));
}

TColor TSketch::At(int x, int y) const {
  return FromQRgb(FImage.pixel(x, y));
}

void TSketch::Put(int x, int y, TColor colour) {
  if (x >= 0 && y >= 0 && x < Width() && y < Height()) FImage.setPixel(x, y, ToQRgb(colour));
}

void TSketch::Fill(int x0, int y0, int x1, int y1, TColor colour) {
  for (int y = std::max(y0, 0); y <= std::min(y1, Height() - 1); ++y)
    for (int x = std::max(x0, 0); x <= std::min(x1, Width() - 1); ++x)
      FImage.setPixel(x, y, ToQRgb(colour));
}

void TSketch::Disc(QPointF centre, double radius, TColor colour) {
  Oval(centre, radius, radius, 0, colour);
}

void TSketch::Oval(QPointF centre, double rx, double ry, double degrees, TColor colour) {
  const double a = degrees * std::numbers::pi / 180;
  const double c = std::cos(a), s = std::sin(a);
  // The larger half axis bounds the oval at every angle.
  const double reach = std::max(rx, ry);
  for (int y = FirstCell(centre.y() - reach); y <= LastCell(centre.y() + reach); ++y) {
    for (int x = FirstCell(centre.x() - reach); x <= LastCell(centre.x() + reach); ++x) {
      const double dx = x + 0.5 - centre.x(), dy = y + 0.5 - centre.y();
      // Into the oval's own axes: "across" to the right, "along" upwards.
      const double across = dx * c + dy * s;
      const double along = dx * s - dy * c;
      // A centre exactly on the border stays out. A disc of radius 1 around (5, 5) paints pixels 4
      // and 5 both ways, each at 0.25 + 0.25 = 0.5. A zero half axis paints nothing, as the
      // quotient is infinite or not a number.
      if ((across * across) / (rx * rx) + (along * along) / (ry * ry) < 1.0) Put(x, y, colour);
    }
  }
}

void TSketch::Polygon(const std::vector<QPointF>& corners, TColor colour) {
  if (corners.size() < 3) return;
  double top = corners[0].y(), bottom = top, left = corners[0].x(), right = left;
  for (const QPointF& p : corners) {
    top = std::min(top, p.y());
    bottom = std::max(bottom, p.y());
    left = std::min(left, p.x());
    right = std::max(right, p.x());
  }
  for (int y = FirstCell(top); y <= LastCell(bottom); ++y) {
    for (int x = FirstCell(left); x <= LastCell(right); ++x) {
      const double px = x + 0.5, py = y + 0.5;
      bool inside = false;
      for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const QPointF& a = corners[i];
        const QPointF& b = corners[j];
        // Counts edges crossed to the right of the centre; an odd count means inside. Horizontal
        // edges fail the first test, so the division never has a zero divisor.
        if ((a.y() > py) != (b.y() > py) &&
            px < (b.x() - a.x()) * (py - a.y()) / (b.y() - a.y()) + a.x())
          inside = !inside;
      }
      if (inside) Put(x, y, colour);
    }
  }
}

void TSketch::Outline(TColor from, TColor near, TColor to) {
  // Neighbours are looked up in this copy, so pixels painted here cannot make the outline spread
  // when `to` equals `near`.
  const QImage before = FImage;
  const QRgb fromPixel = ToQRgb(from) & 0xFFFFFF, nearPixel = ToQRgb(near) & 0xFFFFFF;
  const auto is = [&](int x, int y, QRgb pixel) {
    return x >= 0 && y >= 0 && x < Width() && y < Height() &&
           (before.pixel(x, y) & 0xFFFFFF) == pixel;
  };
  for (int y = 0; y < Height(); ++y)
    for (int x = 0; x < Width(); ++x)
      if (is(x, y, fromPixel) && (is(x - 1, y, nearPixel) || is(x + 1, y, nearPixel) ||
                                  is(x, y - 1, nearPixel) || is(x, y + 1, nearPixel)))
        Put(x, y, to);
}

QPointF Towards(QPointF from, double degrees, double length) {
  const double a = degrees * std::numbers::pi / 180;
  // Screen y grows downwards, hence the minus: from (10, 10), 90 degrees and length 5 give (15,
  // 10).
  return {from.x() + length * std::sin(a), from.y() - length * std::cos(a)};
}
