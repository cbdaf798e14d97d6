#include "platform/gui/EllipseRaster.h"

#include <algorithm>
#include <cmath>

TEllipseRaster::TEllipseRaster(int left, int top, int right, int bottom, int penWidth,
                               bool insideFrame)
    : FCentreX2(static_cast<std::int64_t>(left) + right),
      FCentreY2(static_cast<std::int64_t>(top) + bottom),
      FPenWidth(penWidth) {
  const std::int64_t a2 = static_cast<std::int64_t>(right) - left;
  const std::int64_t b2 = static_cast<std::int64_t>(bottom) - top;
  // Half a pixel beyond the edge pixels' centres is 1 in doubled units; a wide
  // outline centred on the edge reaches penWidth / 2 pixels further each way.
  const std::int64_t outside = penWidth > 1 && !insideFrame ? penWidth : 1;
  const std::int64_t inside = insideFrame ? 1 - 2 * static_cast<std::int64_t>(penWidth) : -penWidth;
  FOuterP = a2 + outside;
  FOuterQ = b2 + outside;
  FInnerP = a2 + inside;
  FInnerQ = b2 + inside;
  FParity = static_cast<int>(a2 & 1);
  FFirstRow = static_cast<int>((FCentreY2 - FOuterQ) / 2) - 1;
  FLastRow = static_cast<int>((FCentreY2 + FOuterQ) / 2) + 1;
}

TSpan TEllipseRaster::SpanOf(std::int64_t p, std::int64_t q, int y, bool reachEdges) const {
  const std::int64_t v = 2 * static_cast<std::int64_t>(y) - FCentreY2;
  if (p <= 0 || q <= 0 || v >= q || v <= -q) return {};
  // The largest u of the right parity with u^2 q^2 + v^2 p^2 <= p^2 q^2.
  const __int128 limit = static_cast<__int128>(p) * p * (static_cast<__int128>(q) * q - v * v);
  const __int128 q2 = static_cast<__int128>(q) * q;
  auto fits = [&](std::int64_t u) { return static_cast<__int128>(u) * u * q2 <= limit; };
  std::int64_t u = static_cast<std::int64_t>(std::sqrt(static_cast<long double>(limit)) /
                                             static_cast<long double>(q));
  while (fits(u + 1)) ++u;
  while (u > 0 && !fits(u)) --u;
  if (((u - FParity) & 1) != 0) --u;
  if (reachEdges) {
    // Every row within reach holds the middle pixel(s); the middle row(s)
    // reach as far as the axis.
    u = std::max<std::int64_t>(u, FParity);
    if (v >= -1 && v <= 1) u = std::max(u, p - 1 - ((p - 1 - FParity) & 1));
  }
  if (u < 0) return {};
  return {static_cast<int>((FCentreX2 - u) / 2), static_cast<int>((FCentreX2 + u) / 2)};
}

TEllipseRow TEllipseRaster::Row(int y) const {
  TEllipseRow row;
  row.Outer = SpanOf(FOuterP, FOuterQ, y, true);
  if (row.Outer.Empty() || FPenWidth == 0) {
    row.Inner = row.Outer;
    return row;
  }
  // Inside the outline: not at the row's ends, and the rows above and below
  // hold the pixel too.
  const TSpan above = SpanOf(FOuterP, FOuterQ, y - 1, true);
  const TSpan below = SpanOf(FOuterP, FOuterQ, y + 1, true);
  row.Inner.X0 = std::max({row.Outer.X0 + 1, above.X0, below.X0});
  row.Inner.X1 = std::min({row.Outer.X1 - 1, above.X1, below.X1});
  if (above.Empty() || below.Empty()) row.Inner = {};
  if (FPenWidth > 1 && !row.Inner.Empty()) {
    const TSpan inner = SpanOf(FInnerP, FInnerQ, y, false);
    row.Inner.X0 = std::max(row.Inner.X0, inner.X0);
    row.Inner.X1 = std::min(row.Inner.X1, inner.X1);
    if (inner.Empty()) row.Inner = {};
  }
  return row;
}
