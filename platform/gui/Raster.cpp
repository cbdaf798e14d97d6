#include "platform/gui/Raster.h"

#include <cmath>
#include <limits>
#include <utility>

TPixels::TPixels(QImage& image)
    : FBits(image.bits()),
      FStride(image.bytesPerLine()),
      FWidth(image.width()),
      FHeight(image.height()) {}

namespace {

// On and off run lengths of the styled pens, starting with a drawn run.
struct TDashPattern {
  int Count;
  int Runs[6];
  int Period;
};

constexpr TDashPattern kDashPatterns[4] = {
    {2, {18, 6}, 24},             // dash
    {2, {3, 3}, 6},               // dot
    {4, {9, 6, 3, 6}, 24},        // dash-dot
    {6, {9, 3, 3, 3, 3, 3}, 24},  // dash-dot-dot
};

}  // namespace

bool DashOn(int penStyle, std::int64_t step) {
  if (penStyle < 1 || penStyle > 4) return true;
  const TDashPattern& pattern = kDashPatterns[penStyle - 1];
  int at = static_cast<int>(step % pattern.Period);
  for (int i = 0; i < pattern.Count; ++i) {
    if (at < pattern.Runs[i]) return i % 2 == 0;
    at -= pattern.Runs[i];
  }
  return true;
}

bool HatchOn(int brushStyle, int x, int y) {
  const bool horizontal = (y & 7) == 0;
  const bool vertical = (x & 7) == 0;
  const bool falling = ((x - y) & 7) == 0;
  const bool rising = ((x + y) & 7) == 7;
  switch (brushStyle) {
    case 2:
      return horizontal;
    case 3:
      return vertical;
    case 4:
      return falling;
    case 5:
      return rising;
    case 6:
      return horizontal || vertical;
    case 7:
      return falling || rising;
    default:
      return true;
  }
}

namespace raster_detail {

namespace {

// The minor offset of step k of a line of n steps whose minor difference is m.
std::int64_t MinorOffset(std::int64_t k, std::int64_t m, std::int64_t n) {
  return static_cast<std::int64_t>((static_cast<__int128>(2) * k * m + n) / (2 * n));
}

// The steps whose pixel lies in 0 <= start + sign * offset < size, for a
// coordinate that moves by one every step (offset = k).
std::pair<std::int64_t, std::int64_t> StepsInside(std::int64_t start, int sign, int size) {
  if (sign > 0) return {-start, size - 1 - start};
  return {start - (size - 1), start};
}

}  // namespace

TLineClip ClipLine(int x1, int y1, int x2, int y2, int width, int height) {
  TLineClip c{};
  const std::int64_t dx = static_cast<std::int64_t>(x2) - x1;
  const std::int64_t dy = static_cast<std::int64_t>(y2) - y1;
  const std::int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  c.XMajor = adx >= ady;
  c.Steps = c.XMajor ? adx : ady;
  c.MinorStep = c.XMajor ? ady : adx;
  c.MajorStart = c.XMajor ? x1 : y1;
  c.MinorStart = c.XMajor ? y1 : x1;
  c.MajorSign = (c.XMajor ? dx : dy) < 0 ? -1 : 1;
  c.MinorSign = (c.XMajor ? dy : dx) < 0 ? -1 : 1;
  c.First = 0;
  c.Last = c.Steps - 1;
  if (c.Steps == 0 || width <= 0 || height <= 0) {
    c.First = 1;
    c.Last = 0;
    return c;
  }
  const int majorSize = c.XMajor ? width : height;
  const int minorSize = c.XMajor ? height : width;
  const auto [majorLo, majorHi] = StepsInside(c.MajorStart, c.MajorSign, majorSize);
  c.First = std::max(c.First, majorLo);
  c.Last = std::min(c.Last, majorHi);
  if (c.First > c.Last) return c;

  // The minor offset never decreases along the line: find the first step that
  // has reached the picture and the last one that has not yet left it.
  const auto [minorLo, minorHi] = StepsInside(c.MinorStart, c.MinorSign, minorSize);
  std::int64_t lo = c.First, hi = c.Last + 1;
  while (lo < hi) {
    const std::int64_t mid = lo + (hi - lo) / 2;
    if (MinorOffset(mid, c.MinorStep, c.Steps) >= minorLo)
      hi = mid;
    else
      lo = mid + 1;
  }
  c.First = lo;
  lo = c.First - 1;
  hi = c.Last;
  while (lo < hi) {
    const std::int64_t mid = hi - (hi - lo) / 2;
    if (MinorOffset(mid, c.MinorStep, c.Steps) <= minorHi)
      lo = mid;
    else
      hi = mid - 1;
  }
  c.Last = lo;
  return c;
}

TSpan WideLineRow(double ax, double ay, double bx, double by, double radius, int y, int width) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  double lo = kInf, hi = -kInf;
  // The round ends.
  for (const auto& [cx, cy] : {std::pair{ax, ay}, std::pair{bx, by}}) {
    const double dy = y - cy;
    const double h2 = radius * radius - dy * dy;
    if (h2 < 0) continue;
    const double h = std::sqrt(h2);
    lo = std::min(lo, cx - h);
    hi = std::max(hi, cx + h);
  }
  // The band along the segment: 0 <= (p - a).d <= |d|^2 and |(p - a) x d| <= r |d|.
  const double dx = bx - ax, dy = by - ay;
  const double len2 = dx * dx + dy * dy;
  if (len2 > 0) {
    double from = -kInf, to = kInf;
    // Narrows [from, to] to the x where c1 <= a x + b <= c2.
    auto slab = [&](double a, double b, double c1, double c2) {
      if (a == 0) {
        if (b < c1 || b > c2) from = kInf, to = -kInf;
        return;
      }
      double t1 = (c1 - b) / a, t2 = (c2 - b) / a;
      if (t1 > t2) std::swap(t1, t2);
      from = std::max(from, t1);
      to = std::min(to, t2);
    };
    const double across = radius * std::sqrt(len2);
    slab(dx, -ax * dx + (y - ay) * dy, 0, len2);
    slab(dy, -ax * dy - (y - ay) * dx, -across, across);
    if (from <= to) {
      lo = std::min(lo, from);
      hi = std::max(hi, to);
    }
  }
  constexpr double kSlack = 1e-9;
  const double x0 = std::max(std::ceil(lo - kSlack), 0.0);
  const double x1 = std::min(std::floor(hi + kSlack), width - 1.0);
  if (!(x0 <= x1)) return {};
  return {static_cast<int>(x0), static_cast<int>(x1)};
}

}  // namespace raster_detail
